/*
 * Tests for the Pascal string helpers: copying, concatenating, appending a character, taking a
 * substring and searching. Every operation keeps to the 255-byte limit of a Str255. The tests
 * require that text is cut only at UTF-8 character boundaries. An invalid byte counts as a
 * character of its own.
 */
#include "strings/PascalStrings.h"

#include "StringsTestSupport.h"
#include "platform/TextUtils.h"

#include <gtest/gtest.h>

using namespace stringstest;

namespace {

bool ValidUTF8(const PStr& s)
{
    // Checks the bytes after the length byte, as many as byte 0 gives.
    return platform::IsValidUTF8(s.bytes + 1, s.bytes[0]);
}

} // namespace

TEST(CopyString, CopiesLengthAndTextAlsoOntoItself)
{
    PStr source("Backup"), destination("something longer");
    CopyString(source, destination);
    EXPECT_EQ(destination.Text(), "Backup");
    // The source and the destination are the same buffer here.
    CopyString(source, source);
    EXPECT_EQ(source.Text(), "Backup");
}

TEST(ConcatStrings, AppendsInOrder)
{
    PStr destination("ab"), cd("cd"), ef("ef");
    // The count includes the destination, so 3 means two sources appended. A result of 0 goes with
    // nothing cut.
    EXPECT_EQ(ConcatStrings(3, destination, cd.bytes, ef.bytes), 0);
    EXPECT_EQ(destination.Text(), "abcdef");
}

TEST(ConcatStrings, CutsTheSourceThatOverflows)
{
    PStr destination(std::string(250, 'x')), source("0123456789"), more("zz");
    // 250 bytes plus 10 would be 260, so only "01234" fits and the length becomes 255. The second
    // source is not appended.
    EXPECT_EQ(ConcatStrings(3, destination, source.bytes, more.bytes), 1);
    EXPECT_EQ(destination.bytes[0], 255);
    EXPECT_EQ(destination.Text().substr(250), "01234");
}

TEST(ConcatStrings, AFullDestinationStaysUnchanged)
{
    PStr destination(std::string(255, 'x')), source("a");
    EXPECT_EQ(ConcatStrings(3, destination, source.bytes, source.bytes), 2);
    EXPECT_EQ(destination.Text(), std::string(255, 'x'));
}

TEST(ConcatStrings, TakesAtMostTwentyNineSources)
{
    PStr destination, one("a");
    ConstStr255Param s = one.bytes;
    // The count of 32 covers the destination and the 31 sources passed, but only 29 "a"s are
    // appended.
    ConcatStrings(32, destination, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s, s,
        s, s, s, s, s, s, s, s);
    EXPECT_EQ(destination.Text(), std::string(29, 'a'));
}

TEST(ConcatStrings, NeverCutsInsideACharacter)
{
    PStr destination(std::string(252, 'x')), accents("\xC3\xA9\xC3\xA9");  // "éé"
    // 252 + 4 bytes would be 256. Only the first é fits whole, so the length stops at 254 rather
    // than splitting the second é at 255.
    EXPECT_EQ(ConcatStrings(2, destination, accents.bytes), 0);
    EXPECT_EQ(destination.bytes[0], 254);
    EXPECT_TRUE(ValidUTF8(destination));
}

TEST(AppendChar, AppendsWholeCharacters)
{
    struct Case {
        std::string start;
        UInt16 code;
        std::string expected;
    };
    // At 253 bytes, a 3-byte … would need 256 and is dropped. A 2-byte é fills the string to
    // exactly 255.
    const std::string nearlyFull(253, 'x');
    for (const Case& c : {
             Case{"a", 'b', "ab"},
             Case{"", 0xE9, "\xC3\xA9"},                  // é
             Case{"a", 0x2026, "a\xE2\x80\xA6"},          // …
             Case{"a", 0xD800, "a"},                      // a lone surrogate is no character
             Case{nearlyFull, 0x2026, nearlyFull},        // does not fit whole
             Case{nearlyFull, 0xE9, nearlyFull + "\xC3\xA9"},
         }) {
        PStr s(c.start);
        AppendChar(s, c.code);
        EXPECT_EQ(s.Text(), c.expected) << "code " << c.code;
    }
}

TEST(CopySubString, TakesWholeCharactersWithinTheRange)
{
    struct Case {
        std::string source;
        SInt16 start;
        SInt16 count;
        std::string expected;
    };
    for (const Case& c : {
             // Start is a 1-based byte position and count is a byte count, clamped to the string's
             // end. In "héllo" the é occupies bytes 2 and 3. Bytes 1-2 therefore yield only "h",
             // and bytes 3-4 yield only "l".
             Case{"abcdef", 3, 10, "cdef"},
             Case{"abcdef", 2, 3, "bcd"},
             Case{"abc", 5, 1, ""},
             Case{"abc", 4, 1, ""},
             Case{"abc", 1, 0, ""},
             Case{"h\xC3\xA9llo", 1, 2, "h"},        // would end inside é
             Case{"h\xC3\xA9llo", 3, 2, "l"},        // would start inside é
             Case{"h\xC3\xA9llo", 2, 2, "\xC3\xA9"},
             Case{"a\xFF" "b", 2, 1, "\xFF"},        // an invalid byte is a character of its own
         }) {
        PStr source(c.source), destination("old");
        CopySubString(source, c.start, c.count, destination);
        EXPECT_EQ(destination.Text(), c.expected) << c.source << " " << c.start << " " << c.count;
        EXPECT_EQ(source.Text(), c.source);
    }
}

TEST(CopySubString, LeftStringAndStringFrom)
{
    PStr source("Backup Folder"), left, tail;
    // Positions count bytes from 1. In "Backup Folder" the space is byte 7, so StringFrom 8 yields
    // "Folder". A position past the end yields empty.
    LeftString(source, 6, left);
    StringFrom(source, 8, tail);
    EXPECT_EQ(left.Text(), "Backup");
    EXPECT_EQ(tail.Text(), "Folder");
    StringFrom(source, 20, tail);
    EXPECT_EQ(tail.Text(), "");
    StringFrom(source, 8, source);  // in place
    EXPECT_EQ(source.Text(), "Folder");
}

TEST(FindString, IgnoresCaseAndDiacriticalMarks)
{
    struct Case {
        std::string text;
        std::string pattern;
        SInt16 position;
    };
    for (const Case& c : {
             // FindString returns the 1-based byte position of the first match, or 0 when there is
             // no match or the pattern is empty. "Straße" matches "SSE" at byte 5, where ß begins.
             // The decomposed e plus combining accent matches é at byte 4.
             Case{"Backup Folder", "FOLDER", 8},
             Case{"abc", "abcd", 0},
             Case{"abc", "x", 0},
             Case{"abc", "", 0},
             Case{"a.b.c", ".c", 4},
             Case{"Mon r\xC3\xA9sum\xC3\xA9", "RESUME", 5},  // "Mon résumé"
             Case{"caf\xC3\xA9", "\xC3\x89", 4},              // "É" in "café"
             Case{"Stra\xC3\x9F" "e", "SSE", 5},                // "Straße": ß folds to ss
             Case{"cafe\xCC\x81s", "\xC3\xA9S", 4},           // decomposed é
             Case{"aXbXc", "xc", 4},
             Case{"a\xFF" "b", "\xFF" "B", 2},                  // an invalid byte matches itself
         }) {
        PStr text(c.text), pattern(c.pattern);
        EXPECT_EQ(FindString(text, pattern), c.position) << c.pattern << " in " << c.text;
    }
}
