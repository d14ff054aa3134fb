/*
 * Checks num2dec, which turns a double into a decimal record of sign, exponent and significand
 * digits under a decform's style and digit count. It also checks dec2str, which writes that record
 * as text. Format chains the two, so each case exercises both. The last tests build records by
 * hand to show that digits dec2str cannot use give "?".
 */
#include "platform/DecimalConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string Format(double x, SInt8 style, SInt16 digits)
{
    // The decform holds style, a zero field and the digit count. Fixed style counts digits after
    // the point; float style counts digits after the leading one.
    decform f{style, 0, digits};
    decimal d{};
    num2dec(&f, x, &d);
    char text[DECSTROUTLEN];
    dec2str(&f, &d, text);
    return text;
}

} // namespace

TEST(DecimalConversion, FixedNotation)
{
    struct Case {
        double value;
        SInt16 digits;
        const char* text;
    };
    // Ties go to the even digit: 2.5 gives "2", 3.5 gives "4", and 0.125 gives "0.12". Rounding
    // -0.001 to two places keeps the minus sign.
    const Case cases[] = {
        {3.14159, 2, "3.14"}, {2.5, 0, "2"}, {3.5, 0, "4"},       // ties to even
        {0.125, 2, "0.12"}, {0.126, 2, "0.13"}, {1234.5678, 1, "1234.6"},
        {0, 2, "0.00"}, {7, 3, "7.000"}, {0.05, 1, "0.1"},
        {-1.5, 1, "-1.5"}, {-0.001, 2, "-0.00"},   // rounded to zero, sign kept
        {-0.0, 0, "-0"}, {1e20, 0, "100000000000000000000"},
        {12.0, -3, "12"},                            // negative digits count as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Format(c.value, FIXEDDECIMAL, c.digits), c.text);
    }
}

TEST(DecimalConversion, FloatingNotation)
{
    struct Case {
        double value;
        SInt16 digits;
        const char* text;
    };
    // 9.99 with two digits rounds up to 10.0, so the exponent rises: "1.0e+1".
    const Case cases[] = {
        {1234.5, 3, "1.23e+3"}, {0.000123456, 2, "1.2e-4"}, {-98765, 4, "-9.876e+4"} /* exact tie: to even */, {-98766, 4, "-9.877e+4"},
        {5, 1, "5e+0"}, {9.99, 2, "1.0e+1"}, {0, 3, "0.00e+0"}, {1, 0, "1e+0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Format(c.value, FLOATDECIMAL, c.digits), c.text);
    }
}

TEST(DecimalConversion, RecordsHoldSignExponentAndDigits)
{
    decform f{FIXEDDECIMAL, 0, 2};
    decimal d{};
    num2dec(&f, -12.345, &d);
    // sgn 1 means negative. The value is digits × 10^exp: 1235 × 10^-2 = 12.35, which rounds up
    // because the binary value of 12.345 lies just above it.
    EXPECT_EQ(d.sgn, 1);
    EXPECT_EQ(d.exp, -2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(d.sig.text), d.sig.length), "1235");  // 12.345 is a little above in binary

    f = {FLOATDECIMAL, 0, 4};
    num2dec(&f, 0.5, &d);
    EXPECT_EQ(d.sgn, 0);
    // 5000 × 10^-4 = 0.5: float style with 4 digits keeps 4 significant digits.
    EXPECT_EQ(d.exp, -4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(d.sig.text), d.sig.length), "5000");
}

TEST(DecimalConversion, SpecialValuesAndOversizedNumbers)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Format(inf, FIXEDDECIMAL, 2), "INF");
    EXPECT_EQ(Format(-inf, FLOATDECIMAL, 2), "-INF");
    EXPECT_EQ(Format(std::nan(""), FIXEDDECIMAL, 2), "NAN");
    // 1e300 in fixed notation needs more digits than a record holds, so the text is "?". Float
    // notation needs only the 3 digits asked for.
    EXPECT_EQ(Format(1e300, FIXEDDECIMAL, 2), "?");    // more digits than a record holds
    EXPECT_EQ(Format(1e300, FLOATDECIMAL, 3), "1.00e+300");
}

TEST(DecimalConversion, DamagedRecordsGiveAQuestionMark)
{
    decform f{FIXEDDECIMAL, 0, 2};
    decimal d{};
    d.sig.length = 3;
    // A non-digit in the significand makes dec2str give "?".
    d.sig.text[0] = '1';
    d.sig.text[1] = 'x';
    d.sig.text[2] = '2';
    char text[DECSTROUTLEN];
    dec2str(&f, &d, text);
    EXPECT_STREQ(text, "?");
    d.sig.length = 200;   // longer than the record: read only up to SIGDIGLEN digits
    std::fill(std::begin(d.sig.text), std::end(d.sig.text), '9');
    d.exp = 30000;
    dec2str(&f, &d, text);
    EXPECT_STREQ(text, "?");
}
