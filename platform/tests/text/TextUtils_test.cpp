/*
 * Tests the UTF-8 helpers: the forward walk by UTF8CharacterLength, the boundary queries, byte
 * roles, whole-text validity, and setting and cutting Pascal strings. One table of texts, each
 * listed with the boundaries a forward walk must find, drives two tests. The first checks the walk
 * and the character count, and the second checks that every boundary query agrees with that walk
 * at every offset. Any byte that does not start a well-formed sequence counts as a one-byte
 * character. That covers stray continuations, overlong forms, surrogates, values above U+10FFFF
 * and truncated sequences.
 */
#include "platform/TextUtils.h"

#include "PascalTestString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

const UInt8* Bytes(const std::string& s)
{
    // The pointer aliases the string's own storage, so it is only valid while the string lives.
    return reinterpret_cast<const UInt8*>(s.data());
}

// The boundaries of a text, found by walking it character by character.
std::vector<size_t> Boundaries(const std::string& s)
{
    // Starting at 0 puts both ends in the result: for "a\xC3\xA9z" the lengths 1, 2 and 1 give {0,
    // 1, 3, 4}. The loop only ends if each length is at least 1.
    std::vector<size_t> result{0};
    for (size_t i = 0; i < s.size();) {
        i += UTF8CharacterLength(Bytes(s), s.size(), i);
        result.push_back(i);
    }
    return result;
}

struct BoundaryCase {
    const char* name;
    std::string text;
    std::vector<size_t> boundaries;
};

// In "truncated at end" the incomplete lead byte and its continuation count as one character each,
// and in "five continuations" the two bytes after the complete four-byte character are singles.
const BoundaryCase kBoundaryCases[] = {
    {"ascii", "abc", {0, 1, 2, 3}},
    {"two-byte", "a\xC3\xA9z", {0, 1, 3, 4}},
    {"three-byte", "\xE2\x80\xA6!", {0, 3, 4}},
    {"four-byte", "\xF0\x9F\x98\x80x", {0, 4, 5}},
    {"lone continuation", "a\x80" "b", {0, 1, 2, 3}},
    {"continuation after complete", "\xC3\xA9\xA9", {0, 2, 3}},
    {"truncated at end", "ab\xE2\x80", {0, 1, 2, 3, 4}},
    {"truncated before ascii", "\xE2\x80z", {0, 1, 2, 3}},
    {"overlong two-byte", "\xC0\xAF", {0, 1, 2}},
    {"overlong three-byte", "\xE0\x80\xAF", {0, 1, 2, 3}},
    {"surrogate", "\xED\xA0\x80", {0, 1, 2, 3}},
    {"above U+10FFFF", "\xF4\x90\x80\x80", {0, 1, 2, 3, 4}},
    {"F5 and FF", "\xF5\xFF", {0, 1, 2}},
    {"highest code point", "\xF4\x8F\xBF\xBF", {0, 4}},
    {"five continuations", "\xF0\x9F\x98\x80\x80\x80", {0, 4, 5, 6}},
};

} // namespace

TEST(TextUtils, WalksCharactersAndTreatsInvalidBytesAsSingles)
{
    for (const auto& c : kBoundaryCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Boundaries(c.text), c.boundaries);
        // The character count is the number of boundaries less one, since both ends are listed: 3
        // for "abc".
        EXPECT_EQ(UTF8CharacterCount(Bytes(c.text), c.text.size()), c.boundaries.size() - 1);
    }
}

TEST(TextUtils, BoundaryQueriesAgreeWithTheForwardWalkAtEveryOffset)
{
    for (const auto& c : kBoundaryCases) {
        SCOPED_TRACE(c.name);
        const UInt8* p = Bytes(c.text);
        const size_t n = c.text.size();
        // Offsets run to n + 1 so that one past the end is also queried.
        for (size_t offset = 0; offset <= n + 1; ++offset) {
            SCOPED_TRACE(offset);
            // The expected values come from the table alone: the last boundary at or before the
            // offset, and the first one after it, or n when none follows. For "a\xC3\xA9z" at
            // offset 2 they are 1 and 3.
            size_t expectedAtOrBefore = 0;
            size_t expectedNext = n;
            for (size_t b : c.boundaries) {
                if (b <= offset)
                    expectedAtOrBefore = b;
            }
            for (auto it = c.boundaries.rbegin(); it != c.boundaries.rend(); ++it) {
                if (*it > offset)
                    expectedNext = *it;
            }
            // At offset n + 1 the last boundary is n, so this result never goes beyond the text.
            EXPECT_EQ(UTF8BoundaryAtOrBefore(p, n, offset), std::min(expectedAtOrBefore, n));
            EXPECT_EQ(UTF8NextBoundary(p, n, offset), expectedNext);
            const bool isBoundary = offset <= n
                && std::find(c.boundaries.begin(), c.boundaries.end(), offset) != c.boundaries.end();
            EXPECT_EQ(IsUTF8Boundary(p, n, offset), isBoundary);
            // A previous boundary is only asked for offsets 1 to n; it is the last boundary
            // strictly before the offset, so at a boundary such as 3 it is 1, not 3.
            if (offset > 0 && offset <= n) {
                size_t expectedPrevious = 0;
                for (size_t b : c.boundaries) {
                    if (b < offset)
                        expectedPrevious = b;
                }
                EXPECT_EQ(UTF8PreviousBoundary(p, n, offset), expectedPrevious);
            }
        }
    }
}

TEST(TextUtils, ByteRolesInAMultibyteCharacter)
{
    // The trailing 0x80 follows a complete two-byte character, so it is a single and not a
    // continuation.
    const std::string s = "a\xF0\x9F\x98\x80\xC3\xA9\x80";
    const UTF8ByteRole expected[] = {UTF8ByteRole::kSingle, UTF8ByteRole::kFirst,
        UTF8ByteRole::kMiddle, UTF8ByteRole::kMiddle, UTF8ByteRole::kLast, UTF8ByteRole::kFirst,
        UTF8ByteRole::kLast, UTF8ByteRole::kSingle};
    for (size_t i = 0; i < s.size(); ++i)
        EXPECT_EQ(UTF8ByteRoleAt(Bytes(s), s.size(), i), expected[i]) << "offset " << i;
}

TEST(TextUtils, ValidityOfWholeTexts)
{
    EXPECT_TRUE(IsValidUTF8(Bytes("r\xC3\xA9sum\xC3\xA9"), 8));
    // A null pointer with length zero is an empty text, which counts as valid.
    EXPECT_TRUE(IsValidUTF8(nullptr, 0));
    EXPECT_FALSE(IsValidUTF8(Bytes("\xC3"), 1));
    EXPECT_FALSE(IsValidUTF8(Bytes("a\xFF"), 2));
}

TEST(TextUtils, SetPascalStringNeverCutsACharacter)
{
    // 127 two-byte characters and one more: 256 bytes, of which 255 would end mid-character.
    std::string text;
    // 128 two-byte characters make 256 bytes, so a cut at 255 would split the last one; the result
    // keeps 254 bytes.
    for (int i = 0; i < 128; ++i)
        text += "\xC3\xA9";
    PascalTestString s;
    SetPascalString(s, text);
    EXPECT_EQ(s.bytes[0], 254);
    EXPECT_EQ(s.str(), text.substr(0, 254));

    // A length of 4 ends inside the three-byte character after "ab", so that character is dropped
    // whole.
    SetPascalString(s, "ab\xE2\x80\xA6", 4);
    EXPECT_EQ(s.str(), "ab");
    // Each 0x80 is a character of its own, so all 3 bytes fit.
    SetPascalString(s, "x\x80\x80\x80\x80", 3);   // invalid bytes are characters of their own
    EXPECT_EQ(s.str(), "x\x80\x80");
}

TEST(TextUtils, TruncatePascalStringKeepsWholeCharacters)
{
    // "caf" plus a two-byte character plus "s" is 6 bytes, and a cut at 4 would split the two-byte
    // character, which leaves 3 bytes. A larger limit leaves the string as it is.
    PascalTestString s("caf\xC3\xA9s");
    TruncatePascalString(s, 4);
    EXPECT_EQ(s.str(), "caf");
    TruncatePascalString(s, 10);
    EXPECT_EQ(s.str(), "caf");
    EXPECT_EQ(PascalStringView(s), "caf");
    EXPECT_EQ(PascalStringView(nullptr), "");
}
