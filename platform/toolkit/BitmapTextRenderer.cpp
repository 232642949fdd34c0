/*
 * Draws and measures text from a picture of glyph cells, 16 across and 6 down. The constructor
 * reads each glyph's advance from a bar of ink in the bottom row of its cell, and drawing and
 * measuring both use it, so their widths agree. Without a usable picture cells_ is null: nothing
 * is drawn, sizes are empty and no text is covered.
 */
#include "platform/toolkit/BitmapTextRenderer.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int Columns = 16;
constexpr int Rows = 6;
constexpr int OriginX = 1; // a glyph that reaches left of its origin ("j") keeps its ink
constexpr Color Ground = Rgb(255, 255, 255);

} // namespace

BitmapTextRenderer::BitmapTextRenderer(Picture cells) : cells_(std::move(cells))
{
    // A cell needs at least the origin column plus one more, and a glyph row plus the bar row: 32
    // by 12 pixels in all.
    if (cells_ == nullptr || cells_->Width() < Columns * (OriginX + 1) || cells_->Height() < Rows * 2) {
        cells_ = nullptr;
        return;
    }
    cellWidth_ = cells_->Width() / Columns;
    const int cellHeight = cells_->Height() / Rows;
    glyphHeight_ = cellHeight - 1;
    for (char16_t unit = First; unit <= Last; ++unit) {
        const int cell = CellOf(unit);
        // With cells 10 wide and 13 high, cell 17 is column 1 of row 1: left is 11 and bar is 25.
        const int left = (cell % Columns) * cellWidth_ + OriginX;
        const int bar = (cell / Columns) * cellHeight + glyphHeight_;
        int advance = 0;
        // The first pixel without ink, or the cell's edge, ends the bar.
        while (OriginX + advance < cellWidth_ && IsInk(left + advance, bar)) {
            ++advance;
        }
        advances_[unit - First] = advance;
    }
}

bool BitmapTextRenderer::IsInk(int x, int y) const { return cells_->At(x, y) != Ground; }

// Units outside the range share the cell of the question mark.
int BitmapTextRenderer::CellOf(char16_t unit) { return (unit >= First && unit <= Last ? unit : u'?') - First; }

// Bold adds the one pixel by which DrawText thickens the glyph.
int BitmapTextRenderer::Advance(char16_t unit, bool bold) const
{
    return advances_[static_cast<std::size_t>(CellOf(unit))] + (bold ? 1 : 0);
}

void BitmapTextRenderer::DrawText(Surface& target, const Rect& clip, int x, int y, std::u16string_view text,
                                  const Font& font, Color color, float)
{
    const Rect area = clip.Intersect(target.Bounds());
    if (cells_ == nullptr || area.IsEmpty()) {
        return;
    }
    const int cellHeight = glyphHeight_ + 1;
    long long pen = x;
    for (const char16_t unit : text) {
        const int cell = CellOf(unit);
        const int cellLeft = (cell % Columns) * cellWidth_;
        const int cellTop = (cell / Columns) * cellHeight;
        // Puts the cell's origin column on the pen: at pen 50 the cell starts at 49.
        const long long left = pen - OriginX;
        for (int row = 0; row < glyphHeight_; ++row) {
            const long long screenY = static_cast<long long>(y) + row;
            if (screenY < area.Top || screenY >= area.Bottom()) {
                continue;
            }
            for (int column = 0; column < cellWidth_; ++column) {
                if (!IsInk(cellLeft + column, cellTop + row)) {
                    continue;
                }
                // Bold repeats each ink pixel one to the right.
                for (int extra = 0; extra <= (font.Bold ? 1 : 0); ++extra) {
                    const long long screenX = left + column + extra;
                    if (screenX >= area.Left && screenX < area.Right()) {
                        target.Set(static_cast<int>(screenX), static_cast<int>(screenY), color);
                    }
                }
            }
        }
        pen += Advance(unit, font.Bold);
    }
}

Rect BitmapTextRenderer::MeasureText(std::u16string_view text, const Font& font, float)
{
    if (cells_ == nullptr) {
        return {};
    }
    long long width = 0;
    for (const char16_t unit : text) {
        width += Advance(unit, font.Bold);
    }
    // Capped to fit an int; empty text still has the full height.
    return {0, 0, static_cast<int>(std::min<long long>(width, 1 << 30)), glyphHeight_};
}

bool BitmapTextRenderer::HasFontCovering(std::u16string_view text)
{
    return cells_ != nullptr && std::all_of(text.begin(), text.end(), [](char16_t unit) {
               return unit >= First && unit <= Last;
           });
}

} // namespace platform
