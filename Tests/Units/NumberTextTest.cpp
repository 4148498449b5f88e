/*
 * Checks how numbers become text and are read back in three cultures. Tables pair values with
 * their exact text, and a round trip feeds the output of groupedText() to readNumber(). Reading is
 * lenient about group separators in the whole part, but refuses them after the decimal separator.
 */
#include "Platform/Core/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// The order is group separator, decimal separator, minus sign.
const core::Culture English{",", ".", "-"};
const core::Culture Vietnamese{".", ",", "-"};
const core::Culture French{"\u202F", ",", "-"};

TEST(NumberText, MoneyIsRoundedToSevenDigitsAndThenToTwoDecimals)
{
    // Halves go away from zero in both steps. 12'345'665 has eight digits, so the first step makes
    // it 12,345,670; 12.345F stays 12.345 there and becomes 12.35 in the second. What ends as zero
    // loses its minus sign, as -0.004F does.
    const std::vector<std::pair<float, const char*>> cases{
        {0, "0"},
        {-0.0F, "0"},
        {-0.004F, "0"},
        {0.005F, "0.01"}, // a hair under a half as a float, but a half at seven digits
        {0.5F, "0.5"},
        {12.345F, "12.35"},
        {-0.125F, "-0.13"},
        {999.999F, "1,000"},
        {-2500, "-2,500"},
        {1'000'000, "1,000,000"},
        {1'234'566.5F, "1,234,567"},
        {12'345'665.0F, "12,345,670"},
        {999'999'900'000.0F, "999,999,900,000"},
        {FLT_MAX, "340,282,300,000,000,000,000,000,000,000,000,000,000"},
        {FLT_TRUE_MIN, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(core::groupedText(value, English), text);
}

TEST(NumberText, IntegersAreExactAndWholeTextHasNoZero)
{
    // Nine digits survive here, where a float would be rounded to seven.
    EXPECT_EQ(core::groupedText(123'456'789, English), "123,456,789");
    // The positive counterpart of INT32_MIN doesn't fit in 32 bits, so simply negating it would
    // overflow.
    EXPECT_EQ(core::groupedText(INT32_MIN, English), "-2,147,483,648");
    EXPECT_EQ(core::wholeText(12.5F, English), "13");
    EXPECT_EQ(core::wholeText(-0.4F, English), "");
    EXPECT_EQ(core::plainText(100'000, English), "100000");
}

TEST(NumberText, EveryCultureReadsBackWhatItWrote)
{
    EXPECT_EQ(core::groupedText(-12'345.5F, Vietnamese), "-12.345,5");
    EXPECT_EQ(core::groupedText(-12'345.5F, French), "-12\u202F345,5");
    // These values need at most seven digits and two decimals, so writing them loses nothing and
    // an exact comparison holds.
    for (const core::Culture& culture : {English, Vietnamese, French})
        for (const float value : {0.0F, 0.25F, -12'345.5F, 1'234'567.0F})
            EXPECT_EQ(core::readNumber(core::groupedText(value, culture), culture), value);
    // The comma is the decimal separator here, so this is one with three decimals, not a thousand.
    EXPECT_EQ(core::readNumber("1,000", Vietnamese), 1);
}

TEST(NumberText, ReadingAcceptsNumbersAndNothingElse)
{
    // Group separators are skipped wherever they stand among the whole digits. An exponent too
    // long for a 32-bit integer must still be understood: a negative one gives 0.
    const std::vector<std::pair<const char*, float>> accepted{
        {" 12\t", 12}, {"+5", 5},     {"-5", -5},      {"1,2,,34", 1234},        {"12.", 12},
        {".5", 0.5F},  {"1e3", 1000}, {"25E-1", 2.5F}, {"1e-99999999999999", 0},
    };
    for (const auto& [text, value] : accepted)
        EXPECT_EQ(core::readNumber(text, English), value) << text;

    // 1e39 is beyond FLT_MAX, about 3.4e38, and is refused rather than read as infinity.
    for (const char* text : {"",
                             " ",
                             "-",
                             ".",
                             ",",
                             "12a",
                             "1 2",
                             "- 1",
                             "1-",
                             "--1",
                             "1.2.3",
                             "1.2,3",
                             "1e",
                             "e5",
                             "0x10",
                             "NaN",
                             "inf",
                             "1e39",
                             "1e99999999999999",
                             "$5",
                             "(5)"})
        EXPECT_EQ(core::readNumber(text, English), std::nullopt) << text;
}

} // namespace
