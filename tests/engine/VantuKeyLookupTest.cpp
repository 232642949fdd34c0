/*
 * Types keys into the engine, then checks which key it advises next, which list stands under a key
 * code, which key code a character has and which pictures the three hint boxes show. Many
 * expectations are worked out from the engine's own lists, while literal cases pin down known
 * characters. The engine remembers the typed keys and the page between calls, so loops over
 * several key sequences call Reset before the next one. Searches for a fitting character also
 * assert that they found one, since a search without a hit would pass without having checked
 * anything.
 */
#include "KeypadFixture.h"

#include <optional>
#include <string>
#include <vector>

using engine::VantuKey;

namespace {

// After a group key the two flags can give different answers, as 華 after "1" shows, so a check
// that must hold for both loops over this array.
constexpr std::int16_t Flags[] = {VantuKey::True, VantuKey::False};

// Nine marks, exactly one page, in key order: key 1 gives ！ and key 9 gives ÷. Turning with "0"
// therefore comes back to page 0.
const std::u16string Punctuation = u"！：；。，、—？÷";
// 54 surnames, six full pages of nine. The position decides page and key: 蘇 is the tenth, index 9,
// so it is on page 1 (9 / 9) at key 1 (9 % 9 + 1). Pages count from 0.
const std::u16string SurnamesOfGroup1 =
    u"趙李蔣林韓楊曹華柏蘇葛范彭韋苗花袁柳薜郝皮黃蕭戴茅薰杜藍梅蔡樊胡萬支柯莫裘賁杭吉荀惠麴封芮靳松井車蓬甘束葉幸";

class VantuKeyLookupTest : public KeypadFixture {
protected:
    std::u16string KeyToPress(const std::u16string& character, std::int16_t flag)
    {
        return engine.GetKeyToPress(character, flag);
    }
    // The same answer with either flag.
    std::u16string KeyToPress(const std::u16string& character)
    {
        // For characters whose answer can't depend on the flag. A difference is reported, but the
        // answer for True is still returned, so the caller's own comparison goes on. A surname
        // that also stands in another list of the typed group needs the overload with a flag.
        const std::u16string answer = engine.GetKeyToPress(character, VantuKey::True);
        EXPECT_EQ(engine.GetKeyToPress(character, VantuKey::False), answer) << "the flags differ";
        return answer;
    }
    std::u16string ListOf(const std::u16string& keyCode) { return engine.GetVantuLstByRoot(keyCode); }
    bool IsInList(char16_t character, const std::u16string& keyCode)
    {
        return ListOf(keyCode).find(character) != std::u16string::npos;
    }
    // Code(1, 6, 0) is u"160", a two-key list, and Code(1, 1, 8) is u"118", a three-key list. The
    // arguments must be 0 to 9, because they are added to u'0'. Callers cut the result to two
    // digits for a surname list such as u"10" or a whole characteristic such as u"16".
    static std::u16string Code(int g, int c, int s)
    {
        return {static_cast<char16_t>(u'0' + g), static_cast<char16_t>(u'0' + c), static_cast<char16_t>(u'0' + s)};
    }
    static std::u16string Digit(int d) { return std::u16string(1, static_cast<char16_t>(u'0' + d)); }
};

} // namespace

// "." says that no key leads to the character. The empty string gets it even with nothing typed,
// where a character that merely lacks a key code gets an empty answer.
TEST_F(VantuKeyLookupTest, EmptyCharacterLeadsNowhere)
{
    for (const std::string keys : {"", "1", "10", "16", "160", "0"}) {
        SCOPED_TRACE("keys " + keys);
        engine.Reset();
        Press(keys);
        EXPECT_EQ(KeyToPress(u""), u".");
    }
}

// The tail 李秦 is made of real surnames, 李 in list 10 and 秦 in list 20. An engine that searched for
// the whole string or for a later unit could answer differently than for the bare character.
TEST_F(VantuKeyLookupTest, OnlyTheFirstCodeUnitOfTheCharacterCounts)
{
    for (const std::string keys : {"", "1", "10", "100", "11", "0"}) {
        SCOPED_TRACE("keys " + keys);
        engine.Reset();
        Press(keys);
        for (const std::u16string character : {u"趙", u"華", u"蘇", u"！", u"奚"}) {
            for (const std::int16_t flag : Flags) {
                EXPECT_EQ(KeyToPress(character + u"李秦", flag), KeyToPress(character, flag));
            }
        }
    }
}

TEST_F(VantuKeyLookupTest, NothingTypedAnswersTheFirstDigitOfTheKeyCode)
{
    EXPECT_EQ(KeyToPress(u"華"), u"1");
    // Punctuation and the characters that stand only in surname lists have no key code.
    for (const char16_t mark : Punctuation) {
        EXPECT_EQ(KeyToPress(std::u16string(1, mark)), u"") << static_cast<int>(mark);
        EXPECT_EQ(engine.GetVantuStrByChr(std::u16string(1, mark)), u"");
    }
    // These two stand in the surname lists of groups 9 and 3, but surname lists take no part in
    // the search for a key code.
    for (const std::u16string surnameOnly : {u"奚", u"鬫"}) {
        EXPECT_EQ(KeyToPress(surnameOnly), u"");
        EXPECT_EQ(engine.GetVantuStrByChr(surnameOnly), u"");
    }
    // The same after a chosen character.
    Press("101");
    // "101" chose 趙, which empties the key code. The answer must start over at the first digit,
    // although the old page is still drawn.
    EXPECT_EQ(KeyToPress(u"華"), u"1");
    EXPECT_EQ(KeyToPress(u"奚"), u"");
}

TEST_F(VantuKeyLookupTest, GroupTypedAnswersTheSurnameKeyFirstOrLast)
{
    // The surname list only: "0" either way; none of the group's lists: "." either way.
    Press("9");
    EXPECT_EQ(KeyToPress(u"奚"), u"0");
    engine.Reset();
    Press("3");
    EXPECT_EQ(KeyToPress(u"鬫"), u"0");
    EXPECT_EQ(KeyToPress(u"奚"), u".");
    engine.Reset();
    Press("1");
    EXPECT_EQ(KeyToPress(u"鬫"), u".");
    // 華 stands in surname list 10 and also under characteristic 1 of group 1, so here the flag
    // decides between the two ways to it.
    EXPECT_EQ(KeyToPress(u"華", VantuKey::True), u"0");
    EXPECT_EQ(KeyToPress(u"華", VantuKey::False), u"1");

    // A surname that stands under one of its group's characteristics too: True answers "0",
    // False the characteristic of the first list that holds it.
    bool isFound = false;
    for (int g = 1; g <= 9; ++g) {
        for (const char16_t surname : ListOf(Code(g, 0, 0).substr(0, 2))) {
            // Stays empty until the first hit and then ends both searches, so it keeps the lowest
            // characteristic of the pass that succeeded.
            std::optional<int> characteristic;
            // All nine two-key lists come before any three-key list. A surname in both 118 and 160
            // would give 6 here, not 1.
            for (int c = 1; c <= 9 && !characteristic; ++c) {
                if (IsInList(surname, Code(g, c, 0))) {
                    characteristic = c;
                }
            }
            // A two-digit code covers the two-key list and its nine three-key lists. The first
            // pass found nothing in the two-key lists, so a hit here comes from a three-key list.
            for (int c = 1; c <= 9 && !characteristic; ++c) {
                if (ListOf(Code(g, c, 0).substr(0, 2)).find(surname) != std::u16string::npos) {
                    characteristic = c;
                }
            }
            // Without another list in the group the flag has nothing to choose between, as with 奚
            // after "9".
            if (!characteristic) {
                continue;
            }
            isFound = true;
            SCOPED_TRACE(testing::Message() << "group " << g << ", surname " << static_cast<int>(surname));
            engine.Reset();
            engine.KeyPress(static_cast<std::int16_t>(g));
            const std::u16string character(1, surname);
            EXPECT_EQ(KeyToPress(character, VantuKey::True), u"0");
            EXPECT_EQ(KeyToPress(character, VantuKey::False), Digit(*characteristic));
        }
    }
    EXPECT_TRUE(isFound) << "no surname stands in another list of its group";
}

TEST_F(VantuKeyLookupTest, ShownListAnswersTheKeyTheTurnOrNothingByPage)
{
    struct ShownCase {
        std::string Keys;
        std::u16string Character;
        // A digit from 1 to 9 chooses the character on the page shown, "0" turns towards a later
        // page, and "." means that the character is on an earlier page or not in the list.
        std::u16string Key;
    };
    // The keys after the list's own code are page turns: "1000000" is list 10 and five turns, so
    // page 5, where 幸 (index 53) is on key 53 % 9 + 1 = 9. The twin ideographs are written as
    // escapes because Unicode normalisation turns U+FA0C into U+5140 and U+FA0D into U+55C0. They
    // must be compared by code unit, or the answer would name the wrong page or key.
    const std::vector<ShownCase> cases = {
        {"10", u"韓", u"5"},      // candidate 5
        {"10", u"蘇", u"0"},      // candidate 10, on page 1
        {"10", u"幸", u"0"},      // candidate 54, on page 5
        {"100", u"韓", u"."},     // an earlier page
        {"100", u"范", u"3"},     // candidate 12
        {"100", u"幸", u"0"},
        {"1000000", u"幸", u"9"}, // the last candidate of a six-page list
        {"1000000", u"靳", u"1"},
        {"10", u"秦", u"."},      // in another group's surname list
        {"160", u"煮", u"5"},
        {"160", u"耇", u"0"},
        {"1600", u"耇", u"1"},
        {"1600", u"煮", u"."},
        {"165", u"都", u"1"},
        {"165", u"者", u"."},
        {"118", u"蘋", u"3"},
        {"0", u"÷", u"9"},
        {"0", u"！", u"1"},
        {"00", u"—", u"7"},
        {"0", u"趙", u"."},
        // Both places of a doubled character are on one page: the first counts.
        {"790", u"三", u"1"},
        // Twin ideographs are different characters.
        {"770", u"\u5140", u"0"},
        {"7700000", u"\u5140", u"2"},
        {"7700000", u"\uFA0C", u"8"},
        {"1930", u"\uFA0D", u"0"},
        {"193000", u"\uFA0D", u"3"},
        {"19300000", u"\u55C0", u"6"},
        {"290", u"趙", u"."},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE("keys " + c.Keys);
        engine.Reset();
        Press(c.Keys);
        EXPECT_EQ(KeyToPress(c.Character), c.Key);
    }
}

// Asks for every candidate of a list on every page of it, so earlier, current and later pages are
// all covered.
TEST_F(VantuKeyLookupTest, KeyOfAShownCharacterIsTheFirstKeyThatShowsIt)
{
    for (const std::string keys : {"10", "40", "90", "20", "160", "118", "790", "675", "989", "0"}) {
        SCOPED_TRACE("keys " + keys);
        engine.Reset();
        Press(keys);
        const std::u16string list = ListOf(engine.VantuString());
        // Rounds up: 54 candidates give 62 / 9 = 6 pages and 10 give 18 / 9 = 2.
        const int pages = (static_cast<int>(list.size()) + 8) / 9;
        for (int page = 0; page < pages; ++page) {
            ASSERT_EQ(engine.ResultPageNum(), page);
            for (std::size_t at = 0; at < list.size(); ++at) {
                const std::u16string character = list.substr(at, 1);
                // Taken from the first place of the character, not from at. In list 790 三 stands
                // at index 0 and 8, and both count as index 0.
                const int firstPage = static_cast<int>(list.find(character[0])) / 9;
                // The empty string is a marker for "on this page", where the answer is a digit
                // that is checked against the drawn squares below.
                const std::u16string expected = firstPage > page ? u"0" : firstPage < page ? u"." : u"";
                if (!expected.empty()) {
                    EXPECT_EQ(KeyToPress(character), expected) << "candidate " << at + 1 << " on page " << page;
                    continue;
                }
                const std::u16string key = KeyToPress(character);
                // Must stop the test on failure, because key[0] is read next.
                ASSERT_EQ(key.size(), 1u);
                EXPECT_EQ(TextOnKey(key[0] - u'0'), character) << "candidate " << at + 1 << " on page " << page;
                // A doubled character is drawn on two keys, so matching the drawn text isn't
                // enough: no lower key may show it.
                for (int lower = 1; lower < key[0] - u'0'; ++lower) {
                    EXPECT_NE(TextOnKey(lower), character) << "an earlier key shows it too";
                }
            }
            // Turns to the next page for the next round. After the last page this wraps to page 0,
            // which no longer matters because the loop ends.
            Press("0");
        }
    }
}

TEST_F(VantuKeyLookupTest, MatchAcrossTwoCandidatesIsPassedOver)
{
    // The high byte of one candidate and the low byte of the next make a code unit that the
    // list does not hold as a candidate.
    for (const std::string keys : {"10", "40", "90", "160", "118", "0"}) {
        SCOPED_TRACE("keys " + keys);
        engine.Reset();
        Press(keys);
        const std::u16string list = ListOf(engine.VantuString());
        for (std::size_t at = 0; at + 1 < list.size(); ++at) {
            // In little-endian memory ！： is 01 FF 1A FF. Reading two bytes from offset 1 gives FF
            // 1A, the code unit 0x1AFF, which is what this expression builds from 0xFF01 and
            // 0xFF1A. A search by bytes would find it there, a search by code units doesn't.
            const char16_t straddling = static_cast<char16_t>(list[at] >> 8 | (list[at + 1] & 0xFF) << 8);
            // By chance the combined unit can be a real candidate of the list, and then "." would
            // be the wrong expectation.
            if (list.find(straddling) != std::u16string::npos) {
                continue;
            }
            EXPECT_EQ(KeyToPress(std::u16string(1, straddling)), u".") << "candidates " << at + 1 << " and " << at + 2;
        }
    }
}

TEST_F(VantuKeyLookupTest, CharacteristicTypedAnswersZeroForTheTwoKeyListElseTheThirdKey)
{
    Press("16");
    EXPECT_EQ(KeyToPress(u"耇"), u"0");
    // The two-key list has priority over the third key, so the expected answer depends on whether
    // list 160 holds 都 as well as list 165.
    EXPECT_EQ(KeyToPress(u"都"), engine.GetVantuLstByRoot(u"160").find(u'都') == std::u16string::npos ? u"5" : u"0");
    EXPECT_EQ(KeyToPress(u"奚"), u".");
    engine.Reset();
    Press("98");
    // The lists of the typed characteristic count, not the character's own key code: 華 has a code
    // that starts with 1, yet after "98" the answer is the third key 2.
    EXPECT_EQ(KeyToPress(u"華"), u"2");
    engine.Reset();
    Press("56");
    EXPECT_EQ(KeyToPress(u"乜"), u"0");
    EXPECT_EQ(KeyToPress(u"華"), u".");
}

TEST_F(VantuKeyLookupTest, KeyCodeComesFromTheFirstTwoKeyListBeforeAnyThreeKeyList)
{
    EXPECT_EQ(engine.GetVantuStrByChr(u""), u"");

    // A character of a two-key list that a three-key list of a lower group holds too.
    bool isFound = false;
    // Starts at 2 because a lower group must exist. The search ends at the first character that
    // fits.
    for (int g = 2; g <= 9 && !isFound; ++g) {
        for (int c = 1; c <= 9 && !isFound; ++c) {
            for (const char16_t character : ListOf(Code(g, c, 0))) {
                std::optional<std::u16string> firstTwoKeyCode;
                bool isInLowerThreeKeyList = false;
                for (int g2 = 1; g2 <= 9; ++g2) {
                    for (int c2 = 1; c2 <= 9; ++c2) {
                        // Remembers the first two-key list in key code order, which may belong to
                        // a lower group than g. It is set by the time it is read below, since list
                        // g c 0 itself holds the character.
                        if (!firstTwoKeyCode && IsInList(character, Code(g2, c2, 0))) {
                            firstTwoKeyCode = Code(g2, c2, 0);
                        }
                        // The condition g2 < g limits the three-key lists to lower groups. For a
                        // character in 210 and 118 the expected code is 210, although 118 would
                        // come first in plain numeric order.
                        for (int s2 = 1; s2 <= 9 && g2 < g; ++s2) {
                            isInLowerThreeKeyList = isInLowerThreeKeyList || IsInList(character, Code(g2, c2, s2));
                        }
                    }
                }
                if (!isInLowerThreeKeyList) {
                    continue;
                }
                isFound = true;
                EXPECT_EQ(engine.GetVantuStrByChr(std::u16string(1, character)), *firstTwoKeyCode);
                // Leaves the innermost loop only. The two outer loops end through isFound in their
                // conditions.
                break;
            }
        }
    }
    EXPECT_TRUE(isFound) << "no character of a two-key list stands in a three-key list of a lower group";
}

TEST_F(VantuKeyLookupTest, KeyCodeIsTheFirstListInOrderThatHoldsTheCharacter)
{
    // The full search order: 81 two-key codes from 110 to 990, then 729 three-key codes from 111
    // to 999.
    std::vector<std::u16string> order;
    for (int g = 1; g <= 9; ++g) {
        for (int c = 1; c <= 9; ++c) {
            order.push_back(Code(g, c, 0));
        }
    }
    for (int g = 1; g <= 9; ++g) {
        for (int c = 1; c <= 9; ++c) {
            for (int s = 1; s <= 9; ++s) {
                order.push_back(Code(g, c, s));
            }
        }
    }
    // Runs parallel to order, so lists[i] is the list under order[i]. Reading the lists once
    // spares 810 lookups for every character.
    std::vector<std::u16string> lists;
    for (const std::u16string& code : order) {
        lists.push_back(ListOf(code));
    }
    for (int g = 1; g <= 9; ++g) {
        for (const char16_t character : ListOf(Digit(g))) {
            // Stays empty for a character that stands in surname lists alone, which is also what
            // the engine must return for it.
            std::u16string expected;
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (lists[i].find(character) != std::u16string::npos) {
                    expected = order[i];
                    break;
                }
            }
            EXPECT_EQ(engine.GetVantuStrByChr(std::u16string(1, character)), expected) << static_cast<int>(character);
        }
    }
}

// Digits after the third are ignored, so 1234 gives list 123. The punctuation list needs all three
// zeros: "0" and "00" give nothing, even though a single key press of 0 shows that list.
TEST_F(VantuKeyLookupTest, ListsUnderAKeyCode)
{
    EXPECT_EQ(ListOf(u""), u"");
    EXPECT_EQ(ListOf(u"000"), Punctuation);
    EXPECT_EQ(ListOf(u"0009"), Punctuation);
    EXPECT_EQ(ListOf(u"1234"), ListOf(u"123"));
    EXPECT_EQ(ListOf(u"10"), SurnamesOfGroup1);
    EXPECT_EQ(ListOf(u"160"), u"者老考孝煮耆耄翥耋耇");
    EXPECT_EQ(ListOf(u"165"), u"都");
    EXPECT_EQ(ListOf(u"56"), u"也飛乙虱蝨乜丮發");
    EXPECT_EQ(ListOf(u"118").substr(0, 4), u"蕭菲蘋芷");
    for (const std::u16string empty : {u"290", u"410", u"420", u"540", u"561", u"565", u"569"}) {
        EXPECT_EQ(ListOf(empty), u"");
    }
    // No key code: nothing.
    for (const std::u16string notAKeyCode : {u"0", u"00", u"01", u"001", u"050", u"100", u"105", u"1a", u"x", u"１"}) {
        EXPECT_EQ(ListOf(notAKeyCode), u"") << std::string(notAKeyCode.begin(), notAKeyCode.end());
    }

    for (int g = 1; g <= 9; ++g) {
        SCOPED_TRACE(g);
        // A group's list starts with its surnames, then come all its two-key lists and last all
        // its three-key lists. For group 1 that is 10, then 110 to 190, then 111 to 199.
        std::u16string group = ListOf(Code(g, 0, 0).substr(0, 2));
        for (int c = 1; c <= 9; ++c) {
            // Under a characteristic the two-key list comes first, followed by its three-key
            // lists: 16 is 160, then 161 to 169.
            std::u16string pair = ListOf(Code(g, c, 0));
            for (int s = 1; s <= 9; ++s) {
                pair += ListOf(Code(g, c, s));
            }
            EXPECT_EQ(ListOf(Code(g, c, 0).substr(0, 2)), pair) << c;
        }
        // Two separate loops, because joining the lists of 11, 12 and so on would mix two-key and
        // three-key lists in the wrong order.
        for (int c = 1; c <= 9; ++c) {
            group += ListOf(Code(g, c, 0));
        }
        for (int c = 1; c <= 9; ++c) {
            for (int s = 1; s <= 9; ++s) {
                group += ListOf(Code(g, c, s));
            }
        }
        EXPECT_EQ(ListOf(Digit(g)), group);
    }
}

TEST_F(VantuKeyLookupTest, ListUnderAKeyCodeIsTheListThatKeyPressShows)
{
    for (const std::string keys : {"000", "10", "50", "160", "790", "118", "989", "675"}) {
        SCOPED_TRACE(keys);
        engine.Reset();
        // One press of 0 already sets the key code 000. The other sequences are typed as they are
        // written.
        Press(keys.substr(0, keys == "000" ? 1 : keys.size()));
        const std::u16string list = ListOf(engine.VantuString());
        ASSERT_EQ(engine.VantuString(), std::u16string(keys.begin(), keys.end()));
        ASSERT_FALSE(list.empty());
        std::u16string shown;
        for (std::size_t page = 0; page * 9 < list.size(); ++page) {
            for (int key = 1; key <= 9; ++key) {
                // Keys past the end of the last page are blank and add nothing, so the joined text
                // has exactly the length of the list.
                shown += TextOnKey(key);
            }
            Press("0");
        }
        EXPECT_EQ(shown, list);
    }
}

// Takes character codes, not digits: 49 to 57 are '1' to '9', so '1' (49) and '7' (55) change
// places. The middle row, '0' and codes that are no digits come back unchanged.
TEST_F(VantuKeyLookupTest, MirrorKeypadSwapsTheTopAndBottomRows)
{
    const std::vector<std::pair<std::int16_t, std::int16_t>> cases = {
        {49, 55}, {50, 56}, {51, 57}, {52, 52}, {53, 53}, {54, 54}, {55, 49},
        {56, 50}, {57, 51}, {48, 48}, {46, 46}, {58, 58}, {43, 43}, {0, 0}, {-1, -1},
    };
    for (const auto& [keyAscii, mirrored] : cases) {
        EXPECT_EQ(engine.MirrorKeypad(keyAscii), mirrored) << keyAscii;
    }
    // Applying the swap twice must give the first value back, also for negative values and codes
    // beyond the digits.
    for (int keyAscii = -300; keyAscii <= 300; ++keyAscii) {
        const auto value = static_cast<std::int16_t>(keyAscii);
        EXPECT_EQ(engine.MirrorKeypad(engine.MirrorKeypad(value)), value);
    }
    for (int digit = 1; digit <= 9; ++digit) {
        // The mirrored code less '1' is the index of the square: 7 becomes 49 and so square 0, 1
        // becomes 55 and so square 6.
        EXPECT_EQ(engine.MirrorKeypad(static_cast<std::int16_t>(48 + digit)) - 49, SquareOfKey(digit)) << digit;
    }
}

namespace {

// Adds three boxes for the group, the characteristic and the last key, in that order. They start
// hidden, so a test can tell that ShowHint made them visible.
class VantuKeyHintTest : public VantuKeyLookupTest {
protected:
    VantuKeyHintTest()
    {
        for (int i = 0; i < 3; ++i) {
            hints.push_back(MakeBox(10 + 40 * i, 150));
            hints.back()->SetVisible(false);
        }
    }
    void ShowHint(const std::u16string& character) { engine.ShowHint(character, *hints[0], *hints[1], *hints[2]); }
    void HideHint() { engine.HideHint(*hints[0], *hints[1], *hints[2]); }
    std::vector<int> HintPictures() const
    {
        return {PictureOn(*hints[0]), PictureOn(*hints[1]), PictureOn(*hints[2])};
    }
    bool AreHintsVisible() const { return hints[0]->Visible() && hints[1]->Visible() && hints[2]->Visible(); }
    // A character of a list whose key code is that list's.
    std::optional<std::u16string> CharacterWithKeyCode(bool isThreeKey)
    {
        for (int g = 1; g <= 9; ++g) {
            for (const char16_t character : ListOf(Digit(g))) {
                const std::u16string code = engine.GetVantuStrByChr(std::u16string(1, character));
                // A third digit of 0 marks a two-key code. Surnames without a code are passed
                // over, which also keeps code[2] from being read in an empty string.
                if (!code.empty() && (code[2] != u'0') == isThreeKey) {
                    return std::u16string(1, character);
                }
            }
        }
        return std::nullopt;
    }

    std::vector<std::unique_ptr<platform::PictureBox>> hints;
};

} // namespace

TEST_F(VantuKeyHintTest, KeyCodeShowsGroupCharacteristicAndZeroKeyOrThirdKeyPictures)
{
    struct HintCase {
        std::u16string KeyCode;
        std::vector<int> Pictures;
    };
    // The group picture of key g, group g's picture on the square of key c, then the "0" key
    // picture or the group picture of key s. Keys 7 8 9 are on squares 0 1 2, 4 5 6 on 3 4 5,
    // 1 2 3 on 6 7 8.
    const std::vector<HintCase> cases = {
        {u"160", {6, 15, ZeroKeyEntry}},
        {u"790", {0, 72, ZeroKeyEntry}},
        {u"118", {6, 16, 1}},
        {u"989", {2, 91, 2}},
        {u"165", {6, 15, 4}},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(std::string(c.KeyCode.begin(), c.KeyCode.end()));
        std::optional<std::u16string> character;
        // A character in this list may have an earlier list as its key code, so the search takes
        // one whose code leads back here.
        for (const char16_t candidate : ListOf(c.KeyCode)) {
            if (engine.GetVantuStrByChr(std::u16string(1, candidate)) == c.KeyCode) {
                character = std::u16string(1, candidate);
                break;
            }
        }
        ASSERT_TRUE(character.has_value()) << "no character has this key code";
        // Clears the pictures of the previous case, which could otherwise satisfy the check.
        HideHint();
        ShowHint(*character);
        EXPECT_TRUE(AreHintsVisible());
        EXPECT_EQ(HintPictures(), c.Pictures);
    }
}

TEST_F(VantuKeyHintTest, EachDigitOfTheKeyCodeShowsThePictureOfItsSquare)
{
    for (const bool isThreeKey : {false, true}) {
        const auto character = CharacterWithKeyCode(isThreeKey);
        ASSERT_TRUE(character.has_value());
        const std::u16string code = engine.GetVantuStrByChr(*character);
        SCOPED_TRACE(std::string(code.begin(), code.end()));
        const int g = code[0] - u'0';
        const int c = code[1] - u'0';
        const int s = code[2] - u'0';
        const char16_t mark = u'X';
        // Text left in the box must be gone after ShowHint, so a mark is drawn first.
        platform::TextOutW(hints[2]->Dc(), 0, 0, &mark, 1);
        ShowHint(*character);
        EXPECT_EQ(HintPictures(), (std::vector<int>{SquareOfKey(g), 10 * g + SquareOfKey(c),
                                                    isThreeKey ? SquareOfKey(s) : ZeroKeyEntry}));
        EXPECT_EQ(TextOn(*hints[2]), u"");
    }
}

TEST_F(VantuKeyHintTest, HintIsOnTheScreenAtOnce)
{
    const auto character = CharacterWithKeyCode(false);
    ASSERT_TRUE(character.has_value());
    const std::u16string code = engine.GetVantuStrByChr(*character);
    ShowHint(*character);
    // No event has been handled since: the boxes were redrawn right away.
    const int g = code[0] - u'0';
    const int entries[] = {SquareOfKey(g), 10 * g + SquareOfKey(code[1] - u'0'), ZeroKeyEntry};
    for (int i = 0; i < 3; ++i) {
        // The box's rectangle is relative to the form's client area, so it is moved by that area's
        // origin to give screen pixels.
        const platform::Rect place = hints[i]->PixelRect().Offset(form.ClientRect().Left, form.ClientRect().Top);
        EXPECT_EQ(app.Screen().At(place.Left + 20, place.Top + 20), ColorOfEntry(entries[i])) << "box " << i;
    }
}

// A surname without a key code, a punctuation mark, the empty string and a character outside the
// table all leave the pictures alone.
TEST_F(VantuKeyHintTest, CharacterWithoutKeyCodeKeepsThePicturesButShowsTheBoxes)
{
    ShowHint(u"華");
    HideHint();
    hints[0]->SetPicture(PictureOfEntry(31));
    for (const std::u16string character : {u"奚", u"÷", u"", u"A"}) {
        SCOPED_TRACE(std::string(character.begin(), character.end()));
        for (const auto& hint : hints) {
            // Hides the boxes directly, because HideHint would also remove picture 31, which has
            // to survive.
            hint->SetVisible(false);
        }
        ShowHint(character);
        EXPECT_TRUE(AreHintsVisible());
        EXPECT_EQ(HintPictures(), (std::vector<int>{31, NoPicture, NoPicture}));
    }
}

TEST_F(VantuKeyHintTest, HideHintHidesClearsAndEmptiesTheBoxes)
{
    ShowHint(u"華");
    const char16_t mark = u'X';
    platform::TextOutW(hints[0]->Dc(), 0, 0, &mark, 1);
    // The second round shows that hiding boxes that are already hidden and empty changes nothing.
    for (int round = 0; round < 2; ++round) {
        HideHint();
        for (const auto& hint : hints) {
            EXPECT_FALSE(hint->Visible());
            EXPECT_EQ(hint->Picture(), nullptr);
        }
        EXPECT_EQ(TextOn(*hints[0]), u"");
        EXPECT_EQ(PictureOn(*hints[0]), NoPicture);
    }
}

// "100" stands on page 1 of a surname list. The hint uses its own boxes, so state, key code, page
// and the drawn squares must all come through.
TEST_F(VantuKeyHintTest, HintsLeaveTheEngineAsItWas)
{
    Press("100");
    ShowHint(u"華");
    HideHint();
    EXPECT_EQ(engine.State(), VantuKey::StateSurnameLaterPage);
    EXPECT_EQ(engine.VantuString(), u"10");
    EXPECT_EQ(engine.ResultPageNum(), 1);
    EXPECT_EQ(TextOnKey(1), u"蘇");
}
