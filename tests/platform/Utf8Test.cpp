/*
 * Checks the conversions between UTF-16 and UTF-8 against byte sequences written out by hand.
 * Valid text must come through in both directions, with the surrogate-keeping variants giving the
 * same results as the plain ones. Unpaired surrogates and broken bytes go only to the plain
 * functions.
 */
#include "platform/system/Utf8.h"

#include "fixtures/BrokenUtf8.h"

#include <gtest/gtest.h>

TEST(Utf8, ConvertsBothWays)
{
    struct Case {
        std::u16string Utf16;
        std::string Utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"Dravik", "Dravik"},
        {u"遊戲設定", "\xE9\x81\x8A\xE6\x88\xB2\xE8\xA8\xAD\xE5\xAE\x9A"},
        {u"é★", "\xC3\xA9\xE2\x98\x85"},
        {u"\U0002A6A5", "\xF0\xAA\x9A\xA5"},
        // Each side of the lengths' borders: one byte to two, two to three, three to four.
        {u"\u007F", "\x7F"},
        {u"\u0080", "\xC2\x80"},
        {u"\u07FF", "\xDF\xBF"},
        {u"\u0800", "\xE0\xA0\x80"},
        {u"\uFFFF", "\xEF\xBF\xBF"},
        {u"\U00010000", "\xF0\x90\x80\x80"},
        {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ToUtf8(c.Utf16), c.Utf8);
        EXPECT_EQ(platform::FromUtf8(c.Utf8), c.Utf16);
        EXPECT_EQ(platform::ToUtf8KeepingSurrogates(c.Utf16), c.Utf8);
        EXPECT_EQ(platform::FromUtf8KeepingSurrogates(c.Utf8), c.Utf16);
    }
}

TEST(Utf8, UnpairedSurrogatesBecomeReplacementCharacters)
{
    // The literal is split because a hex escape swallows every hex digit after it: "\xBDa" would
    // read as one escape.
    EXPECT_EQ(platform::ToUtf8(std::u16string{char16_t{0xD800}, u'a'}), "\xEF\xBF\xBD" "a");
    EXPECT_EQ(platform::ToUtf8(std::u16string{char16_t{0xDC00}}), "\xEF\xBF\xBD");
    // Low before high forms no pair, so each unit gets its own three-byte U+FFFD.
    EXPECT_EQ(platform::ToUtf8(std::u16string{char16_t{0xDC00}, char16_t{0xD800}}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, BrokenInputBecomesOneReplacementForEachBrokenRun)
{
    for (const fixtures::Utf8Case& c : fixtures::BrokenUtf8Cases()) {
        EXPECT_EQ(platform::FromUtf8(c.Utf8), c.Utf16) << c.Name;
    }
}
