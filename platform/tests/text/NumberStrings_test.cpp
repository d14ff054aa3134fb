/*
 * Checks NumToString and StringToNum, which convert between a long and a Pascal string. Both keep
 * only 32 bits. Each case starts from stale output, "garbage" or 99, so the result must replace
 * it.
 */
#include "platform/NumberStrings.h"

#include "PascalTestString.h"

#include <gtest/gtest.h>

TEST(NumberStrings, NumToStringWritesDecimalDigits)
{
    struct Case {
        long value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"}, {7, "7"}, {-42, "-42"}, {2147483647L, "2147483647"},
        {-2147483647L - 1, "-2147483648"},
        {4294967295L, "-1"},   // only the low 32 bits of a long count
    };
    for (const auto& c : cases) {
        PascalTestString s("garbage");
        NumToString(c.value, s);
        EXPECT_EQ(s.str(), c.text);
    }
}

TEST(NumberStrings, StringToNumReadsSignAndDigits)
{
    struct Case {
        const char* text;
        long value;
    };
    const Case cases[] = {
        {"0", 0}, {"123", 123}, {"-45", -45}, {"+45", 45}, {"", 0}, {"-", 0},
        {"12ab", 12}, {"x12", 0}, {"2147483647", 2147483647L},
        {"-2147483648", -2147483647L - 1},
        {"4294967297", 1},   // kept to 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        long value = 99;
        StringToNum(PascalTestString(c.text), &value);
        EXPECT_EQ(value, c.value);
    }
}

TEST(NumberStrings, RoundTrip)
{
    for (long v : {-1000000L, -1L, 0L, 1L, 65535L, 1904L}) {
        PascalTestString s;
        NumToString(v, s);
        long back = 0;
        StringToNum(s, &back);
        EXPECT_EQ(back, v);
    }
}
