/*
 * Follows the engine's state machine from key to key and checks the returned text, the state, the
 * key code and the page. Tables of key sequences cover transitions and misses, and further tests
 * cover page turns, keys that are no digits and lists without candidates. The last tests set up
 * engines of their own to check what Initialize accepts and how an engine behaves before it. State
 * carries over between presses, so sequences start with Reset unless a test continues one on
 * purpose.
 */
#include "KeypadFixture.h"

#include <string>
#include <vector>

using engine::VantuKey;

namespace {

// One row gives a whole key sequence and what must hold after its last key. Steps in between
// aren't checked, so longer sequences have rows for their shorter beginnings where these matter.
struct KeySequenceCase {
    std::string Keys;           // pressed one after the other after Reset
    std::u16string LastResult;  // what the last key returned
    std::int16_t State;
    // Empty before the first key and again after a character is chosen. A single "0" as first key
    // gives 000, while a surname list keeps two digits, such as 20.
    std::u16string KeyCode;
    // -1 while no list has been shown for the current key code. Choosing a character keeps the
    // page, so "2009" ends on page 1, and the first digit of the next key code sets it back to -1,
    // as in "2011".
    std::int16_t Page;
};

// Every transition of the state machine, from the lists that the program carries as they are.
const std::vector<KeySequenceCase> Transitions = {
    {"", u"", VantuKey::StateIdle, u"", -1},
    {"0", u"", VantuKey::StatePunctuationShown, u"000", 0},
    {"00", u"", VantuKey::StateLaterPage, u"000", 0},
    {"01", u"！", VantuKey::StateCharacterChosen, u"", 0},
    {"009", u"÷", VantuKey::StateCharacterChosen, u"", 0},
    {"2", u"", VantuKey::StateGroupChosen, u"2", -1},
    {"20", u"", VantuKey::StateSurnameListShown, u"20", 0},
    {"200", u"", VantuKey::StateSurnameLaterPage, u"20", 1},
    {"2000", u"", VantuKey::StateSurnameLaterPage, u"20", 2},
    {"20000", u"", VantuKey::StateSurnameLaterPage, u"20", 0},
    {"201", u"秦", VantuKey::StateSurnameChosen, u"", 0},
    {"2009", u"郟", VantuKey::StateSurnameChosen, u"", 1},
    {"20001", u"戈", VantuKey::StateSurnameChosen, u"", 2},
    {"16", u"", VantuKey::StateCharacteristicChosen, u"16", -1},
    {"160", u"", VantuKey::StateTwoKeyListShown, u"160", 0},
    {"1600", u"", VantuKey::StateLaterPage, u"160", 1},
    {"16000", u"", VantuKey::StateLaterPage, u"160", 0},
    {"1605", u"煮", VantuKey::StateCharacterChosen, u"", 0},
    {"16001", u"耇", VantuKey::StateCharacterChosen, u"", 1},
    {"165", u"", VantuKey::StateThreeKeyListShown, u"165", 0},
    {"1650", u"", VantuKey::StateLaterPage, u"165", 0},
    {"1651", u"都", VantuKey::StateCharacterChosen, u"", 0},
    {"118", u"", VantuKey::StateThreeKeyListShown, u"118", 0},
    {"1183", u"蘋", VantuKey::StateCharacterChosen, u"", 0},
    {"11800", u"", VantuKey::StateLaterPage, u"118", 2},
    {"1000", u"", VantuKey::StateSurnameLaterPage, u"10", 2},
    // Both places of a character that stands twice give it.
    {"7901", u"三", VantuKey::StateCharacterChosen, u"", 0},
    {"7909", u"三", VantuKey::StateCharacterChosen, u"", 0},
    // After a chosen character the next digit starts a new key code.
    {"2011", u"", VantuKey::StateGroupChosen, u"1", -1},
    {"16050", u"", VantuKey::StatePunctuationShown, u"000", 0},
};

// Digits that hit no candidate return nothing and change nothing.
const std::vector<KeySequenceCase> Misses = {
    {"20002", u"", VantuKey::StateSurnameLaterPage, u"20", 2},
    {"20009", u"", VantuKey::StateSurnameLaterPage, u"20", 2},
    {"16002", u"", VantuKey::StateLaterPage, u"160", 1},
    {"1652", u"", VantuKey::StateThreeKeyListShown, u"165", 0},
    {"5609", u"", VantuKey::StateTwoKeyListShown, u"560", 0},
    {"2901", u"", VantuKey::StateTwoKeyListShown, u"290", 0},
    {"2909", u"", VantuKey::StateTwoKeyListShown, u"290", 0},
    {"29005", u"", VantuKey::StateLaterPage, u"290", 0},
    {"5651", u"", VantuKey::StateThreeKeyListShown, u"565", 0},
};

class VantuKeyStateTest : public KeypadFixture {
protected:
    void ExpectCases(const std::vector<KeySequenceCase>& cases)
    {
        for (const KeySequenceCase& c : cases) {
            SCOPED_TRACE("keys " + c.Keys);
            engine.Reset();
            // Must run before the three checks below, because this call types the keys. Press
            // returns what the last key gave.
            EXPECT_EQ(Press(c.Keys), c.LastResult);
            EXPECT_EQ(engine.State(), c.State);
            EXPECT_EQ(engine.VantuString(), c.KeyCode);
            EXPECT_EQ(engine.ResultPageNum(), c.Page);
        }
    }
};

} // namespace

TEST_F(VantuKeyStateTest, EachKeySequenceLeadsToItsStateKeyCodeAndPage) { ExpectCases(Transitions); }

// The expected values are those from before the last digit: "20002" must leave what "2000" left,
// since page 2 of list 20 holds a single candidate.
TEST_F(VantuKeyStateTest, DigitThatHitsNoCandidateChangesNothing) { ExpectCases(Misses); }

// The number of pages is the number of candidates divided by nine, rounded up. List 10 with 54
// candidates runs from page 0 to 5, and the sixth turn gives 0 again. One-page lists and the empty
// list 410 stay on page 0.
TEST_F(VantuKeyStateTest, PagesWrapToTheFirstAfterTheLast)
{
    struct PagingCase {
        std::string KeyCode;
        std::vector<std::int16_t> Pages; // after the list is shown, then after each "0"
    };
    const std::vector<PagingCase> cases = {
        {"10", {0, 1, 2, 3, 4, 5, 0, 1}},
        {"90", {0, 1, 2, 3, 4, 5, 0}},
        {"20", {0, 1, 2, 0, 1}},
        {"160", {0, 1, 0, 1}},
        {"118", {0, 1, 2, 3, 0}},
        {"0", {0, 0, 0}},
        {"165", {0, 0}},
        {"410", {0, 0}},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE("key code " + c.KeyCode);
        engine.Reset();
        Press(c.KeyCode);
        for (std::size_t i = 0; i < c.Pages.size(); ++i) {
            // The first entry is the page on which the list opens, so no key is pressed for it.
            if (i > 0) {
                EXPECT_EQ(engine.KeyPress(0), u"");
            }
            EXPECT_EQ(engine.ResultPageNum(), c.Pages[i]) << "after " << i << " turns";
        }
    }
}

// 54 is an exact multiple of nine, the case where a wrong rounding would drop the last page or add
// an empty one. Five turns after "10" reach page 5.
TEST_F(VantuKeyStateTest, LastCandidateOfAFullListIsOnKeyNineOfPageFive)
{
    Press("1000000");
    ASSERT_EQ(engine.ResultPageNum(), 5);
    EXPECT_EQ(engine.KeyPress(9), u"幸");
}

TEST_F(VantuKeyStateTest, KeyOutsideTheDigitsOnlyForgetsThePageOfAnEmptyKeyCode)
{
    for (const std::int16_t index : {std::int16_t{10}, std::int16_t{-1}, std::int16_t{32767}, std::int16_t{-32768}}) {
        SCOPED_TRACE(index);
        engine.Reset();
        Press("1600");
        // Chooses 耇 on page 1. The key code is now empty but the page is still 1, the one
        // situation in which a key outside 0 to 9 has something to change.
        Press("1");
        ASSERT_EQ(engine.ResultPageNum(), 1);
        EXPECT_EQ(engine.KeyPress(index), u"");
        EXPECT_EQ(engine.State(), VantuKey::StateCharacterChosen);
        EXPECT_EQ(engine.VantuString(), u"");
        EXPECT_EQ(engine.ResultPageNum(), -1);

        // With a key code typed, the same key must change nothing, whether a group, a
        // characteristic or a list is showing.
        for (const std::string keys : {"1", "16", "10", "100", "160", "1600", "165"}) {
            SCOPED_TRACE("after " + keys);
            engine.Reset();
            Press(keys);
            // These three are read before the key is pressed, so the comparison is with the
            // engine's own values and not with literals.
            const std::int16_t state = engine.State();
            const std::u16string keyCode = engine.VantuString();
            const std::int16_t page = engine.ResultPageNum();
            EXPECT_EQ(engine.KeyPress(index), u"");
            EXPECT_EQ(engine.State(), state);
            EXPECT_EQ(engine.VantuString(), keyCode);
            EXPECT_EQ(engine.ResultPageNum(), page);
        }
    }
}

TEST_F(VantuKeyStateTest, ListsWithoutCandidatesShowNothingOnAnyPage)
{
    for (const std::string keys : {"290", "410", "420", "540", "561", "565", "569"}) {
        SCOPED_TRACE(keys);
        engine.Reset();
        Press(keys);
        EXPECT_EQ(engine.GetVantuLstByRoot(engine.VantuString()), u"");
        // The keys add up without a Reset: the list as first shown, then after one turn, then
        // after two.
        for (const std::string more : {"", "0", "0"}) {
            Press(more);
            EXPECT_EQ(engine.ResultPageNum(), 0);
            for (int key = 1; key <= 9; ++key) {
                EXPECT_EQ(TextOnKey(key), u"") << "key " << key;
                EXPECT_EQ(PictureOnKey(key), NoPicture) << "key " << key;
            }
        }
    }
}

namespace {

class VantuKeyInitializeTest : public KeypadFixture {
protected:
    // Replaces the fixture's SetUp with nothing, so these tests start without its preparation and
    // call Initialize on engines of their own.
    void SetUp() override {}
};

} // namespace

// The counts must be exactly nine squares and ninety pictures, with at least one "0" key picture.
// One too many is refused just like one too few.
TEST_F(VantuKeyInitializeTest, TakesOnlyNineSquaresNinetyPicturesAndTheZeroKeyPicture)
{
    struct InitializeCase {
        int Squares;
        int Pictures;
        int ZeroKeyPictures;
        std::int16_t Result;
    };
    const std::vector<InitializeCase> cases = {
        {9, 90, 1, VantuKey::True},  {10, 90, 1, VantuKey::False}, {8, 90, 1, VantuKey::False},
        {9, 89, 1, VantuKey::False}, {9, 91, 1, VantuKey::False},  {0, 0, 0, VantuKey::False},
        // Only the first "0" key picture counts; without one there is none to take.
        {9, 90, 2, VantuKey::True},  {9, 90, 0, VantuKey::False},
    };
    // Fills the list up to ten with a real box, so the refusal comes from the count and not from a
    // null pointer.
    const auto extraSquare = MakeBox(150, 150);
    for (const InitializeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Squares << " squares, " << c.Pictures << " pictures, "
                                        << c.ZeroKeyPictures << " zero key pictures");
        std::vector<platform::PictureBox*> squarePointers = SquarePointers();
        // Cuts the list when the case asks for fewer squares and pads it when it asks for more.
        // The same is done for the pictures below.
        squarePointers.resize(static_cast<std::size_t>(c.Squares), extraSquare.get());
        std::vector<platform::Picture> pictures = keypadPictures;
        pictures.resize(static_cast<std::size_t>(c.Pictures), PictureOfEntry(99));
        std::vector<platform::Picture> zeroKey = zeroKeyPicture;
        zeroKey.resize(static_cast<std::size_t>(c.ZeroKeyPictures), PictureOfEntry(99));
        for (const auto& square : squares) {
            // Removes what the engine of the previous case painted, or a refused case would still
            // find a picture on square 4.
            square->SetPicture({});
        }

        VantuKey fresh;
        EXPECT_EQ(fresh.Initialize(squarePointers, zeroKey, pictures), c.Result);
        const bool isTaken = c.Result == VantuKey::True;
        // The table is there only after an accepted call, so a refused engine finds empty lists.
        EXPECT_EQ(fresh.GetVantuLstByRoot(u"000").empty(), !isTaken);
        EXPECT_EQ(fresh.GetVantuLstByRoot(u"10").empty(), !isTaken);
        // Refused squares are not the engine's to paint.
        fresh.Reset();
        // Reset paints the group pictures, entry 4 on square 4, if the squares were taken.
        EXPECT_EQ(PictureOn(*squares[4]), isTaken ? 4 : NoPicture);
    }
}

// A new engine has page 0, not the -1 that Reset leaves, and Initialize doesn't change that. A
// caller who wants the idle state has to call Reset.
TEST_F(VantuKeyInitializeTest, NewEngineHoldsStateZeroPageZeroAndAnEmptyKeyCode)
{
    VantuKey fresh;
    EXPECT_EQ(fresh.State(), 0);
    EXPECT_EQ(fresh.ResultPageNum(), 0);
    EXPECT_EQ(fresh.VantuString(), u"");
    ASSERT_EQ(fresh.Initialize(SquarePointers(), zeroKeyPicture, keypadPictures), VantuKey::True);
    EXPECT_EQ(fresh.State(), 0);
    EXPECT_EQ(fresh.ResultPageNum(), 0);
    EXPECT_EQ(fresh.VantuString(), u"");
}

// The state machine runs without a table: 0 still opens the punctuation list, which is empty, so
// key 1 is a miss and keeps the state. The advice for ！ is "." because the shown list doesn't hold
// it.
TEST_F(VantuKeyInitializeTest, KeysBeforeInitializeFindEmptyListsAndPaintNothing)
{
    VantuKey fresh;
    fresh.Reset();
    EXPECT_EQ(fresh.KeyPress(0), u"");
    EXPECT_EQ(fresh.State(), VantuKey::StatePunctuationShown);
    EXPECT_EQ(fresh.VantuString(), u"000");
    EXPECT_EQ(fresh.KeyPress(1), u"");
    EXPECT_EQ(fresh.State(), VantuKey::StatePunctuationShown);
    EXPECT_EQ(fresh.GetKeyToPress(u"！", VantuKey::True), u".");
}

TEST_F(VantuKeyInitializeTest, EveryEngineHasATableOfItsOwn)
{
    VantuKey first;
    ASSERT_EQ(first.Initialize(SquarePointers(), zeroKeyPicture, keypadPictures), VantuKey::True);
    // Created after the first engine was filled, so a table shared between engines would show up
    // here. The first must still have its own afterwards.
    VantuKey second;
    EXPECT_EQ(second.GetVantuLstByRoot(u"000"), u"");
    EXPECT_EQ(first.GetVantuLstByRoot(u"000"), u"！：；。，、—？÷");
}
