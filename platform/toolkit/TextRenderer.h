#pragma once

#include "platform/toolkit/Color.h"
#include "platform/toolkit/Font.h"
#include "platform/toolkit/Rect.h"
#include "platform/toolkit/Surface.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Draws UTF-16 text in a named font. Sizes in points become pixels at the display's density:
// pixels = points x 20 / twips per pixel (a 72-point font is 96 pixels at 15 twips per pixel).
class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    // Draws the code units with their top-left corner at (x, y) of target, only inside clip,
    // in one solid colour without anti-aliasing; pixels outside the glyphs stay untouched.
    virtual void DrawText(Surface& target, const Rect& clip, int x, int y, std::u16string_view text,
                          const Font& font, Color color, float twipsPerPixel) = 0;
    // Width and height that the text takes when drawn; an empty cell when there is no font to
    // draw in (none is installed).
    virtual Rect MeasureText(std::u16string_view text, const Font& font, float twipsPerPixel) = 0;
    // Every installed family name, localised names included, in the platform's order.
    virtual std::vector<std::u16string> InstalledFontNames() = 0;
    // Whether one installed font has a glyph of its own for every code unit of the text. A
    // renderer that draws every code unit alike, as the tests' stand-ins do, covers any text.
    virtual bool HasFontCovering(std::u16string_view) { return true; }
};

// Draws nothing and knows no fonts: for tests that do not look at text.
class NullTextRenderer final : public TextRenderer {
public:
    void DrawText(Surface&, const Rect&, int, int, std::u16string_view, const Font&, Color, float) override {}
    Rect MeasureText(std::u16string_view, const Font&, float) override { return {}; }
    std::vector<std::u16string> InstalledFontNames() override { return {}; }
};

} // namespace platform
