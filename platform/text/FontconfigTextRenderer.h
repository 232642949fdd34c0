#pragma once

#include "platform/toolkit/TextRenderer.h"
#include "platform/text/FontFile.h"
#include "platform/text/FontMatcher.h"
#include "platform/text/FreeTypeFace.h"
#include "platform/text/FreeTypeLibrary.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace platform {

// Text in the installed fonts: fontconfig finds the font for a name, FreeType renders its glyphs
// in one colour without anti-aliasing, so that a text drawn through a mask leaves no grey halo.
// A code unit that the font lacks is borrowed from a Traditional Chinese font that has it, and
// drawn where that font would draw it.
// Opened faces and rendered glyphs are kept for the whole run. Needs no display.
class FontconfigTextRenderer final : public TextRenderer {
public:
    FontconfigTextRenderer();

    void DrawText(Surface& target, const Rect& clip, int x, int y, std::u16string_view text, const Font& font,
                  Color color, float twipsPerPixel) override;
    Rect MeasureText(std::u16string_view text, const Font& font, float twipsPerPixel) override;
    std::vector<std::u16string> InstalledFontNames() override;
    bool HasFontCovering(std::u16string_view text) override;

    // The font's size in pixels per em: points x 20 / twips per pixel, rounded, as the text was
    // laid out for (72 points make 96 pixels at 15 twips per pixel).
    static int PixelsPerEm(float points, float twipsPerPixel);

private:
    FreeTypeFace* PrimaryFace(const Font& font, int pixelsPerEm);
    FreeTypeFace* OpenFace(const FontFile& file, int pixelsPerEm);
    // The face that draws a code unit in the chosen font: its own, or the one that lends it.
    FreeTypeFace& FaceFor(FreeTypeFace& primary, char16_t unit, bool bold, int pixelsPerEm);

    FreeTypeLibrary library_;
    FontMatcher matcher_;
    // Null entries remember files that could not be opened.
    std::map<std::pair<FontFile, int>, std::unique_ptr<FreeTypeFace>> faces_;
    std::map<std::tuple<std::u16string, bool, int>, FreeTypeFace*> primaries_;
    // For each face that lacks a code unit, the face that lends its glyph.
    std::map<std::tuple<FreeTypeFace*, char16_t, bool>, FreeTypeFace*> lenders_;
};

} // namespace platform
