/*
 * Draws text and sprites with transparent surroundings by combining a mask and a sprite image with
 * the destination. Masked text is first rendered into two picture boxes and then takes the same
 * path as a ready-made sprite. Each such draw saves the covered background in a clip box, from
 * which a later restore puts it back. Text passes through one member buffer, so calls on the same
 * object must not overlap.
 */
#include "services/SpriteDrawing.h"

#include "platform/toolkit/BlockCopy.h"
#include "platform/toolkit/DeviceContext.h"

#include <algorithm>

namespace services {

namespace {

constexpr platform::Color Black = 0;  // palette 0
// A palette index, which needs PaletteColor to become a colour; Black is used as a colour
// directly.
constexpr int WhitePalette = 15;

} // namespace

void SpriteDrawing::TextOutUnicode(platform::PictureBox& Pic, std::u16string_view Text, platform::Color ForeColor)
{
    Pic.SetForeColor(ForeColor);
    // A text longer than the buffer is cut, never written past it.
    const std::size_t count = std::min(Text.size(), TextBuf.size());
    // No terminator is written, so the count must go along with the buffer: "xy" drawn after
    // "abcd" leaves "xycd" in it.
    std::copy_n(Text.begin(), count, TextBuf.begin());
    platform::TextOutW(Pic.Dc(), 0, 0, TextBuf.data(), static_cast<int>(count));
}

template <class Target>
void SpriteDrawing::DrawMaskedOn(int x, int y, std::u16string_view text, platform::PictureBox& clip,
                               platform::PictureBox& textPic, platform::PictureBox& maskPic, Target& dest,
                               platform::Color foreColor)
{
    // The switches come before any drawing, because a box's switch decides where its device
    // context leads.
    textPic.SetAutoRedraw(true);
    maskPic.SetAutoRedraw(true);
    clip.SetAutoRedraw(true);
    textPic.SetBackColor(Black);
    maskPic.SetBackColor(platform::PaletteColor(WhitePalette));
    clip.SetBackColor(platform::PaletteColor(WhitePalette));
    // Clearing removes the previous text, which would otherwise show up in the new sprite and
    // mask. Clip needs none, as SpriteOn copies the background over it.
    textPic.Cls();
    maskPic.Cls();
    TextOutUnicode(textPic, text, foreColor); // the sprite: the text in its colour on black
    TextOutUnicode(maskPic, text, Black);     // the mask: the text in black on white
    SpriteOn(x, y, clip, textPic, dest, maskPic);
}

template <class Target>
void SpriteDrawing::SpriteOn(int x, int y, platform::PictureBox& clip, platform::PictureBox& sprite, Target& dest,
                           platform::PictureBox& mask)
{
    // The sprite's size governs all three copies, so Clip and the mask must be at least as large.
    // The background is saved first, before the next two copies alter it.
    const int w = sprite.PixelWidth();
    const int h = sprite.PixelHeight();
    // Dest's device context is taken anew for each copy: its own switch decides where they go.
    platform::BitBlt(clip.Dc(), 0, 0, w, h, dest.Dc(), x, y, platform::SRCCOPY);
    // AND with the mask turns the sprite's shape black and leaves the rest alone: 0x336699 becomes
    // 0 under black and stays 0x336699 under white.
    platform::BitBlt(dest.Dc(), x, y, w, h, mask.Dc(), 0, 0, platform::SRCAND);
    // XOR onto those black pixels yields the sprite's own colours. Outside the shape the sprite
    // must be black, since XOR with 0 keeps the background and any other colour would distort it.
    platform::BitBlt(dest.Dc(), x, y, w, h, sprite.Dc(), 0, 0, platform::SRCINVERT);
}

// Copies by Clip's size, not the sprite's, so a larger Clip also brings back pixels that the last
// save did not fill. Overlapping sprites must be restored in the reverse order of drawing, because
// a later clip contains the earlier sprite.
template <class Target> void SpriteDrawing::RestoreOn(int x, int y, platform::PictureBox& clip, Target& dest)
{
    platform::BitBlt(dest.Dc(), x, y, clip.PixelWidth(), clip.PixelHeight(), clip.Dc(), 0, 0, platform::SRCCOPY);
}

void SpriteDrawing::DrawMaskedText(int X, int Y, std::u16string_view Text, platform::PictureBox& Clip,
                                   platform::PictureBox& TextPic, platform::PictureBox& MaskPic, platform::Form& Dest,
                                   platform::Color ForeColor)
{
    DrawMaskedOn(X, Y, Text, Clip, TextPic, MaskPic, Dest, ForeColor);
}

void SpriteDrawing::DrawMaskedText(int X, int Y, std::u16string_view Text, platform::PictureBox& Clip,
                                   platform::PictureBox& TextPic, platform::PictureBox& MaskPic,
                                   platform::PictureBox& Dest, platform::Color ForeColor)
{
    DrawMaskedOn(X, Y, Text, Clip, TextPic, MaskPic, Dest, ForeColor);
}

void SpriteDrawing::BltSprite(int X, int Y, platform::PictureBox& Clip, platform::PictureBox& Sprite,
                              platform::Form& Dest, platform::PictureBox& Mask)
{
    SpriteOn(X, Y, Clip, Sprite, Dest, Mask);
}

void SpriteDrawing::BltSprite(int X, int Y, platform::PictureBox& Clip, platform::PictureBox& Sprite,
                              platform::PictureBox& Dest, platform::PictureBox& Mask)
{
    // Dest and Mask share a type here, so swapping them would still compile and draw into the
    // mask.
    SpriteOn(X, Y, Clip, Sprite, Dest, Mask);
}

void SpriteDrawing::BltRestore(int X, int Y, platform::PictureBox& Clip, platform::Form& Dest)
{
    RestoreOn(X, Y, Clip, Dest);
}

void SpriteDrawing::BltRestore(int X, int Y, platform::PictureBox& Clip, platform::PictureBox& Dest)
{
    RestoreOn(X, Y, Clip, Dest);
}

} // namespace services
