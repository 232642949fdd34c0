/*
 * Checks the conversions between text and numbers, and the test for characters that take two bytes
 * in Big5. The functions are called directly on tables of inputs, without a fixture, so a row can
 * be added without touching the others.
 */
#include "services/DoubleByteCharacters.h"
#include "services/NumericValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(NumericValue, IsTheNumberAtTheStartOfTheText)
{
    // Reading stops at the first character that cannot continue a plain decimal: 1e3 gives 1, as
    // exponents are not read. Full-width digits do not count as digits.
    const struct {
        std::u16string Text;
        double Value;
    } cases[] = {
        {u"180", 180},     {u"  45  ", 45}, {u"20sec", 20}, {u"17.5", 17.5}, {u"17.5.3", 17.5}, {u".5", 0.5},
        {u"-300", -300},   {u"+7", 7},      {u"-.5", -0.5}, {u"12.", 12},    {u"", 0},           {u"long", 0},
        {u"sec20", 0},     {u".", 0},       {u"-", 0},      {u"1e3", 1},     {u"\t9", 9},        {u"６００", 0},
        // Beyond what a double holds: endlessly large, or nothing.
        {u"9" + std::u16string(400, u'9'), HUGE_VAL},  {u"-1" + std::u16string(400, u'0'), -HUGE_VAL},
        {u"0001" + std::u16string(400, u'0') + u".5", HUGE_VAL}, {u"0." + std::u16string(400, u'0') + u"1", 0},
        {u"-0." + std::u16string(400, u'0') + u"1", 0},
    };
    for (const auto& c : cases) {
        // Negative and positive zero compare equal here, so the last row accepts either.
        EXPECT_DOUBLE_EQ(services::NumericValue(c.Text), c.Value) << std::string(c.Text.begin(), c.Text.end());
    }
}

TEST(NumericValue, SinglesAreWrittenAsPlainDecimalsToSevenDigits)
{
    // Rounding to seven digits hides the binary remainder: 22.3f is stored as about 22.299999 and
    // still gives 22.3.
    const struct {
        float Value;
        std::u16string Text;
    } cases[] = {
        {180.0f, u"180"},    {22.5f, u"22.5"},        {17.5f + 5.0f, u"22.5"}, {22.3f, u"22.3"},
        {600.0f, u"600"},    {0.25f, u"0.25"},        {-15.0f, u"-15"},        {1.0f / 3.0f, u"0.3333333"},
        {1.0e9f, u"1000000000"}, {20.00001f, u"20.00001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(services::SingleToText(c.Value), c.Text) << c.Value;
    }
}

TEST(DoubleByteCharacters, AreThoseThatBig5WritesInTwoBytes)
{
    // Neighbouring units can differ, as 0x9FA4 and 0x9FA5 do. The surrogate is cast from a number
    // because C++ does not accept it as an escape.
    const struct {
        char16_t Unit;
        bool IsDoubleByte;
    } cases[] = {
        {u'A', false},     {u'\\', false},    {u'\u00A1', false}, {u'\u00A2', true}, {u'\u00A4', false},
        {u'\u00C9', false}, {u'★', true},     {u'\u3000', true},  {u'一', true},     {u'文', true},
        {u'\u9FA4', true}, {u'\u9FA5', false}, {u'Ｐ', true},      {u'\uFFE3', true}, {u'\uFFE5', false},
        {u'\uFFFF', false}, {static_cast<char16_t>(0xD800), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(services::IsDoubleByteCharacter(c.Unit), c.IsDoubleByte) << std::hex << int(c.Unit);
    }
    EXPECT_FALSE(services::BeginsWithDoubleByteCharacter(u""));
    EXPECT_TRUE(services::BeginsWithDoubleByteCharacter(u"新細明體"));
    // Only the first character decides.
    EXPECT_FALSE(services::BeginsWithDoubleByteCharacter(u"Arial 新細明體"));
}

} // namespace
