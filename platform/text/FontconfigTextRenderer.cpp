/*
 * Draws and measures text one UTF-16 unit at a time, filling runs of ink with one solid colour.
 * The size in points becomes pixels per em, the primary face is looked up for it, and each unit
 * takes its glyph from that face or from a lender. Drawing and measuring choose faces in the same
 * way, so their advances agree. One map owns the opened faces and two others hold plain pointers
 * into it, which stay valid because no entry is removed while the renderer lives.
 */
#include "platform/text/FontconfigTextRenderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float DefaultTwipsPerPixel = 15.0f;
constexpr int LargestPixelsPerEm = 4096;

} // namespace

FontconfigTextRenderer::FontconfigTextRenderer() = default;

int FontconfigTextRenderer::PixelsPerEm(float points, float twipsPerPixel)
{
    // Written as a negated test so that NaN takes the default too, as zero and negative values do.
    if (!(twipsPerPixel > 0.0f)) {
        twipsPerPixel = DefaultTwipsPerPixel;
    }
    // A point is 20 twips, so 9 points at 15 twips per pixel give 9 x 20 / 15 = 12 pixels.
    const float pixels = points * 20.0f / twipsPerPixel;
    if (!(pixels >= 1.0f)) {
        return 1;
    }
    // The cap comes before the rounding, so that a huge or infinite size still fits an int.
    return static_cast<int>(std::lround(std::min(pixels, static_cast<float>(LargestPixelsPerEm))));
}

// A face is opened once for each file and size. A failed opening is stored as null and not tried
// again.
FreeTypeFace* FontconfigTextRenderer::OpenFace(const FontFile& file, int pixelsPerEm)
{
    auto key = std::make_pair(file, pixelsPerEm);
    auto found = faces_.find(key);
    if (found == faces_.end()) {
        found = faces_.emplace(std::move(key), FreeTypeFace::Open(library_, file, pixelsPerEm)).first;
    }
    return found->second.get();
}

// Null when no font matches or its file does not open; that outcome is remembered as well.
FreeTypeFace* FontconfigTextRenderer::PrimaryFace(const Font& font, int pixelsPerEm)
{
    auto key = std::make_tuple(font.Name, font.Bold, pixelsPerEm);
    if (const auto found = primaries_.find(key); found != primaries_.end()) {
        return found->second;
    }
    FreeTypeFace* face = nullptr;
    if (const auto file = matcher_.Match(font.Name, font.Bold)) {
        face = OpenFace(*file, pixelsPerEm);
    }
    primaries_.emplace(std::move(key), face);
    return face;
}

FreeTypeFace& FontconfigTextRenderer::FaceFor(FreeTypeFace& primary, char16_t unit, bool bold, int pixelsPerEm)
{
    if (primary.HasGlyph(unit)) {
        return primary;
    }
    // The size needs no place in the key: a primary face was opened for one size, so its address
    // already tells sizes apart.
    const auto key = std::make_tuple(&primary, unit, bold);
    auto found = lenders_.find(key);
    if (found == lenders_.end()) {
        FreeTypeFace* lender = nullptr;
        if (const auto file = matcher_.FallbackFor(unit, bold)) {
            lender = OpenFace(*file, pixelsPerEm);
        }
        found = lenders_.emplace(key, lender).first;
    }
    // No installed font has it: the font's own missing-glyph shape, as the system shows it.
    return found->second != nullptr ? *found->second : primary;
}

void FontconfigTextRenderer::DrawText(Surface& target, const Rect& clip, int x, int y, std::u16string_view text,
                                      const Font& font, Color color, float twipsPerPixel)
{
    const int pixelsPerEm = PixelsPerEm(font.Size, twipsPerPixel);
    FreeTypeFace* primary = PrimaryFace(font, pixelsPerEm);
    // Clipping to the surface's bounds as well keeps the row and column numbers used below inside
    // it.
    const Rect area = clip.Intersect(target.Bounds());
    if (primary == nullptr || area.IsEmpty()) {
        return;
    }
    long long pen = x;
    for (const char16_t unit : text) {
        // A borrowed glyph stands on its own font's baseline, where that font of the same size
        // would put it in a line drawn here: a font whose cell is taller or shorter than a Chinese
        // font's (a math font's reaches far above its letters) leaves it whole in its strip.
        FreeTypeFace& face = FaceFor(*primary, unit, font.Bold, pixelsPerEm);
        const GlyphBitmap& glyph = face.Glyph(unit);
        const long long left = pen + glyph.Left;
        // y is the top of the text's cell and the baseline lies the ascent below it, while the
        // glyph's Top counts upward from the baseline. With y 10, ascent 14 and Top 11, the first
        // row is 13.
        const long long top = static_cast<long long>(y) + face.Ascent() - glyph.Top;
        for (const GlyphBitmap::Run& run : glyph.Ink) {
            const long long row = top + run.Y;
            if (row < area.Top || row >= area.Bottom()) {
                continue;
            }
            // The run is cut to the half-open range [from, to). A run of 5 pixels starting at 8,
            // in an area starting at 10, fills 10 to 12.
            const long long from = std::max<long long>(left + run.X, area.Left);
            const long long to = std::min<long long>(left + run.X + run.Length, area.Right());
            if (from >= to) {
                continue;
            }
            auto pixels = target.Row(static_cast<int>(row));
            std::fill(pixels.begin() + from, pixels.begin() + to, color);
        }
        // A glyph without ink, such as a space, paints nothing but still moves the pen.
        pen += glyph.Advance;
        // The rest lies beyond the clip (no glyph reaches back a whole em).
        if (pen > static_cast<long long>(area.Right()) + pixelsPerEm) {
            break;
        }
    }
}

Rect FontconfigTextRenderer::MeasureText(std::u16string_view text, const Font& font, float twipsPerPixel)
{
    const int pixelsPerEm = PixelsPerEm(font.Size, twipsPerPixel);
    FreeTypeFace* primary = PrimaryFace(font, pixelsPerEm);
    if (primary == nullptr) {
        return {};
    }
    long long width = 0;
    for (const char16_t unit : text) {
        width += FaceFor(*primary, unit, font.Bold, pixelsPerEm).Glyph(unit).Advance;
    }
    // The height is the primary face's cell, even for empty text or when borrowed glyphs are
    // taller. The width is summed in 64 bits and limited to 2^30, so that it fits an int.
    return {0, 0, static_cast<int>(std::clamp<long long>(width, 0, 1 << 30)), primary->Ascent() + primary->Descent()};
}

std::vector<std::u16string> FontconfigTextRenderer::InstalledFontNames() { return matcher_.InstalledFamilies(); }

bool FontconfigTextRenderer::HasFontCovering(std::u16string_view text) { return matcher_.HasFontCovering(text); }

} // namespace platform
