#pragma once

#include "platform/toolkit/Color.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"

#include <array>
#include <string_view>

namespace services {

// Draws UTF-16 text into picture boxes, and text and sprites transparently onto windows by
// block copies through a mask. All positions are pixels.
class SpriteDrawing {
public:
    // Room for this many code units; a longer text is cut.
    static constexpr std::size_t MaxTextUnits = 512;

    // Draws Text in ForeColor with its top-left corner at Pic's top-left corner, in Pic's font.
    void TextOutUnicode(platform::PictureBox& Pic, std::u16string_view Text, platform::Color ForeColor);

    // Draws Text's glyphs in ForeColor onto Dest with the text box's corner at (X, Y); every
    // other pixel keeps what it showed. Clip receives what Dest showed under TextPic's rectangle.
    // TextPic and MaskPic have the same size and font.
    void DrawMaskedText(int X, int Y, std::u16string_view Text, platform::PictureBox& Clip,
                        platform::PictureBox& TextPic, platform::PictureBox& MaskPic, platform::Form& Dest,
                        platform::Color ForeColor);
    void DrawMaskedText(int X, int Y, std::u16string_view Text, platform::PictureBox& Clip,
                        platform::PictureBox& TextPic, platform::PictureBox& MaskPic, platform::PictureBox& Dest,
                        platform::Color ForeColor);

    // Saves Dest under the sprite's rectangle at (X, Y) into Clip, then draws Sprite through
    // Mask (black where the sprite is opaque, white elsewhere). Only the sprite's size counts.
    void BltSprite(int X, int Y, platform::PictureBox& Clip, platform::PictureBox& Sprite, platform::Form& Dest,
                   platform::PictureBox& Mask);
    void BltSprite(int X, int Y, platform::PictureBox& Clip, platform::PictureBox& Sprite,
                   platform::PictureBox& Dest, platform::PictureBox& Mask);

    // Puts Clip's whole area back onto Dest at (X, Y).
    void BltRestore(int X, int Y, platform::PictureBox& Clip, platform::Form& Dest);
    void BltRestore(int X, int Y, platform::PictureBox& Clip, platform::PictureBox& Dest);

private:
    template <class Target>
    void DrawMaskedOn(int x, int y, std::u16string_view text, platform::PictureBox& clip,
                    platform::PictureBox& textPic, platform::PictureBox& maskPic, Target& dest,
                    platform::Color foreColor);
    template <class Target>
    void SpriteOn(int x, int y, platform::PictureBox& clip, platform::PictureBox& sprite, Target& dest,
                platform::PictureBox& mask);
    template <class Target> void RestoreOn(int x, int y, platform::PictureBox& clip, Target& dest);

    // The code units of the text being drawn (1024 bytes); reused by every call, so drawing
    // allocates nothing. Units behind the current text keep what older calls left.
    std::array<char16_t, MaxTextUnits> TextBuf{};
};

} // namespace services
