/*
 * Checks the text table by index: listed entries must match exactly, the gaps between them must be
 * empty, and a returned string must be independent of the table.
 */
#include "services/TextTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using services::TextTable;

TEST(TextTableTest, EntriesAreExactlyTheProgramsTexts)
{
    struct Entry {
        std::int16_t Index;
        std::u16string Text;
    };
    const Entry entries[] = {
        {1, u"選擇字型特徵"},
        {2, u"符號按零"},
        {3, u"選擇符號特徵"},
        {5, u"選擇字型部首"},
        {6, u"姓氏按零"},
        {7, u"選擇符號"},
        {8, u"下頁按零"},
        {9, u"選擇姓氏"},
        {10, u"下頁按零"},
        {11, u"分體字選右特徵"},
        {12, u"整體字按零"},
        {13, u"選字"},
        {14, u"下頁按零"},
        {15, u"選錯了耶～～～"},
        {16, u"應該選這個嘛～～～"},
        {21, u"床前明月光，疑是地上霜，舉頭望明月，低頭思故鄉。"},
        {31, u"　　　　　　　　　　　　　　　　　　　　"},
        {91, u"*.B5"},
    };
    TextTable table;
    // Collects the listed indices so that the last loop can demand empty text for the rest of 0 to
    // 100. A new text therefore needs a row above.
    std::set<int> listed;
    for (const Entry& e : entries) {
        EXPECT_EQ(table.GetLangStr(e.Index), e.Text) << "entry " << e.Index;
        listed.insert(e.Index);
    }
    EXPECT_EQ(table.GetLangStr(21).size(), 24u);
    // Spaces can't be counted by eye in the row above, so their number and code point are spelled
    // out.
    EXPECT_EQ(table.GetLangStr(31), std::u16string(20, u'\u3000'));
    EXPECT_EQ(table.GetLangStr(15).substr(4), u"\uFF5E\uFF5E\uFF5E");
    for (int i = 0; i <= 100; ++i) {
        if (!listed.contains(i)) {
            EXPECT_EQ(table.GetLangStr(static_cast<std::int16_t>(i)), u"") << "entry " << i;
        }
    }
}

TEST(TextTableTest, EveryCallGivesTheSameTextAndIndicesOutsideGiveNothing)
{
    TextTable table;
    const std::u16string first = table.GetLangStr(4);
    EXPECT_EQ(first, u"");
    EXPECT_EQ(table.GetLangStr(8), u"下頁按零"); // filled on the first call, whatever it asked for
    std::u16string copy = table.GetLangStr(21);
    copy[0] = u'X';
    EXPECT_EQ(table.GetLangStr(21)[0], u'床'); // a copy: changing it leaves the table alone
    // Just below the range, just above it, and the largest value the index type holds.
    for (std::int16_t outside : {std::int16_t{-1}, std::int16_t{101}, std::int16_t{32767}}) {
        EXPECT_EQ(table.GetLangStr(outside), u"");
    }
}
