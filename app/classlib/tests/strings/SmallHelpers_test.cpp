/*
 * Tests three small string helpers. MakeSafeName replaces characters that file names cannot hold
 * with underscores. The four-character string and code helpers convert in both directions.
 * FormatNumber prints numbers in fixed or floating notation.
 */
#include "strings/FourCharStrings.h"
#include "strings/NumberFormat.h"
#include "strings/SafeName.h"

#include "StringsTestSupport.h"

#include <gtest/gtest.h>

using namespace stringstest;

TEST(MakeSafeName, ReplacesCharactersFileNamesCannotHold)
{
    struct Case {
        std::string name;
        std::string safe;
    };
    for (const Case& c : {
             Case{"a/b:c*d", "a_b_c_d"},
             Case{"r\xC3\xA9sum\xC3\xA9", "r\xC3\xA9sum\xC3\xA9"},
             Case{"\r\"#*+,/:;<=>?[\\]|", std::string(17, '_')},
             Case{"ok name-1.txt (2)", "ok name-1.txt (2)"},
         }) {
        PStr name(c.name);
        MakeSafeName(name);
        EXPECT_EQ(name.Text(), c.safe);
    }
}

TEST(FourCharStrings, RoundTrip)
{
    PStr text("TEXT");
    FourCharCode code = 0;
    FourCharStringToCode(text, code);
    // The first character goes in the high byte, so "TEXT" becomes 0x54455854.
    EXPECT_EQ(code, 0x54455854u);
    PStr back("something");
    MakeFourCharString(code, back);
    EXPECT_EQ(back.Text(), "TEXT");
    // The trailing space is kept, not trimmed.
    MakeFourCharString(FOUR_CHAR("bzy "), back);
    EXPECT_EQ(back.Text(), "bzy ");
}

TEST(FourCharStrings, ShortStringsArePaddedWithSpaces)
{
    PStr text("ab");
    FourCharCode code = 0;
    FourCharStringToCode(text, code);
    // The source string is only read: its two bytes are padded into the code and the string itself
    // stays "ab".
    EXPECT_EQ(code, FOUR_CHAR("ab  "));
    EXPECT_EQ(text.Text(), "ab");
}

TEST(FormatNumber, FixedAndFloatingNotation)
{
    struct Case {
        double value;
        SInt16 digits;
        bool floating;
        std::string text;
    };
    for (const Case& c : {
             Case{3.14159, 2, false, "3.14"},
             Case{-1.25, 1, false, "-1.2"},     // ties go to even
             Case{2.0, 0, false, "2"},
             Case{-0.001, 2, false, "0.00"},    // rounds to a negative zero
             Case{-0.0, 0, false, "0"},
             Case{-0.4, 0, false, "0"},
             Case{-7.0, 1, false, "-7.0"},
         }) {
        PStr text("old");
        FormatNumber(c.value, c.digits, c.floating, text);
        EXPECT_EQ(text.Text(), c.text) << c.value << " with " << c.digits;
    }
}

TEST(FormatNumber, FloatingNotationCountsSignificantDigits)
{
    PStr text;
    // In floating notation, digits means significant digits, so 1234.5 with 3 starts "1.23" and
    // carries an exponent.
    FormatNumber(1234.5, 3, true, text);
    EXPECT_EQ(text.Text().substr(0, 4), "1.23");
    EXPECT_NE(text.Text().find('e'), std::string::npos);
    FormatNumber(-0.0, 2, true, text);
    EXPECT_EQ(text.Text(), "0.0e+0");
    FormatNumber(-1e-300, 2, true, text);  // tiny, but not zero
    // Only an exact zero loses its sign; -1e-300 keeps the minus.
    EXPECT_EQ(text.Text(), "-1.0e-300");
}
