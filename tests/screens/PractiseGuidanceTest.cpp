/*
 * Checks how the practice screen guides the typist: which digits it accepts towards the cursor
 * character, and what a right or wrong digit does to the sounds, prompt lines, face and keypad.
 * Reach prepares each situation by opening a fresh practice, moving the cursor, typing keys and
 * emptying the sound log. The tests then type on and read the result from screen pixels, the sound
 * log and the engine's state. A digit counts as refused when the wrong-choice sound appears in
 * that log.
 */
#include "screens/PractiseFixture.h"

#include <set>

using screens::FrmPractise;

namespace {

// The fixture article with, at index 19, a character that no key leads to.
const std::u16string GuidedArticle = TypedArticle + u"奚";
// TypedArticle fills indexes 0 to 18, so a change of its length moves this one.
constexpr std::size_t NoKeyCode = 19;
constexpr char16_t Esc = 27;

// Which keypad control is expected to blink; only Square also needs a square number.
enum class Blinking { Square, Ok, Del };

class PractiseGuidanceTest : public PractiseFixture {
protected:
    // A fresh practice with the cursor on character index of the article and keys typed.
    void Reach(std::size_t index, std::u16string_view keys)
    {
        // Leaves the practice of the previous case with Esc, so that Open starts a new one. On the
        // first call there is nothing to leave.
        if (Practise().IsLoaded() && Practise().Visible()) {
            Type(Esc);
        }
        Open(GuidedArticle);
        for (std::size_t i = 0; i < index; ++i) {
            // A space moves the cursor on by one character, so index spaces end on character
            // index.
            Type(u' ');
        }
        TypeAll(keys);
        // Skipping and the prepared keys may have made sounds; from here on the log holds only
        // what the test itself causes.
        sounds.Played.clear();
    }

    // The square number is ignored for Ok and Del.
    platform::Control& BlinkingControl(Blinking kind, int square)
    {
        switch (kind) {
        case Blinking::Ok:
            return Practise().PicVantuSquareOK;
        case Blinking::Del:
            return Practise().PicVantuSquareDel;
        default:
            return Practise().PicVantuSquare[static_cast<std::size_t>(square)];
        }
    }

    bool WrongSoundPlayed() const
    {
        return std::find(sounds.Played.begin(), sounds.Played.end(), folder.File("MEDIA/03000001.WAV")) !=
               sounds.Played.end();
    }

    // Whether an area of the window shows the practice background.
    bool ShowsBackground(int left, int top, int width, int height)
    {
        // The background starts at the window's top left corner, so window pixels serve as picture
        // pixels too.
        const platform::Picture& background = windows.ClipArt().ImgPractise.Picture();
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                if (Shown(x, y) != background->At(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    platform::Picture face = platform::LoadPicture(resources::BuiltInFile("FACE.BMP"));
};

} // namespace

TEST_F(PractiseGuidanceTest, EachDigitIsTestedAgainstTheCursorCharacterBeforeTheEngineSeesIt)
{
    struct Case {
        const char* Name;
        std::size_t Index;
        std::u16string Keys;
        std::set<int> Accepted;
    };
    // Accepted lists the digits that lead on from Keys. 華 is 110 and also first on the surname
    // list of group 1, so after 1 both 0 and 1 are right. 蘇 is candidate 10 there: 0 turns to the
    // second page, where it has key 1.
    const Case cases[] = {
        {"三, nothing typed: its group", 0, u"", {7}},
        {"三 after its group and characteristic: the whole-character list", 0, u"79", {0}},
        {"林 after 1 2: its three-key list", 1, u"12", {1}},
        {"華, nothing typed", 2, u"", {1}},
        {"華 after its group: the surname list or characteristic 1", 2, u"1", {0, 1}},
        {"華 on the surname list's first page: its key", 2, u"10", {8}},
        {"蘇 on the surname list's first page: a later page", 3, u"10", {0}},
        {"蘇 on the surname list's second page: its key", 3, u"100", {1}},
        {"耇 before its page", 4, u"160", {0}},
        {"耇 on its page", 4, u"1600", {1}},
        {"！, nothing typed: no key code, so 0", 5, u"", {0}},
        {"！ on the punctuation list", 5, u"0", {1}},
        {"奚, nothing typed: no key code, so 0", NoKeyCode, u"", {0}},
        {"奚 on the punctuation list: nothing leads there", NoKeyCode, u"0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::set<int> accepted;
        // Only places the cursor; the case's keys are typed anew for each digit below.
        Reach(c.Index, u"");
        for (int digit = 0; digit <= 9; ++digit) {
            // "." cancels what the last digit left; then the case's keys again.
            Type(u'.');
            TypeAll(c.Keys);
            sounds.Played.clear();
            // Taken before the digit, to tell afterwards whether the engine received it.
            const std::u16string keyCode = Engine().VantuString();
            const std::int16_t cursor = View().CursorPos;
            Type(static_cast<char16_t>(u'0' + digit));
            const bool refused = WrongSoundPlayed();
            if (!refused) {
                accepted.insert(digit);
                // The engine took it: the key code grew, or a character was finished.
                EXPECT_TRUE(Engine().VantuString().size() > keyCode.size() || View().CursorPos != cursor ||
                            Engine().State() == engine::VantuKey::StateSurnameLaterPage ||
                            Engine().State() == engine::VantuKey::StateLaterPage)
                    << digit;
                // The digit finished the character, so there is no partial key code left for the
                // next "." to cancel and the cursor itself must go back.
                if (View().CursorPos != cursor) {
                    Type(u'\b'); // back onto the character for the next digit
                }
            } else {
                // A refused digit must change neither the key code nor the cursor.
                EXPECT_EQ(Engine().VantuString(), keyCode) << digit;
                EXPECT_EQ(View().CursorPos, cursor) << digit;
            }
        }
        // Compares whole sets, so a digit wrongly refused fails as well as one wrongly accepted.
        EXPECT_EQ(accepted, c.Accepted);
    }
}

TEST_F(PractiseGuidanceTest, AWrongDigitSoundsShowsTheWrongChoiceAndTheFaceAndBlinksTheKeyToPress)
{
    struct Case {
        const char* Name;
        std::size_t Index;
        std::u16string Keys;
        char16_t Wrong;
        Blinking Kind;
        // Squares count from 0 at the top left, three to a row, with keys 7 8 9 on top: key 8 is
        // square 1, key 9 square 2 and key 1 square 6. Unused for Ok and Del.
        int Square;
    };
    const Case cases[] = {
        {"華, nothing typed: key 1 on square 6", 2, u"", u'5', Blinking::Square, 6},
        {"三 after 7: key 9 on square 2", 0, u"7", u'1', Blinking::Square, 2},
        {"華 on the surname list: key 8 on square 1", 2, u"10", u'1', Blinking::Square, 1},
        {"華 after its group: the surname list first, so the 0 key", 2, u"1", u'4', Blinking::Ok, 0},
        {"蘇 before its page: the 0 key", 3, u"10", u'1', Blinking::Ok, 0},
        {"奚 on the punctuation list: the cancel key", NoKeyCode, u"0", u'1', Blinking::Del, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reach(c.Index, c.Keys);
        Type(c.Wrong);
        EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"03000001.WAV"});
        EXPECT_EQ(FirstPrompt(), Entry(15));
        EXPECT_EQ(SecondPrompt(), Entry(16));
        EXPECT_TRUE(Practise().Guidance.ImgPimokoFace.Visible());
        EXPECT_TRUE(ShowsPicture(0, 400, face));

        platform::Control& blinking = BlinkingControl(c.Kind, c.Square);
        const platform::Rect place = blinking.PixelRect();
        // Taken while the key is still visible, one pixel inside its corner, to compare with when
        // it comes back.
        const platform::Color shownAsKey = Shown(place.Left + 1, place.Top + 1);
        // 499 ms and then 1 ms pin the first change to exactly 500 ms after the wrong digit.
        Advance(499);
        EXPECT_TRUE(blinking.Visible());
        Advance(1);
        EXPECT_FALSE(blinking.Visible());
        // The keypad box's white cell shows where the key was.
        EXPECT_EQ(Shown(place.Left + 1, place.Top + 1), platform::Rgb(255, 255, 255));
        Advance(500);
        EXPECT_TRUE(blinking.Visible());
        EXPECT_EQ(Shown(place.Left + 1, place.Top + 1), shownAsKey);
        Advance(500);
        EXPECT_FALSE(blinking.Visible());
        // Only that key blinks.
        int hidden = 0;
        // Counted while the blinking key is hidden, so the total has to be exactly one; a second
        // blinking key would make it two.
        for (const platform::PictureBox& square : Practise().PicVantuSquare) {
            hidden += square.Visible() ? 0 : 1;
        }
        hidden += Practise().PicVantuSquareOK.Visible() ? 0 : 1;
        hidden += Practise().PicVantuSquareDel.Visible() ? 0 : 1;
        EXPECT_EQ(hidden, 1);

        // A key that the road ignores ends the blink and the face; the prompt lines stay.
        Type(u'a');
        // The key was hidden when the letter came, so ending the blink must also show it again.
        EXPECT_TRUE(blinking.Visible());
        EXPECT_FALSE(Practise().Guidance.ImgPimokoFace.Visible());
        // The face's place, down to the window's last row: 400 + 198 = 598.
        EXPECT_TRUE(ShowsBackground(0, 400, 200, 198));
        EXPECT_EQ(FirstPrompt(), Entry(15));
        EXPECT_EQ(SecondPrompt(), Entry(16));
        // Two blink periods long, enough to show a blink that is still running.
        Advance(1000);
        EXPECT_TRUE(blinking.Visible());
    }
}

TEST_F(PractiseGuidanceTest, WithAMediaPracticeBackgroundAWrongDigitShowsNoFace)
{
    // Set before Reach, so that the practice already finds it when it opens.
    module.PictureLoaded[2] = -1;
    Reach(2, u"");
    Type(u'5');
    EXPECT_TRUE(WrongSoundPlayed());
    EXPECT_EQ(FirstPrompt(), Entry(15));
    EXPECT_FALSE(Practise().Guidance.ImgPimokoFace.Visible());
    Advance(500);
    // The rest of the guidance still works: 華 starts with key 1, on square 6.
    EXPECT_FALSE(Practise().PicVantuSquare[6].Visible());
}

TEST_F(PractiseGuidanceTest, AWrongDigitLeavesTheKeyCodeSoTheRightDigitContinuesIt)
{
    Reach(2, u"1"); // 華: its group typed
    Type(u'4');
    Type(u'6');
    // One sound for each refused digit, as 4 and 6 both lead nowhere after the group.
    ASSERT_EQ(sounds.Played.size(), 2u);
    EXPECT_EQ(Engine().VantuString(), u"1");
    EXPECT_EQ(Engine().State(), engine::VantuKey::StateGroupChosen);
    // Continues from the kept "1": 0 opens the surname list and 8 picks 華 there. Had 4 or 6 stayed
    // in the key code, these digits would not finish the character.
    Type(u'0');
    EXPECT_EQ(Engine().State(), engine::VantuKey::StateSurnameListShown);
    EXPECT_EQ(FirstPrompt(), Entry(9));
    EXPECT_EQ(SecondPrompt(), Entry(10));
    Type(u'8');
    // Column 2 because 華 has index 2 in the article; light blue is the colour looked for once it
    // is typed.
    EXPECT_EQ(TypingGlyph(2, LightBlue), u"華");
    EXPECT_EQ(FirstPrompt(), Entry(1));
    EXPECT_EQ(SecondPrompt(), Entry(2));
}

TEST_F(PractiseGuidanceTest, AfterEachRightDigitThePromptLinesSayWhatTheKeypadNowAsksFor)
{
    struct Case {
        const char* Name;
        std::size_t Index;
        std::u16string Keys;
        std::int16_t State;
        // The first line's text entry; the second line shows the one after it, so 9 stands for
        // entries 9 and 10.
        std::int16_t FirstEntry;
    };
    const Case cases[] = {
        {"the punctuation list", 5, u"0", engine::VantuKey::StatePunctuationShown, 3},
        {"a group", 2, u"1", engine::VantuKey::StateGroupChosen, 5},
        {"the surname list", 2, u"10", engine::VantuKey::StateSurnameListShown, 9},
        {"a later page of the surname list", 3, u"100", engine::VantuKey::StateSurnameLaterPage, 9},
        {"a characteristic", 0, u"79", engine::VantuKey::StateCharacteristicChosen, 11},
        {"a two-key list", 0, u"790", engine::VantuKey::StateTwoKeyListShown, 13},
        {"a three-key list", 1, u"121", engine::VantuKey::StateThreeKeyListShown, 13},
        {"a later page of a two-key list", 4, u"1600", engine::VantuKey::StateLaterPage, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // After the wrong choice's long lines, so that each new pair must wipe them.
        Reach(c.Index, u"");
        // The characters used here begin with 0, 1 or 7, so 9 is refused and leaves entries 15 and
        // 16 on the prompt lines.
        Type(u'9'); // wrong for each of them with nothing typed
        ASSERT_EQ(FirstPrompt(), Entry(15));
        // Drops the sound of that wrong digit, which would otherwise fail the check after the
        // case's keys.
        sounds.Played.clear();
        TypeAll(c.Keys);
        EXPECT_FALSE(WrongSoundPlayed());
        EXPECT_EQ(Engine().State(), c.State);
        EXPECT_EQ(FirstPrompt(), Entry(c.FirstEntry));
        EXPECT_EQ(SecondPrompt(), Entry(static_cast<std::int16_t>(c.FirstEntry + 1)));
    }
    // The punctuation list's second line is blank.
    Reach(5, u"0");
    EXPECT_EQ(SecondPrompt(), u"");
}
