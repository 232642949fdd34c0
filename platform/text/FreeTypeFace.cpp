#include "platform/text/FreeTypeFace.h"

#include "platform/text/FreeTypeLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// Units of the font's design grid scaled to pixels, rounded to the nearest.
int ScaleToPixels(long units, int pixelsPerEm, int unitsPerEm)
{
    if (unitsPerEm <= 0) {
        return 0;
    }
    return static_cast<int>((units * pixelsPerEm + unitsPerEm / 2) / unitsPerEm);
}

// Whether the pixel at (x, y) of a rendered bitmap is ink; grey and colour bitmaps (embedded in
// some fonts) count from half coverage on.
bool IsInk(const FT_Bitmap& bitmap, unsigned x, unsigned y)
{
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    if (bitmap.pitch < 0) {
        row = bitmap.buffer + static_cast<std::ptrdiff_t>(bitmap.rows - 1 - y) * -bitmap.pitch;
    }
    switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
        return (row[x / 8] & (0x80u >> (x % 8))) != 0;
    case FT_PIXEL_MODE_GRAY:
        return row[x] >= 128;
    case FT_PIXEL_MODE_BGRA:
        return row[x * 4 + 3] >= 128;
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<FreeTypeFace> FreeTypeFace::Open(const FreeTypeLibrary& library, const FontFile& file, int pixelsPerEm)
{
    if (library.Handle() == nullptr || pixelsPerEm <= 0) {
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library.Handle(), file.Path.c_str(), file.Index, &face) != 0) {
        return nullptr;
    }
    bool sized = false;
    if (FT_IS_SCALABLE(face)) {
        sized = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) == 0;
    } else if (face->num_fixed_sizes > 0) {
        // A bitmap-only font: the strike nearest to the size asked for.
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (std::abs(face->available_sizes[i].height - pixelsPerEm) <
                std::abs(face->available_sizes[best].height - pixelsPerEm)) {
                best = i;
            }
        }
        sized = FT_Select_Size(face, best) == 0;
    }
    if (!sized) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<FreeTypeFace>(new FreeTypeFace(face, file.Embolden, pixelsPerEm));
}

FreeTypeFace::FreeTypeFace(FT_Face face, bool embolden, int pixelsPerEm) : face_(face), embolden_(embolden)
{
    // The cell is the font's Windows ascent and descent where it has them, as the text was laid
    // out for them; other fonts give their own line metrics.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (FT_IS_SCALABLE(face) && os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent_ = ScaleToPixels(os2->usWinAscent, pixelsPerEm, face->units_per_EM);
        descent_ = ScaleToPixels(os2->usWinDescent, pixelsPerEm, face->units_per_EM);
    } else {
        ascent_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
        descent_ = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    }
}

FreeTypeFace::~FreeTypeFace() { FT_Done_Face(face_); }

bool FreeTypeFace::HasGlyph(char16_t unit) const { return FT_Get_Char_Index(face_, unit) != 0; }

const GlyphBitmap& FreeTypeFace::Glyph(char16_t unit)
{
    auto found = glyphs_.find(unit);
    if (found == glyphs_.end()) {
        found = glyphs_.emplace(unit, Render(unit)).first;
    }
    return found->second;
}

GlyphBitmap FreeTypeFace::Render(char16_t unit) const
{
    GlyphBitmap glyph;
    if (FT_Load_Char(face_, unit, FT_LOAD_TARGET_MONO) != 0) {
        return glyph;
    }
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
        return glyph;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    const int extra = embolden_ ? 1 : 0;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Advance = static_cast<int>((slot->advance.x + 32) >> 6) + extra;
    const int width = static_cast<int>(bitmap.width) + extra;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        // Bold made from a regular face: each ink pixel also inks its right neighbour.
        int runStart = -1;
        for (int x = 0; x <= width; ++x) {
            const bool here = x < static_cast<int>(bitmap.width) && IsInk(bitmap, static_cast<unsigned>(x), y);
            const bool left = extra > 0 && x > 0 && x - 1 < static_cast<int>(bitmap.width) &&
                              IsInk(bitmap, static_cast<unsigned>(x - 1), y);
            const bool ink = x < width && (here || left);
            if (ink && runStart < 0) {
                runStart = x;
            } else if (!ink && runStart >= 0) {
                glyph.Ink.push_back({static_cast<std::int16_t>(runStart), static_cast<std::int16_t>(y),
                                     static_cast<std::int16_t>(x - runStart)});
                runStart = -1;
            }
        }
    }
    return glyph;
}

} // namespace platform
