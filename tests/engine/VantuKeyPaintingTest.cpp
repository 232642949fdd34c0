/*
 * Checks what the nine squares show after key presses: pictures while a key code is being typed,
 * candidates as text once a list is shown. The two helpers compare all nine squares at once, so
 * leftovers of the previous display are noticed too. Squares are counted from the top left and
 * keys as on a number pad, so key 1 is on square 6. Most tests read the squares themselves, while
 * the last one handles the pending events and reads the screen.
 */
#include "KeypadFixture.h"

#include <string>
#include <vector>

using engine::VantuKey;

namespace {

class VantuKeyPaintingTest : public KeypadFixture {
protected:
    // The nine squares show the pictures firstEntry + q and no text.
    void ExpectPictures(int firstEntry)
    {
        for (int q = 0; q < 9; ++q) {
            EXPECT_EQ(PictureOn(*squares[q]), firstEntry + q) << "square " << q;
            EXPECT_EQ(TextOn(*squares[q]), u"") << "square " << q;
        }
    }
    // Key m shows candidate m of the page (blank past its end), with no picture.
    void ExpectPage(const std::u16string& page)
    {
        for (int key = 1; key <= 9; ++key) {
            // The length check must come first, since substr throws when it starts beyond the end
            // of a short page.
            const std::u16string expected = key <= static_cast<int>(page.size()) ? page.substr(key - 1, 1) : u"";
            EXPECT_EQ(TextOnKey(key), expected) << "key " << key;
            EXPECT_EQ(PictureOnKey(key), NoPicture) << "key " << key;
        }
    }
};

} // namespace

// Starts once from characteristic typing and once from a drawn list, so Reset must also remove
// candidate text.
TEST_F(VantuKeyPaintingTest, ResetShowsTheGroupPictures)
{
    Press("16");
    engine.Reset();
    ExpectPictures(0);
    Press("160");
    engine.Reset();
    ExpectPictures(0);
}

TEST_F(VantuKeyPaintingTest, GroupKeyShowsItsCharacteristicPicturesAndTheNextKeyTheGroupPicturesAgain)
{
    for (int g = 1; g <= 9; ++g) {
        SCOPED_TRACE(g);
        engine.Reset();
        engine.KeyPress(static_cast<std::int16_t>(g));
        ExpectPictures(10 * g);
        // 10 - g stays between 1 and 9, so the second key is never the 0 that would show the
        // surname list. The group pictures return because the third key is read from them.
        engine.KeyPress(static_cast<std::int16_t>(10 - g));
        ExpectPictures(0);
        EXPECT_EQ(engine.ResultPageNum(), -1);
    }
}

TEST_F(VantuKeyPaintingTest, EachPageShowsItsCandidatesOnTheirKeys)
{
    struct PageCase {
        std::string Keys;
        std::u16string Page;
    };
    // List 20 has 19 candidates: two full pages, then 戈 alone with eight blank keys, and the next
    // turn wraps to the first page. Lists 290 and 567 are empty and blank all nine squares.
    const std::vector<PageCase> cases = {
        {"0", u"！：；。，、—？÷"},
        {"00", u"！：；。，、—？÷"},
        {"20", u"秦尤戚賀姚狄成盛郁"},
        {"200", u"左右郗戎武咸姬桑郟"},
        {"2000", u"戈"},
        {"20000", u"秦尤戚賀姚狄成盛郁"},
        {"1000000", u"靳松井車蓬甘束葉幸"},
        {"160", u"者老考孝煮耆耄翥耋"},
        {"1600", u"耇"},
        {"560", u"也飛乙虱蝨乜丮發"},
        {"790", u"三五王弄玉吾噩玊三"},
        {"165", u"都"},
        {"290", u""},
        {"567", u""},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE("keys " + c.Keys);
        engine.Reset();
        Press(c.Keys);
        ExpectPage(c.Page);
    }
}

TEST_F(VantuKeyPaintingTest, ThreeKeyListShowsTheListUnderItsKeyCode)
{
    Press("118");
    const std::u16string list = engine.GetVantuLstByRoot(u"118");
    ASSERT_EQ(list.substr(0, 4), u"蕭菲蘋芷");
    for (std::size_t first = 0; first < list.size(); first += 9) {
        SCOPED_TRACE(first);
        ExpectPage(list.substr(first, 9));
        Press("0");
    }
    // The loop turned once after the last page as well, so the first page must be back.
    ExpectPage(list.substr(0, 9));
}

TEST_F(VantuKeyPaintingTest, ChosenPageStaysDrawnUntilReset)
{
    Press("2000");
    // Choosing empties the key code but repaints nothing. The page stays visible until Reset or a
    // later key draws something else.
    EXPECT_EQ(engine.KeyPress(1), u"戈");
    ExpectPage(u"戈");
    // A miss leaves the page as it was too.
    engine.Reset();
    Press("2000");
    EXPECT_EQ(engine.KeyPress(5), u"");
    ExpectPage(u"戈");
    engine.Reset();
    ExpectPictures(0);
}

TEST_F(VantuKeyPaintingTest, CandidatesAreDrawnAtTheTopLeftInTheSquaresOwnColour)
{
    const platform::Color red = platform::Rgb(255, 0, 0);
    platform::PictureBox& keyOne = *squares[SquareOfKey(1)];
    // The colour is set before the list is drawn, and the engine must use it. The mark is then
    // readable in red and not in the usual ink.
    keyOne.SetForeColor(red);
    Press("0");
    EXPECT_EQ(CodeUnitPatternRenderer::ReadCodeUnit(*keyOne.Image(), 0, 0, red), u"！");
    EXPECT_EQ(CodeUnitPatternRenderer::ReadCodeUnit(*keyOne.Image(), 0, 0, Ink), u"");
    EXPECT_EQ(TextOnKey(2), u"：");
}

TEST_F(VantuKeyPaintingTest, SquaresShowWhatTheEngineDrewOnTheScreen)
{
    Press("0");
    // Handles the pending events, so that the screen has caught up with the squares before it is
    // read.
    app.RunPending();
    const platform::Rect keyNine = squares[SquareOfKey(9)]->PixelRect().Offset(form.ClientRect().Left,
                                                                               form.ClientRect().Top);
    EXPECT_EQ(CodeUnitPatternRenderer::ReadCodeUnit(app.Screen(), keyNine.Left, keyNine.Top, Ink), u"÷");
    engine.Reset();
    app.RunPending();
    // The last pixel inside the square, far from the text at the top left, shows that the picture
    // covers the whole square again.
    EXPECT_EQ(app.Screen().At(keyNine.Right() - 1, keyNine.Bottom() - 1), ColorOfEntry(SquareOfKey(9)));
}
