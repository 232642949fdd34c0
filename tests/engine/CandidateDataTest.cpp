// Checks the built-in candidate data set as the program compiles it in: the lists that exist, their
// lengths and kinds, the repertoire, the repeats and the rows that are given in full.
#include "engine/CandidateData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::BuiltInCandidateRows;

// The kind isn't stored in the data; KindOf derives it from the shape of the key code.
enum class ListKind { Punctuation, Surname, TwoKey, ThreeKey };

// "000" has to be tested first, or its last 0 would make it a two-key list. Otherwise "10" is a
// surname list, "160" a two-key list and "165" a three-key list. A code that isn't two long must
// have a third character.
ListKind KindOf(std::string_view keyCode) {
    if (keyCode == "000") return ListKind::Punctuation;
    if (keyCode.size() == 2) return ListKind::Surname;
    return keyCode[2] == '0' ? ListKind::TwoKey : ListKind::ThreeKey;
}

std::map<std::string, std::u16string> RowsByKeyCode() {
    std::map<std::string, std::u16string> rows;
    for (const auto& row : BuiltInCandidateRows) {
        // emplace keeps the first row if a key code came twice, so duplicates are looked for in
        // the raw rows and not in this map.
        rows.emplace(std::string(row.KeyCode), std::u16string(row.Candidates));
    }
    return rows;
}

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid. An unknown key code gives the shared empty string, which makes a missing list and
// an empty one look alike here.
const std::u16string& Row(const std::string& keyCode) {
    static const auto rows = RowsByKeyCode();
    static const std::u16string none;
    const auto found = rows.find(keyCode);
    return found == rows.end() ? none : found->second;
}

// Sizes count UTF-16 code units. They equal the number of candidates because the repertoire test
// rules out surrogates.
std::vector<std::size_t> Lengths(ListKind kind) {
    std::vector<std::size_t> lengths;
    for (const auto& row : BuiltInCandidateRows) {
        if (KindOf(row.KeyCode) == kind) lengths.push_back(row.Candidates.size());
    }
    return lengths;
}

// Sorts its own copy, so the caller's order stays. The values must not be empty. With 77 lists it
// takes index 38 of the sorted lengths; with 582 it takes the mean of indexes 290 and 291.
double Median(std::vector<std::size_t> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? static_cast<double>(values[n / 2])
                      : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2.0;
}

std::size_t CountOf(const std::vector<std::size_t>& values, std::size_t value) {
    return static_cast<std::size_t>(std::count(values.begin(), values.end(), value));
}

// The key code that a lookup reports: the first two-key list, then the first three-key list, in
// group, characteristic and third-key order, that holds the character.
std::string KeyCodeOf(char16_t character) {
    // All two-key lists are searched before the first three-key list, and the result relies on the
    // rows being in key code order. Surname and punctuation lists don't count: 華 stands in "10",
    // "117" and "982" and gives "117". A character found in those other lists alone gives the
    // empty string.
    for (const bool twoKey : {true, false}) {
        for (const auto& row : BuiltInCandidateRows) {
            const ListKind kind = KindOf(row.KeyCode);
            if (kind != (twoKey ? ListKind::TwoKey : ListKind::ThreeKey)) continue;
            if (row.Candidates.find(character) != std::u16string_view::npos) {
                return std::string(row.KeyCode);
            }
        }
    }
    return "";
}

// Every list a character stands in, by key code.
std::map<char16_t, std::set<std::string>> ListsOfEachCharacter() {
    std::map<char16_t, std::set<std::string>> lists;
    for (const auto& row : BuiltInCandidateRows) {
        for (const char16_t character : row.Candidates) {
            // The set keeps a key code once, so 三, which stands twice in "790", doesn't count as
            // standing in two lists.
            lists[character].insert(std::string(row.KeyCode));
        }
    }
    return lists;
}

std::set<std::string> ExpectedKeyCodes() {
    // Pairs and the third keys that have no list.
    const std::map<std::string, std::string> missingThirdKeys = {
        {"16", "1234678"}, {"17", "6"},        {"21", "12346789"}, {"22", "12346"},
        {"23", "12346789"}, {"24", "1234579"}, {"26", "4"},        {"27", "13"},
        {"28", "146"},     {"31", "4"},        {"32", "168"},      {"34", "14"},
        {"35", "12345678"}, {"36", "13457"},   {"37", "248"},      {"38", "1345679"},
        {"47", "1247"},    {"51", "36"},       {"52", "2"},        {"56", "123456789"},
        {"57", "36"},      {"58", "346"},      {"64", "123467"},   {"68", "27"},
        {"73", "123468"},  {"75", "23467"},    {"78", "14"},       {"82", "1234567"},
        {"83", "12345678"}, {"84", "1345679"}, {"87", "6"},        {"89", "1234679"},
        {"92", "3467"}};
    // These four pairs have no two-key list, which leaves 81 - 4 = 77. The table above names 147
    // missing third keys, which leaves 729 - 147 = 582 three-key lists.
    const std::set<std::string> emptyTwoKey = {"290", "410", "420", "540"};
    std::set<std::string> codes = {"000"};
    for (char g = '1'; g <= '9'; ++g) {
        codes.insert(std::string{g, '0'});
        for (char c = '1'; c <= '9'; ++c) {
            const std::string pair{g, c};
            if (!emptyTwoKey.contains(pair + '0')) codes.insert(pair + '0');
            const auto missing = missingThirdKeys.find(pair);
            for (char s = '1'; s <= '9'; ++s) {
                // A pair that isn't in the table has all nine third keys. "16" lacks 1234678 and
                // so keeps "165" and "169"; "56" lacks all nine and keeps just "560".
                if (missing == missingThirdKeys.end() || missing->second.find(s) == std::string::npos) {
                    codes.insert(pair + s);
                }
            }
        }
    }
    return codes;
}

TEST(CandidateData, HoldsExactlyTheListsThatExistInKeyCodeOrder) {
    std::vector<std::string> codes;
    for (const auto& row : BuiltInCandidateRows) codes.emplace_back(row.KeyCode);
    // The order is that of strings, so "10" comes before "110" and each surname list heads its
    // group. is_sorted accepts equal neighbours, hence the separate check for duplicates.
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    const std::set<std::string> distinct(codes.begin(), codes.end());
    EXPECT_EQ(distinct.size(), codes.size()) << "a key code appears twice";
    EXPECT_EQ(distinct, ExpectedKeyCodes());
    for (const char* empty : {"290", "410", "420", "540", "561", "565", "569", "161", "831"}) {
        EXPECT_TRUE(Row(empty).empty()) << empty;
    }
}

TEST(CandidateData, ListLengthsPerKind) {
    // full counts the lists of 54 candidates, which is six pages of nine; single counts those with
    // one candidate.
    struct Expected {
        ListKind kind;
        std::size_t lists, candidates, shortest, longest, full, single;
    };
    const Expected table[] = {
        {ListKind::Punctuation, 1, 9, 9, 9, 0, 0},
        {ListKind::Surname, 9, 310, 19, 54, 3, 0},
        {ListKind::TwoKey, 77, 1782, 1, 54, 13, 3},
        {ListKind::ThreeKey, 582, 10399, 1, 54, 55, 63},
    };
    std::size_t total = 0;
    for (const auto& expected : table) {
        const auto lengths = Lengths(expected.kind);
        // Adds the number of the kind to each failure message from this turn of the loop.
        SCOPED_TRACE(static_cast<int>(expected.kind));
        EXPECT_EQ(lengths.size(), expected.lists);
        std::size_t sum = 0;
        for (const auto n : lengths) sum += n;
        total += sum;
        EXPECT_EQ(sum, expected.candidates);
        EXPECT_EQ(*std::min_element(lengths.begin(), lengths.end()), expected.shortest);
        EXPECT_EQ(*std::max_element(lengths.begin(), lengths.end()), expected.longest);
        EXPECT_EQ(CountOf(lengths, 54), expected.full);
        EXPECT_EQ(CountOf(lengths, 1), expected.single);
    }
    EXPECT_EQ(total, 12500u);
    EXPECT_EQ(Median(Lengths(ListKind::TwoKey)), 14.0);
    EXPECT_EQ(Median(Lengths(ListKind::ThreeKey)), 12.0);

    std::size_t onePage = 0;
    // Rounds up to pages of nine: 9 candidates give 17 / 9 = 1, 10 give 18 / 9 = 2. An empty list
    // would give 0 and not be counted.
    for (const auto& row : BuiltInCandidateRows) onePage += (row.Candidates.size() + 8) / 9 == 1;
    EXPECT_EQ(onePage, 286u);
}

TEST(CandidateData, RepertoireIsBig5InSingleCodeUnits) {
    std::ifstream levels(DRAVIK_SOURCE_DIR "/tests/fixtures/candidates/big5-levels.txt");
    ASSERT_TRUE(levels) << "Big5 fixture missing";
    std::map<char16_t, int> levelOf;
    std::string big5, unicode;
    while (levels >> big5 >> unicode) {
        const auto code = std::stoul(big5, nullptr, 16);
        // The second level of Big5 starts at 0xC940. The map is keyed by the Unicode value, so the
        // size check below would also notice two Big5 codes that share one.
        levelOf[static_cast<char16_t>(std::stoul(unicode, nullptr, 16))] = code < 0xC940 ? 1 : 2;
    }
    ASSERT_EQ(levelOf.size(), 5401u + 7652u);

    std::set<char16_t> distinct;
    for (const auto& row : BuiltInCandidateRows) {
        for (const char16_t unit : row.Candidates) {
            // Each candidate must be a single code unit, because candidate n is read as element n
            // - 1 of its row.
            EXPECT_FALSE(unit >= 0xD800 && unit <= 0xDFFF) << "surrogate in " << row.KeyCode;
            EXPECT_NE(unit, u'\0');
            distinct.insert(unit);
        }
    }
    // The three counts below must add up to this: 5284 + 6053 + 9 = 11346.
    EXPECT_EQ(distinct.size(), 11346u);
    std::size_t level1 = 0, level2 = 0, other = 0;
    for (const char16_t unit : distinct) {
        const auto found = levelOf.find(unit);
        if (found == levelOf.end()) {
            ++other;
        } else {
            (found->second == 1 ? level1 : level2)++;
        }
    }
    EXPECT_EQ(level1, 5284u);
    EXPECT_EQ(level2, 6053u);
    EXPECT_EQ(other, 9u) << "only the punctuation marks lie outside the two levels";
}

TEST(CandidateData, RowsGivenInFull) {
    EXPECT_EQ(Row("000"), u"！：；。，、—？÷");
    // The escape pins the exact code point of the ninth mark, whatever a similar-looking sign in
    // the literal above might be.
    EXPECT_EQ(Row("000")[8], u'\u00F7');
    const std::pair<const char*, std::u16string_view> surnames[] = {
        {"10", u"趙李蔣林韓楊曹華柏蘇葛范彭韋苗花袁柳薜郝皮黃蕭戴茅薰杜藍梅蔡樊胡萬支柯莫裘賁杭吉荀惠麴封芮靳松井車蓬甘束葉幸"},
        {"20", u"秦尤戚賀姚狄成盛郁左右郗戎武咸姬桑郟戈"},
        {"30", u"周馬鳳酆岑滕尹閔駱崔山聞閻匡闕歐殳鬫豐關"},
        {"40", u"馮褚沈許施姜謝竇章潘郎方唐廉湯安卞齊康湛汪祁計談宋龐祝梁席麻江童顏郭高凌應宗宣洪諸龔滑榮羊於家汲糜富宓官甯袓"},
        {"50", u"孫陳張孔陶費樂孟邵臧熊紀阮強刁經繆鄧陸羿弓隗欒司陰胥能翟習終弘隆那乜巢紅"},
        {"60", u"吳呂嚴喻昌羅畢時貝明屈路田單巴暴景鄂屠別晏瞿易暨居國晁母"},
        {"70", u"王雲雷于元平項賈夏霍干丁邢甄邴巫班厲貢酈琚耿鞏聶融万"},
        {"80", u"水史常卜米婁虞盧裴卓黨申冉冀尚農柴步訾"},
        {"90", u"錢鄭衛朱何金魏鄒奚魯俞任鮑倪殷鄔傅伍余顧和穆毛禹伏舒季危鍾徐邱昝管房解包鈕程嵇翁儲段烏焦牧谷侯全仰秋仲伊仇斜"},
    };
    for (const auto& [code, list] : surnames) EXPECT_EQ(Row(code), list) << code;
    EXPECT_EQ(Row("160"), u"者老考孝煮耆耄翥耋耇");
    EXPECT_EQ(Row("560"), u"也飛乙虱蝨乜丮發");
    EXPECT_EQ(Row("790"), u"三五王弄玉吾噩玊三");
    EXPECT_EQ(Row("165"), u"都");
    // For this list, only the length and the first four candidates are pinned.
    EXPECT_EQ(Row("118").size(), 30u);
    EXPECT_EQ(Row("118").substr(0, 4), u"蕭菲蘋芷");
}

TEST(CandidateData, CompatibilityTwinsStandApart) {
    struct Place {
        const char* keyCode;
        std::size_t candidate;  // from 1
        char16_t character;
    };
    // U+FA0C and U+FA0D are the compatibility forms of U+5140 and U+55C0. Normalising the text
    // would turn each into its twin, so both are given as escapes and checked at their own places.
    const Place places[] = {{"770", 38, u'\u5140'}, {"770", 44, u'\uFA0C'},
                            {"193", 30, u'\uFA0D'}, {"193", 51, u'\u55C0'}};
    for (const auto& place : places) {
        const auto& row = Row(place.keyCode);
        // Stops the test before a short row could be read past its end.
        ASSERT_GE(row.size(), place.candidate) << place.keyCode;
        EXPECT_EQ(row[place.candidate - 1], place.character) << place.keyCode << " " << place.candidate;
        EXPECT_EQ(std::count(row.begin(), row.end(), place.character), 1);
    }
}

TEST(CandidateData, RepeatsInsideAList) {
    struct Repeat {
        const char* keyCode;
        char16_t character;
        std::size_t first, second;  // candidate numbers from 1
    };
    const Repeat expected[] = {{"675", u'嗎', 1, 10}, {"790", u'三', 1, 9}, {"989", u'從', 6, 10}};
    std::vector<std::string> listsWithRepeats;
    for (const auto& row : BuiltInCandidateRows) {
        const std::set<char16_t> distinct(row.Candidates.begin(), row.Candidates.end());
        if (distinct.size() != row.Candidates.size()) listsWithRepeats.emplace_back(row.KeyCode);
        // Allows at most one repeat: "790" has 9 candidates and 8 distinct ones, and 8 + 1 still
        // reaches 9.
        EXPECT_GE(distinct.size() + 1, row.Candidates.size()) << "more than one repeat in " << row.KeyCode;
    }
    EXPECT_EQ(listsWithRepeats, (std::vector<std::string>{"675", "790", "989"}));
    for (const auto& repeat : expected) {
        const auto& row = Row(repeat.keyCode);
        EXPECT_EQ(row[repeat.first - 1], repeat.character) << repeat.keyCode;
        EXPECT_EQ(row[repeat.second - 1], repeat.character) << repeat.keyCode;
    }
}

TEST(CandidateData, RepeatsAcrossLists) {
    const auto lists = ListsOfEachCharacter();
    std::size_t inSeveralLists = 0, withSeveralCodes = 0;
    for (const auto& [character, codes] : lists) {
        // Counts lists of any kind, while withSeveralCodes leaves out surnames and punctuation. A
        // surname that has one key code besides therefore counts here but not there.
        inSeveralLists += codes.size() > 1;
        const auto keyCodes = std::count_if(codes.begin(), codes.end(), [](const std::string& code) {
            const auto kind = KindOf(code);
            return kind == ListKind::TwoKey || kind == ListKind::ThreeKey;
        });
        withSeveralCodes += keyCodes > 1;
    }
    EXPECT_EQ(inSeveralLists, 1065u);
    EXPECT_EQ(withSeveralCodes, 816u);
    EXPECT_EQ(lists.at(u'華'), (std::set<std::string>{"10", "117", "982"}));

    std::size_t surnamesElsewhere = 0;
    for (char g = '1'; g <= '9'; ++g) {
        for (const char16_t surname : Row(std::string{g, '0'})) {
            // KeyCodeOf skips the surname lists, so an empty result means that the character can't
            // be reached by a key code.
            const bool elsewhere = KeyCodeOf(surname) != "";
            surnamesElsewhere += elsewhere;
            if (surname == u'奚' || surname == u'鬫') {
                EXPECT_EQ(lists.at(surname).size(), 1u);
                EXPECT_FALSE(elsewhere);
            }
        }
    }
    // These are the 310 surname candidates less the two named above, which stand in no other list.
    EXPECT_EQ(surnamesElsewhere, 308u);
}

// Characters whose key code a learner can work out from the rule: the group and characteristic
// of the first (left or top) part, then 0 for a whole character or the group of the right-hand part.
TEST(CandidateData, KeyCodesFollowTheRule) {
    struct Case {
        char16_t character;
        const char* keyCode;
        const char* why;
    };
    // 木 is "120", so 村 starts with 12, and its right-hand part 寸 belongs to group 1: "121". The
    // why text is printed when a case fails.
    const Case cases[] = {
        {u'都', "165", "耂 + 阝 (Z group)"},     {u'唱', "676", "口 + 昌 (口 group)"},
        {u'吃', "679", "口 + 乞 (丿 group)"},     {u'信', "984", "亻 + 言 (丶 group)"},
        {u'江', "417", "氵 + 工 (一 group)"},     {u'湖', "411", "氵 + 胡 (十 group)"},
        {u'村', "121", "木 + 寸 (十 group)"},     {u'地', "195", "土 + 也 (Z group)"},
        {u'好', "255", "女 + 子 (Z group)"},      {u'紅', "537", "糸 + 工 (一 group)"},
        {u'明', "613", "日 + 月 (冂 group)"},     {u'情', "431", "忄 + 青 (十 group)"},
        {u'陳', "541", "阝 + 東 (十 group)"},     {u'理', "796", "王 + 里 (口 group)"},
        {u'砂', "748", "石 + 少 (丨 group)"},     {u'的', "999", "白 + 勺 (丿 group)"},
        {u'說', "449", "言 + 兌 (丿 group)"},     {u'這', "454", "辶 + 言 (丶 group)"},
        {u'木', "120", "whole 木"},
        {u'山', "330", "whole 山"},               {u'門', "360", "whole 門"},
        {u'口', "670", "whole 口"},               {u'人', "940", "whole 人"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyCodeOf(c.character), c.keyCode) << c.why;
}

}  // namespace
