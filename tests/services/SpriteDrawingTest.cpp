#include "ServicesFixture.h"

#include "services/SpriteDrawing.h"

#include "platform/toolkit/Form.h"
#include "platform/toolkit/PictureBox.h"

#include <string>

using platform::Color;
using platform::Rgb;
using services::SpriteDrawing;

namespace {

constexpr Color Black = Rgb(0, 0, 0);
constexpr Color White = Rgb(255, 255, 255);
constexpr Color Yellow = Rgb(255, 255, 0);
constexpr Color LightBlue = Rgb(0, 0, 255);
constexpr Color Red = Rgb(255, 0, 0);
constexpr int Cell = BlockTextRenderer::CellWidth;

// A background where every pixel differs from its neighbours.
Color Background(int x, int y)
{
    // The products wrap at 256, so x = 100 gives 300 and is stored as 44, but neighbours still
    // differ by 3 or 5. Blue stays at 90, which none of the drawing colours uses, so paint can't
    // be mistaken for background.
    return Rgb(static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5), 90);
}

platform::Picture Solid(int w, int h, Color c) { return platform::MakePicture(platform::Surface(w, h, c)); }

class SpriteDrawingTest : public ServicesFixture {
protected:
    SpriteDrawingTest()
    {
        form.Design(200, 100);
        platform::Surface picture(200, 100);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                picture.Set(x, y, Background(x, y));
            }
        }
        form.SetPicture(platform::MakePicture(std::move(picture)));
        for (platform::PictureBox* box : {&textPic, &maskPic, &clip}) {
            // Four cells are wider than the longest text in the masked text cases, so the unused
            // cells show whether empty parts of the box leave the window alone.
            box->Design(0, 0, 4 * Cell, BlockTextRenderer::CellHeight);
            box->SetVisible(false);
        }
        form.Show();
        Run();
    }

    // A pixel of the window's inside, as shown on the screen.
    Color Shown(int x, int y) const
    {
        // Pixel takes screen positions, so the origin of the window's inside has to be added.
        const platform::Rect inside = form.ClientRect();
        return Pixel(inside.Left + x, inside.Top + y);
    }
    // Whether (x, y) of a text drawn at the origin lies on the glyph of a painted cell.
    static bool OnGlyph(int x, int y, std::u16string_view text)
    {
        const int cell = x / Cell;
        // The length test has to come before text is indexed: callers also probe cells past the
        // end, and an empty text has no cell 0.
        if (x < 0 || y < 1 || y >= BlockTextRenderer::CellHeight - 1 || cell >= static_cast<int>(text.size())) {
            return false;
        }
        const int inCell = x % Cell;
        // A glyph is a filled block that leaves a border of one pixel in its cell; an ideographic
        // space leaves the cell unpainted.
        return inCell >= 1 && inCell < Cell - 1 && text[static_cast<std::size_t>(cell)] != u'\u3000';
    }

    platform::Form form{app, platform::ScaleMode::Pixels};
    platform::PictureBox textPic{form};
    platform::PictureBox maskPic{form};
    platform::PictureBox clip{form};
    SpriteDrawing drawing;
};

} // namespace

TEST_F(SpriteDrawingTest, MaskedTextPaintsOnlyItsGlyphsInItsColour)
{
    struct Case {
        std::u16string Text;
        Color Colour;
    };
    const Case cases[] = {
        {u"床前", Yellow},
        {u"床前", Black}, // black text comes out black
        {u"\u3000\u3000月", LightBlue}, // ideographic spaces paint nothing
        {u"", Yellow},
    };
    const int x0 = 30;
    const int y0 = 40;
    for (const Case& c : cases) {
        drawing.DrawMaskedText(x0, y0, c.Text, clip, textPic, maskPic, form, c.Colour);
        for (int y = y0 - 2; y < y0 + BlockTextRenderer::CellHeight + 2; ++y) {
            for (int x = x0 - 2; x < x0 + 4 * Cell + 2; ++x) {
                const Color expected = OnGlyph(x - x0, y - y0, c.Text) ? c.Colour : Background(x, y);
                ASSERT_EQ(Shown(x, y), expected) << "(" << x << ", " << y << ") of " << c.Text.size();
            }
        }
        // The save holds what the window showed under the whole text box.
        const platform::Surface* saved = clip.Image();
        ASSERT_NE(saved, nullptr);
        for (int y = 0; y < saved->Height(); ++y) {
            for (int x = 0; x < saved->Width(); ++x) {
                // Background is expected under the glyphs too, which holds only if the copy is
                // taken before the text is painted.
                ASSERT_EQ(saved->At(x, y), Background(x0 + x, y0 + y)) << x << ", " << y;
            }
        }
        form.Cls(); // the next case draws on the plain background again
        Run();
    }
}

TEST_F(SpriteDrawingTest, TextIsDrawnIntoAPictureBoxImageAndCutAtTheBuffer)
{
    platform::PictureBox dest(form);
    dest.Design(100, 50, 60, 30);
    dest.SetAutoRedraw(true);
    dest.SetBackColor(Red);
    drawing.DrawMaskedText(2, 3, u"字", clip, textPic, maskPic, dest, White);
    ASSERT_NE(dest.Image(), nullptr);
    // The cell starts at (2, 3) and its glyph one pixel further in, so (3, 4) is white while the
    // cell's corner and the next cell keep the red.
    EXPECT_EQ(dest.Image()->At(2 + 1, 3 + 1), White);
    EXPECT_EQ(dest.Image()->At(2, 3), Red);
    EXPECT_EQ(dest.Image()->At(2 + Cell, 3 + 1), Red);

    // The length must stay above MaxTextUnits, or the cut would not show.
    drawing.TextOutUnicode(textPic, std::u16string(600, u'字'), Yellow);
    EXPECT_EQ(text.LastCount, SpriteDrawing::MaxTextUnits);
    EXPECT_EQ(textPic.ForeColor(), Yellow);
}

TEST_F(SpriteDrawingTest, SpriteUsesOnlyItsOwnSizeOfTheMaskAndRestoreCopiesTheWholeClip)
{
    platform::PictureBox sprite(form);
    platform::PictureBox mask(form);
    platform::PictureBox wideClip(form);
    sprite.Design(0, 0, 10, 10);
    mask.Design(0, 0, 20, 20);
    wideClip.Design(0, 0, 11, 10); // one column wider than the sprite
    for (platform::PictureBox* box : {&sprite, &mask, &wideClip}) {
        box->SetVisible(false);
        box->SetAutoRedraw(true);
    }
    sprite.SetPicture(Solid(10, 10, Red));
    mask.SetPicture(Solid(20, 20, Black)); // opaque everywhere, larger than the sprite
    // White marks what BltSprite leaves untouched in the clip: it saves only the sprite's 10
    // columns, so the eleventh stays white.
    wideClip.SetBackColor(White);

    drawing.BltSprite(50, 20, wideClip, sprite, form, mask);
    // The range takes in the mask's full 20 x 20 area, x 50 to 69 and y 20 to 39, plus two pixels
    // around it. Drawing by the mask's size instead of the sprite's would therefore be noticed.
    for (int y = 18; y < 42; ++y) {
        for (int x = 48; x < 72; ++x) {
            const bool inSprite = x >= 50 && x < 60 && y >= 20 && y < 30;
            ASSERT_EQ(Shown(x, y), inSprite ? Red : Background(x, y)) << x << ", " << y;
        }
    }

    drawing.BltRestore(50, 20, wideClip, form);
    for (int y = 18; y < 32; ++y) {
        for (int x = 48; x < 64; ++x) {
            // The clip's eleventh column lands at 50 + 10 = 60. It was never saved from the
            // window, so restoring the whole clip paints it white there.
            const bool extraColumn = x == 60 && y >= 20 && y < 30;
            ASSERT_EQ(Shown(x, y), extraColumn ? White : Background(x, y)) << x << ", " << y;
        }
    }
}
