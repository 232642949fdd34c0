#include "screens/ArticleFiles.h"
#include "screens/ScreensFixture.h"

#include "screens/ArticleView.h"

#include "services/ArticleLoader.h"

#include "platform/toolkit/Bmp.h"
#include "resources/BuiltInFiles.h"

#include <functional>
#include <string>
#include <vector>

using platform::Color;
using platform::Rgb;
using screens::ArticleView;

namespace {

constexpr Color Black = Rgb(0, 0, 0);
constexpr Color LightGrey = Rgb(192, 192, 192);
constexpr Color LightBlue = Rgb(0, 0, 255);
constexpr Color LightRed = Rgb(255, 0, 0);
constexpr Color Yellow = Rgb(255, 255, 0);
constexpr int Cell = BlockTextRenderer::CellWidth;
constexpr int FingerSize = 50;
// The article view as designed, in window pixels: the lines' left edge and tops, and the finger
// cursor under column 0, 98 pixels further for each column.
constexpr int LineLeft = 15;
constexpr int TypingLineTop = 100;
constexpr int PreviewLineTop = 250;
constexpr int FingerLeft = 36;
constexpr int FingerTop = 200;
constexpr int FingerStep = 98;

const std::u16string Tail = u"\u2605" + std::u16string(20, u'\u3000');

// A window background in which every pixel differs from its neighbours and from every colour
// the view draws (its blue part is never 0, 192 or 255).
Color Background(int x, int y)
{
    return Rgb(static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5), 90);
}

// n distinct ideographs from offset first of a run.
std::u16string Ideographs(std::size_t n, std::size_t first = 0)
{
    std::u16string text;
    for (std::size_t i = 0; i < n; ++i) {
        text.push_back(static_cast<char16_t>(0x4E00 + first + i));
    }
    return text;
}

// A training window's view on its own: a window of 800 x 598 pixels with a patterned picture,
// drawing straight onto the screen as the training screens do once they have started.
class ArticleViewTest : public ScreensFixture {
protected:
    ArticleViewTest()
    {
        SetUpModuleAsStartupWould();
        window.Design(800, 598);
        platform::Surface picture(800, 600);
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                picture.Set(x, y, Background(x, y));
            }
        }
        window.SetPicture(platform::MakePicture(std::move(picture)));
        window.Show();
        Run();
    }

    // A fresh start on text, as the screens make it.
    void StartAfresh(std::u16string article)
    {
        view.ArticleText = std::move(article);
        view.CursorPos = 0;
        view.ShowArticleView();
        view.TmrArticleFlash.SetEnabled(true);
    }

    // What the key roads do with the view for a skipped or typed character and a backspace.
    void Forward(int colour)
    {
        view.DrawCursorChar(u"", 0);
        view.StepCursor(2);
        if (view.AtLineStart()) {
            view.DrawArticleLines();
        } else {
            view.RecolourPrevChar(colour);
        }
    }
    void Skip() { Forward(ArticleView::LightRed); }
    void TypedRight() { Forward(ArticleView::LightBlue); }
    void Backspace()
    {
        view.DrawCursorChar(u"", 0);
        view.RecolourPrevChar(ArticleView::Black);
        view.StepCursor(-2);
    }

    // The colour of the glyph in a column of a line (the block renderer fills its cell).
    Color Glyph(int lineTop, int column) const { return Pixel(LineLeft + Cell * column + 5, lineTop + 7); }
    Color TypingGlyph(int column) const { return Glyph(TypingLineTop, column); }
    Color PreviewGlyph(int column) const { return Glyph(PreviewLineTop, column); }
    bool ShowsBackgroundAtGlyph(int lineTop, int column) const
    {
        const int x = LineLeft + Cell * column + 5;
        return Pixel(x, lineTop + 7) == Background(x, lineTop + 7);
    }

    // The finger over the window's background at a column's place, pixel for pixel.
    ::testing::AssertionResult FingerAt(int column) const
    {
        const int left = FingerLeft + FingerStep * column;
        bool differs = false;
        for (int y = 0; y < FingerSize; ++y) {
            for (int x = 0; x < FingerSize; ++x) {
                const int sx = left + x;
                const int sy = FingerTop + y;
                const Color expected = (Background(sx, sy) & fingerMask->At(x, y)) ^ finger->At(x, y);
                differs = differs || expected != Background(sx, sy);
                if (Pixel(sx, sy) != expected) {
                    return ::testing::AssertionFailure() << "pixel (" << sx << ", " << sy << ") of column " << column;
                }
            }
        }
        if (!differs) {
            return ::testing::AssertionFailure() << "the finger picture shows nothing";
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult NoFingerAt(int column) const
    {
        const int left = FingerLeft + FingerStep * column;
        for (int y = FingerTop; y < FingerTop + FingerSize; ++y) {
            for (int x = left; x < left + FingerSize; ++x) {
                if (Pixel(x, y) != Background(x, y)) {
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") of column " << column;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    platform::Form window{app, platform::ScaleMode::Pixels};
    ArticleView view{window, module, false};
    platform::Picture finger = platform::LoadPicture(resources::BuiltInFile("FINGER.BMP"));
    platform::Picture fingerMask = platform::LoadPicture(resources::BuiltInFile("FINGERMASK.BMP"));
};

} // namespace

TEST_F(ArticleViewTest, FreshStartShowsTypingLinePreviewLineFingerAndAYellowFirstCharacter)
{
    ASSERT_TRUE(finger && fingerMask);
    StartAfresh(Ideographs(40) + Tail);

    EXPECT_EQ(TypingGlyph(0), Yellow);
    for (int column = 1; column < 8; ++column) {
        EXPECT_EQ(TypingGlyph(column), Black) << column;
    }
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(PreviewGlyph(column), LightGrey) << column;
    }
    // Nothing beyond the eight characters of each line.
    EXPECT_TRUE(ShowsBackgroundAtGlyph(TypingLineTop, 8));
    EXPECT_TRUE(ShowsBackgroundAtGlyph(PreviewLineTop, 8));
    EXPECT_TRUE(FingerAt(0));
    EXPECT_EQ(view.CursorChar(), u'\u4E00');
}

TEST_F(ArticleViewTest, CursorCharacterFlashesEvery500MillisecondsFromWhicheverPhaseItKept)
{
    struct Case {
        std::int16_t FlashOnBefore;
        Color At0, At499, At500, At1000, At1500;
    };
    const Case cases[] = {
        {0, Yellow, Yellow, Yellow, Black, Yellow},  // the first tick turns the flash on: still yellow
        {-1, Yellow, Yellow, Black, Yellow, Black}, // kept on from an earlier start: the first tick turns it off
    };
    for (const Case& c : cases) {
        view.FlashOn = c.FlashOnBefore;
        StartAfresh(Ideographs(40) + Tail);
        EXPECT_EQ(TypingGlyph(0), c.At0);
        Advance(499);
        EXPECT_EQ(TypingGlyph(0), c.At499);
        Advance(1);
        EXPECT_EQ(TypingGlyph(0), c.At500);
        Advance(500);
        EXPECT_EQ(TypingGlyph(0), c.At1000);
        Advance(500);
        EXPECT_EQ(TypingGlyph(0), c.At1500);
        // The neighbours never flash.
        EXPECT_EQ(TypingGlyph(1), Black);
        view.TmrArticleFlash.SetEnabled(false);
    }
}

TEST_F(ArticleViewTest, AKeyShowsTheCursorCharacterBlackAndPushesTheNextFlashAFullIntervalAway)
{
    StartAfresh(Ideographs(40) + Tail);
    Advance(300);
    view.DrawCursorChar(u"", 0);
    EXPECT_EQ(TypingGlyph(0), Black);
    EXPECT_EQ(view.FlashOn, 0);
    Advance(499); // 799 ms after the start: the tick due at 500 ms was pushed away
    EXPECT_EQ(TypingGlyph(0), Black);
    Advance(1);
    EXPECT_EQ(TypingGlyph(0), Yellow);
}

TEST_F(ArticleViewTest, StepsWithinALineRecolourOnlyThePassedCharacterAndMoveTheFinger)
{
    enum Key { S, R, B }; // skip, typed right, backspace
    struct Case {
        const char* Name;
        std::vector<Key> Keys;
        std::vector<Color> Line; // the eight columns afterwards
        int Cursor;
    };
    const Case cases[] = {
        {"skip", {S}, {LightRed, Black, Black, Black, Black, Black, Black, Black}, 1},
        {"typed right", {R}, {LightBlue, Black, Black, Black, Black, Black, Black, Black}, 1},
        {"skip, right, skip", {S, R, S}, {LightRed, LightBlue, LightRed, Black, Black, Black, Black, Black}, 3},
        {"two right, backspace", {R, R, B}, {LightBlue, Black, Black, Black, Black, Black, Black, Black}, 1},
        {"to the last column", {R, R, R, R, R, R, R},
         {LightBlue, LightBlue, LightBlue, LightBlue, LightBlue, LightBlue, LightBlue, Black}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        window.Cls();
        Run();
        StartAfresh(Ideographs(40) + Tail);
        for (const Key key : c.Keys) {
            key == S ? Skip() : key == R ? TypedRight() : Backspace();
        }
        for (int column = 0; column < 8; ++column) {
            EXPECT_EQ(TypingGlyph(column), c.Line[static_cast<std::size_t>(column)]) << column;
            EXPECT_EQ(PreviewGlyph(column), LightGrey) << column;
            if (column == c.Cursor) {
                EXPECT_TRUE(FingerAt(column));
            } else {
                EXPECT_TRUE(NoFingerAt(column));
            }
        }
        EXPECT_EQ(view.CursorPos, 2 * c.Cursor);
        view.TmrArticleFlash.SetEnabled(false);
    }
}

TEST_F(ArticleViewTest, AForwardStepOntoALineStartDrawsBothLinesAnewFromTheNextLine)
{
    const std::u16string article = Ideographs(40) + Tail;
    StartAfresh(article);
    for (int i = 0; i < 7; ++i) {
        TypedRight();
    }
    Skip(); // the eighth character: not recoloured, it leaves with the old line

    EXPECT_EQ(view.CursorPos, 16);
    EXPECT_EQ(view.CursorChar(), article[8]);
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(TypingGlyph(column), Black) << column;
        EXPECT_EQ(PreviewGlyph(column), LightGrey) << column;
    }
    EXPECT_TRUE(FingerAt(0));
    for (int column = 1; column < 8; ++column) {
        EXPECT_TRUE(NoFingerAt(column)) << column;
    }
    // The cursor character stays black until the next tick turns the flash on.
    Advance(500);
    EXPECT_EQ(TypingGlyph(0), Yellow);
    EXPECT_EQ(TypingGlyph(1), Black);
}

TEST_F(ArticleViewTest, AfterTheEndMarkerTheLinesShowOnlyTheWindowAndTheMarkerFlashes)
{
    // Ten characters: the second line holds two of them, the marker and blanks.
    const std::u16string article = Ideographs(10) + Tail;
    StartAfresh(article);
    for (int i = 0; i < 10; ++i) {
        TypedRight();
    }
    EXPECT_EQ(view.CursorChar(), u'\u2605');
    EXPECT_EQ(view.CursorPos, 20);
    EXPECT_EQ(TypingGlyph(0), LightBlue);
    EXPECT_EQ(TypingGlyph(1), LightBlue);
    EXPECT_EQ(TypingGlyph(2), Black);
    for (int column = 3; column < 8; ++column) {
        EXPECT_TRUE(ShowsBackgroundAtGlyph(TypingLineTop, column)) << column;
    }
    for (int column = 0; column < 8; ++column) {
        EXPECT_TRUE(ShowsBackgroundAtGlyph(PreviewLineTop, column)) << column;
    }
    EXPECT_TRUE(FingerAt(2));
    Advance(500);
    EXPECT_EQ(TypingGlyph(2), Yellow);
    Advance(500);
    EXPECT_EQ(TypingGlyph(2), Black);
}

TEST_F(ArticleViewTest, AFreshStartAfterTheWindowWasClearedShowsOnlyTheNewArticle)
{
    StartAfresh(Ideographs(40) + Tail);
    for (int i = 0; i < 9; ++i) {
        TypedRight();
    }
    // Leaving: the window is cleared to its picture and the flash stops.
    view.TmrArticleFlash.SetEnabled(false);
    window.Cls();
    Run();

    // A shorter article: its first line ends after three characters.
    StartAfresh(Ideographs(3, 100) + Tail);
    EXPECT_EQ(TypingGlyph(0), Yellow);
    EXPECT_EQ(TypingGlyph(1), Black);
    EXPECT_EQ(TypingGlyph(2), Black);
    EXPECT_EQ(TypingGlyph(3), Black); // the end marker
    for (int column = 4; column < 8; ++column) {
        EXPECT_TRUE(ShowsBackgroundAtGlyph(TypingLineTop, column)) << column;
    }
    for (int column = 0; column < 8; ++column) {
        EXPECT_TRUE(ShowsBackgroundAtGlyph(PreviewLineTop, column)) << column;
    }
    EXPECT_TRUE(FingerAt(0));
    EXPECT_TRUE(NoFingerAt(1));
}

TEST_F(ArticleViewTest, TheLongestArticleOfTheLoaderKeepsItsPositionsUpToTheEndMarker)
{
    WriteOnlyArticle(folder, "DOCEX/", Ideographs(20000));
    const std::u16string article = module.Articles.LoadArticle(folder.Path() + "DOCEX/");
    ASSERT_EQ(article.size(), services::ArticleLoader::MaxBodyChars + Tail.size());

    StartAfresh(article);
    // The last line of the body: seven characters, then the marker at byte offset 32,750.
    view.CursorPos = 32736;
    view.DrawArticleLines();
    for (int i = 0; i < 7; ++i) {
        TypedRight();
    }
    EXPECT_EQ(view.CursorPos, 32750);
    EXPECT_EQ(view.CursorChar(), u'\u2605');
    EXPECT_EQ(view.CursorText(), std::u16string(7, u'\u3000') + u"\u2605");
    EXPECT_EQ(TypingGlyph(6), LightBlue);
    EXPECT_EQ(TypingGlyph(7), Black);
    for (int column = 0; column < 8; ++column) {
        EXPECT_TRUE(ShowsBackgroundAtGlyph(PreviewLineTop, column)) << column;
    }
    EXPECT_TRUE(FingerAt(7));
}
