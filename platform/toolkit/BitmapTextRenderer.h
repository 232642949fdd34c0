#pragma once

#include "platform/toolkit/Surface.h"
#include "platform/toolkit/TextRenderer.h"

#include <array>

namespace platform {

// Text in a small font of our own, drawn from a picture of fixed cells: printable ASCII (32 to
// 126), 16 characters to a row, dark ink on a white ground. A character's origin stands one pixel
// into its cell; the cell's bottom row is inked from the origin for as many pixels as the
// character's advance, and the rows above it are the glyph. Every font name and size draws in
// this one font (bold inks each pixel's right neighbour too, one pixel wider); any other code
// unit draws as "?". It stands in for the installed fonts where there are none.
class BitmapTextRenderer final : public TextRenderer {
public:
    // A picture too small for its 16 x 6 cells gives a renderer with no font, which draws nothing.
    explicit BitmapTextRenderer(Picture cells);

    void DrawText(Surface& target, const Rect& clip, int x, int y, std::u16string_view text, const Font& font,
                  Color color, float twipsPerPixel) override;
    Rect MeasureText(std::u16string_view text, const Font& font, float twipsPerPixel) override;
    std::vector<std::u16string> InstalledFontNames() override { return {}; }
    bool HasFontCovering(std::u16string_view text) override;

private:
    static constexpr char16_t First = 32;
    static constexpr char16_t Last = 126;

    bool IsInk(int x, int y) const;
    static int CellOf(char16_t unit);
    int Advance(char16_t unit, bool bold) const;

    Picture cells_;
    int cellWidth_ = 0;
    int glyphHeight_ = 0;
    std::array<int, Last - First + 1> advances_{};
};

} // namespace platform
