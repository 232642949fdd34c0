/*
 * Draws short texts with one renderer, made from the built-in picture MSGFONT.BMP, and judges them
 * by the pixels they leave. Drawn paints a text on a fresh 400 x 40 surface, InkOf reduces that
 * surface to a bounding box and a pixel count, and SameSurface compares two drawings whole. The
 * tests hold these results against each other and against MeasureText, not against stored images.
 * The renderer is the one object the tests share, and it is made on first use.
 */
#include "platform/toolkit/BitmapTextRenderer.h"
#include "resources/BuiltInFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace platform;

namespace {

constexpr Color Paper = Rgb(255, 255, 255);
constexpr Color Ink = Rgb(0, 0, 128);
const Font Regular{u"Arial", 10.0f, false};
const Font Bold{u"Arial", 10.0f, true};

// The function's static object is built on the first call and handed out by reference, so the
// picture is decoded once for all tests.
BitmapTextRenderer& BoxFont()
{
    static BitmapTextRenderer font(resources::BuiltInPicture("MSGFONT.BMP"));
    return font;
}

// The text starts at (10, 5); the tests that expect ink from row 5 or start their own pen at 10
// rely on these numbers. The default clip is the whole surface.
Surface Drawn(std::u16string_view text, const Font& font = Regular, const Rect& clip = {0, 0, 400, 40})
{
    Surface surface(400, 40, Paper);
    BoxFont().DrawText(surface, clip, 10, 5, text, font, Ink, 15.0f);
    return surface;
}

// The rows and columns of the surface that hold ink; empty when there is none.
struct InkExtent {
    // Left, top, width and height, in that order.
    Rect Box;
    int Pixels = 0;
};

InkExtent InkOf(const Surface& surface)
{
    InkExtent ink;
    // The bounds start inside out, so the first ink pixel replaces all four. With no ink they
    // would give a width of -1 - 400 + 1 = -400, hence the check on the pixel count below.
    int left = surface.Width(), top = surface.Height(), right = -1, bottom = -1;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.At(x, y) == Ink) {
                ++ink.Pixels;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            } else {
                EXPECT_EQ(surface.At(x, y), Paper) << "only the ink changes, in the one colour";
            }
        }
    }
    if (ink.Pixels > 0) {
        // Both ends are inclusive, so the sizes add one: ink in column 12 alone gives a width of
        // 1.
        ink.Box = {left, top, right - left + 1, bottom - top + 1};
    }
    return ink;
}

bool SameSurface(const Surface& a, const Surface& b)
{
    // The form of std::equal with both ends given also returns false when the surfaces hold
    // different numbers of pixels.
    return std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin(), b.Pixels().end());
}

TEST(BitmapTextRenderer, EveryPrintableCharacterHasItsOwnGlyphWithinTheLine)
{
    const int lineHeight = BoxFont().MeasureText(u"X", Regular, 15.0f).Height;
    ASSERT_GE(lineHeight, 12);
    // Codes 33 to 126 are the ASCII characters that leave ink. The space, 32, is checked after the
    // loop because it must have a width but no ink.
    for (char16_t unit = 33; unit <= 126; ++unit) {
        const std::u16string text(1, unit);
        const InkExtent ink = InkOf(Drawn(text));
        ASSERT_GT(ink.Pixels, 0) << static_cast<char>(unit);
        EXPECT_GE(ink.Box.Top, 5);
        EXPECT_LE(ink.Box.Bottom(), 5 + lineHeight) << static_cast<char>(unit);
        EXPECT_GT(BoxFont().MeasureText(text, Regular, 15.0f).Width, 0);
        // Each character is compared with the one a code below it, which a lookup off by one cell
        // would confuse; 33 has no inked neighbour below.
        if (unit > 33) {
            EXPECT_FALSE(SameSurface(Drawn(text), Drawn(std::u16string(1, unit - 1)))) << static_cast<char>(unit);
        }
    }
    EXPECT_EQ(InkOf(Drawn(u" ")).Pixels, 0);
    EXPECT_GT(BoxFont().MeasureText(u" ", Regular, 15.0f).Width, 0);
}

// Each glyph comes from its own cell, the right way up: marks that stand high, in the middle,
// on the baseline and below it, in that order from the top.
TEST(BitmapTextRenderer, GlyphsStandAtTheirHeightInTheLine)
{
    const char16_t* fromTheTop[] = {u"'", u"-", u".", u"_"};
    int above = 0;
    for (const char16_t* mark : fromTheTop) {
        const InkExtent ink = InkOf(Drawn(mark));
        EXPECT_GE(ink.Box.Top, above) << static_cast<char>(*mark);
        // The bottom of this mark becomes the least top allowed for the next, so the four may not
        // overlap in height.
        above = ink.Box.Bottom();
    }
    // Letters are as wide as they look, and "j" and "g" reach below the baseline where "o" does not.
    EXPECT_LT(BoxFont().MeasureText(u"i", Regular, 15.0f).Width, BoxFont().MeasureText(u"m", Regular, 15.0f).Width);
    EXPECT_GT(InkOf(Drawn(u"g")).Box.Bottom(), InkOf(Drawn(u"o")).Box.Bottom());
    EXPECT_GT(InkOf(Drawn(u"j")).Box.Bottom(), InkOf(Drawn(u"o")).Box.Bottom());
}

TEST(BitmapTextRenderer, CharactersFollowEachOtherByTheirAdvance)
{
    const std::u16string text = u"Dravik 2, (OK)";
    // The pen starts where Drawn starts its text, as the two surfaces must match pixel for pixel.
    int pen = 10;
    Surface oneByOne(400, 40, Paper);
    for (const char16_t unit : text) {
        BoxFont().DrawText(oneByOne, oneByOne.Bounds(), pen, 5, std::u16string(1, unit), Regular, Ink, 15.0f);
        pen += BoxFont().MeasureText(std::u16string(1, unit), Regular, 15.0f).Width;
    }
    EXPECT_TRUE(SameSurface(Drawn(text), oneByOne));
    EXPECT_EQ(BoxFont().MeasureText(text, Regular, 15.0f).Width, pen - 10);
    // The last glyph's ink may pass the final pen position by one pixel at most.
    EXPECT_LE(InkOf(Drawn(text)).Box.Right(), pen + 1);
}

TEST(BitmapTextRenderer, BoldIsOnePixelWiderAPieceAndCoversTheRegularInk)
{
    const std::u16string text = u"Dravik";
    EXPECT_EQ(BoxFont().MeasureText(text, Bold, 15.0f).Width,
              BoxFont().MeasureText(text, Regular, 15.0f).Width + static_cast<int>(text.size()));
    const Surface bold = Drawn(u"l", Bold);
    const Surface regular = Drawn(u"l");
    for (int y = 0; y < regular.Height(); ++y) {
        for (int x = 0; x < regular.Width(); ++x) {
            if (regular.At(x, y) == Ink) {
                EXPECT_EQ(bold.At(x, y), Ink);
                // Bold must hold each regular ink pixel twice, in place and one to the right. The
                // letter stands near column 10, so x + 1 stays on the surface.
                EXPECT_EQ(bold.At(x + 1, y), Ink);
            }
        }
    }
    EXPECT_GT(InkOf(Drawn(text, Bold)).Pixels, InkOf(Drawn(text)).Pixels);
}

TEST(BitmapTextRenderer, AnyOtherCodeUnitDrawsAsAQuestionMark)
{
    // Two characters beyond ASCII, a control character, half a surrogate pair and 127, the code
    // just after the last printable one. They still draw, but must not count as covered.
    for (const std::u16string& odd : {std::u16string(u"中"), std::u16string(u"é"), std::u16string(1, u'\t'),
                                     std::u16string(1, char16_t{0xD800}), std::u16string(1, char16_t{127})}) {
        EXPECT_TRUE(SameSurface(Drawn(odd), Drawn(u"?")));
        EXPECT_FALSE(BoxFont().HasFontCovering(odd));
    }
    EXPECT_TRUE(BoxFont().HasFontCovering(u"Please install one (the Debian package fonts-arphic-uming) ~"));
}

TEST(BitmapTextRenderer, DrawingStaysInsideTheClipAndTheSurface)
{
    const std::u16string text = u"Dravik needs a font";
    const Surface whole = Drawn(text);
    // The clips cut through the middle of glyphs, leave a single pixel, start outside the surface,
    // and have no width.
    for (const Rect clip : {Rect{20, 8, 40, 6}, Rect{0, 0, 1, 1}, Rect{-50, -50, 80, 80}, Rect{30, 30, 0, 10}}) {
        const Surface clipped = Drawn(text, Regular, clip);
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) {
                ASSERT_EQ(clipped.At(x, y), clip.Contains(x, y) ? whole.At(x, y) : Paper) << x << "," << y;
            }
        }
    }
    // The first two pens are far off in one direction only, so a check of a single axis would not
    // do. The clip is larger than the surface, which leaves the 40 x 20 bounds to be kept as well.
    for (const auto& [x, y] : {std::pair{-2000000000, 0}, std::pair{0, -2000000000}, std::pair{2000000000, 2000000000}}) {
        Surface surface(40, 20, Paper);
        BoxFont().DrawText(surface, {-1000, -1000, 5000, 5000}, x, y, text, Bold, Ink, 15.0f);
        EXPECT_EQ(InkOf(surface).Pixels, 0);
    }
}

// A picture that cannot hold the cells gives a renderer with no font: it measures an empty cell
// and draws nothing, as the installed fonts' renderer does when none is installed.
TEST(BitmapTextRenderer, APictureTooSmallForItsCellsIsNoFont)
{
    // A default Picture, one of an empty surface, then two that are short in one direction only:
    // 31 wide, and 11 high.
    for (Picture cells : {Picture{}, MakePicture(Surface()), MakePicture(Surface(31, 96, Paper)),
                          MakePicture(Surface(224, 11, Paper))}) {
        BitmapTextRenderer font(cells);
        EXPECT_EQ(font.MeasureText(u"Dravik", Regular, 15.0f), Rect{});
        EXPECT_FALSE(font.HasFontCovering(u"Dravik"));
        Surface surface(100, 30, Paper);
        font.DrawText(surface, surface.Bounds(), 0, 0, u"Dravik", Regular, Ink, 15.0f);
        EXPECT_EQ(InkOf(surface).Pixels, 0);
    }
}

} // namespace
