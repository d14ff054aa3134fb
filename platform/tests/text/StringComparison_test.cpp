#include "platform/StringComparison.h"

#include "PascalTestString.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

struct EqualCase {
    const char* a;
    const char* b;
    bool caseAndDiacritics;   // EqualString(a, b, true, true)
    bool caseOnly;            // (true, false): case counts, diacritics do not
    bool diacriticsOnly;      // (false, true)
    bool neither;             // (false, false)
};

const EqualCase kEqualCases[] = {
    {"abc", "abc", true, true, true, true},
    {"abc", "ABC", false, false, true, true},
    {"\xC3\x89t\xC3\xA9", "ete", false, false, false, true},        // "Été" / "ete"
    {"\xC3\x89t\xC3\xA9", "Ete", false, true, false, true},          // "Été" / "Ete"
    {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", false, false, true, true},   // "été" / "ÉTÉ"
    {"e\xCC\x81", "\xC3\xA9", true, true, true, true},              // decomposed / composed é
    {"stra\xC3\x9F" "e", "STRASSE", false, false, true, true},       // "straße"
    {"na\xC3\xAFve", "NAIVE", false, false, false, true},
    {"abc", "abd", false, false, false, false},
    {"abc", "ab", false, false, false, false},
    {"", "", true, true, true, true},
    {"\xCE\xA3\xCE\xB1", "\xCF\x83\xCE\x91", false, false, true, true},   // Greek sigma, alpha
    {"a\xFF", "a\xFE", false, false, false, false},                 // invalid bytes stay distinct
    {"a\xFF", "A\xFF", false, false, true, true},
    {"\xC3", "\xC3\x83", false, false, false, false},               // lone lead byte is not "Ã"
};

} // namespace

TEST(StringComparison, EqualStringUnderEverySensitivity)
{
    for (const auto& c : kEqualCases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        PascalTestString a(c.a), b(c.b);
        EXPECT_EQ(EqualString(a, b, true, true), c.caseAndDiacritics);
        EXPECT_EQ(EqualString(a, b, true, false), c.caseOnly);
        EXPECT_EQ(EqualString(a, b, false, true), c.diacriticsOnly);
        EXPECT_EQ(EqualString(a, b, false, false), c.neither);
        EXPECT_EQ(EqualString(b, a, false, false), c.neither);
        EXPECT_EQ(RelString(a, b, false, false) == 0, c.neither);
    }
}

TEST(StringComparison, RelStringOrdersByCodePointAfterMapping)
{
    struct Case {
        const char* a;
        const char* b;
        bool caseSensitive;
        bool diacSensitive;
        int expected;
    };
    const Case cases[] = {
        {"abc", "abd", true, true, -1},
        {"abd", "abc", true, true, 1},
        {"ab", "abc", true, true, -1},
        {"B", "a", true, true, -1},          // upper case sorts before lower by code point
        {"B", "a", false, true, 1},          // without case: "B" after "A"
        {"\xC3\xA9", "f", true, true, 1},    // "é" after "f" by code point
        {"\xC3\xA9", "f", true, false, -1},  // ... but as "e" before it
        {"\xC3\xA9", "E", false, false, 0},
        {"a", "_", false, true, -1},         // case is compared in upper case: "A" < "_"
        {"\xF0\x9F\x98\x80", "\xEF\xBC\xA1", true, true, 1},   // U+1F600 after U+FF21
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        PascalTestString a(c.a), b(c.b);
        EXPECT_EQ(RelString(a, b, c.caseSensitive, c.diacSensitive), c.expected);
        EXPECT_EQ(RelString(b, a, c.caseSensitive, c.diacSensitive), -c.expected);
    }
}

class CompareStringTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(CompareStringTest, SortsLikeTheUsersLanguage)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"apple", "Banana", -1},               // letters before case
        {"\xC3\xA9t\xC3\xA9", "ett", -1},       // "été" with the e's, before "ett"
        {"ete", "\xC3\xA9t\xC3\xA9", -1},       // unaccented first when letters tie
        {"abc", "ABC", -1},                    // lower case first when all else ties
        {"e\xCC\x81", "\xC3\xA9", 0},           // canonically equivalent
        {"a\xFE", "a\xFF", -1},                 // invalid bytes still ordered, never equal
        {"same", "same", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        PascalTestString a(c.a), b(c.b);
        EXPECT_EQ(CompareString(a, b, nullptr), c.expected);
        EXPECT_EQ(CompareString(b, a, nullptr), -c.expected);
    }
}

TEST_F(CompareStringTest, FollowsTheLocalesAlphabet)
{
    PascalTestString aRing("\xC3\xA5"), z("z");   // "å" / "z"
    EXPECT_EQ(CompareString(aRing, z, nullptr), -1);
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(CompareString(aRing, z, nullptr), 1);   // Swedish sorts å after z
}

TEST(StringComparison, IdenticalStringIgnoresOnlyTheFormOfEncoding)
{
    PascalTestString composed("\xC3\xA9"), decomposed("e\xCC\x81"), plain("e");
    EXPECT_EQ(IdenticalString(composed, decomposed, nullptr), 0);
    EXPECT_EQ(IdenticalString(composed, plain, nullptr), 1);
}

TEST(StringComparison, UpperStringWithAndWithoutDiacritics)
{
    struct Case {
        const char* text;
        bool diacSensitive;
        const char* expected;
    };
    const Case cases[] = {
        {"r\xC3\xA9sum\xC3\xA9", true, "R\xC3\x89SUM\xC3\x89"},
        {"r\xC3\xA9sum\xC3\xA9", false, "RESUME"},
        {"stra\xC3\x9F" "e", true, "STRASSE"},
        {"a\xFF" "b\x80", true, "A\xFF" "B\x80"},     // invalid bytes kept
        {"", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PascalTestString s(c.text);
        UpperString(s, c.diacSensitive);
        EXPECT_EQ(s.str(), c.expected);
    }
}

TEST(StringComparison, UpperStringThatGrowsIsCutAtACharacterBoundary)
{
    // "ɐ" (2 bytes) upper-cases to "Ɐ" (3 bytes): 253 + 3 bytes no longer fit in 255.
    PascalTestString s(std::string(253, 'a') + "\xC9\x90");
    UpperString(s, true);
    EXPECT_EQ(s.str(), std::string(253, 'A'));

    PascalTestString t(std::string(252, 'a') + "\xC9\x90");
    UpperString(t, true);
    EXPECT_EQ(t.str(), std::string(252, 'A') + "\xE2\xB1\xAF");
}
