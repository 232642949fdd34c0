#pragma once

#include "platform/text/FontFile.h"
#include "platform/text/GlyphBitmap.h"

#include <memory>
#include <unordered_map>

struct FT_FaceRec_;

namespace platform {

class FreeTypeLibrary;

// A font face opened at one size in pixels per em, with the glyphs it has rendered so far.
class FreeTypeFace {
public:
    // Nothing when the file cannot be opened as a font.
    static std::unique_ptr<FreeTypeFace> Open(const FreeTypeLibrary& library, const FontFile& file, int pixelsPerEm);
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    // The text cell above and below the baseline, in pixels.
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    bool HasGlyph(char16_t unit) const;
    // The glyph of a code unit; one that the face lacks is its missing-glyph shape.
    const GlyphBitmap& Glyph(char16_t unit);

private:
    FreeTypeFace(FT_FaceRec_* face, bool embolden, int pixelsPerEm);
    GlyphBitmap Render(char16_t unit) const;

    FT_FaceRec_* face_;
    bool embolden_;
    int ascent_ = 0;
    int descent_ = 0;
    std::unordered_map<char16_t, GlyphBitmap> glyphs_;
};

} // namespace platform
