/*
 * Tests TruncateStringToWidth with a measuring function where every UTF-8 character is 7 pixels
 * wide. The string is cut at the end, the middle or the start, and the removed part is replaced by
 * a space and an ellipsis. Every result is also checked to be valid UTF-8. With fixed widths, the
 * tests can count characters instead of measuring pixels.
 */
#include "strings/TruncateString.h"

#include "StringsTestSupport.h"
#include "platform/TextUtils.h"

#include <gtest/gtest.h>

using namespace stringstest;

namespace {

// A fixed-pitch font: every character 7 pixels wide.
SInt16 FixedPitch(ConstStr255Param s)
{
    // Counts characters rather than bytes, so a 2-byte é is as wide as an "a".
    return SInt16(7 * platform::UTF8CharacterCount(s + 1, s[0]));
}

std::string Truncated(const std::string& text, SInt16 width, SInt16 where)
{
    PStr s(text);
    TruncateStringToWidth(s, width, where, FixedPitch);
    // This check runs on every result, not only on the accented cases.
    EXPECT_TRUE(platform::IsValidUTF8(s.bytes + 1, s.bytes[0])) << text;
    return s.Text();
}

const std::string kEllipsis = "\xE2\x80\xA6";

} // namespace

TEST(TruncateStringToWidth, CutsWhereAsked)
{
    struct Case {
        SInt16 where;
        std::string expected;
    };
    for (const Case& c : {
             Case{kTruncateEnd, "abcde " + kEllipsis},
             Case{kTruncateMiddle, "ab " + kEllipsis + " ij"},
             Case{kTruncateStart, kEllipsis + " fghij"},
             Case{0, "abcdefghij"},
             Case{4, "abcdefghij"},
         }) {
        // 49 pixels is room for 7 characters: 5 letters, a space and the ellipsis at the end. In
        // the middle, that is 2 + space + ellipsis + space + 2. Where values 0 and 4 leave the
        // string as it was.
        EXPECT_EQ(Truncated("abcdefghij", 7 * 7, c.where), c.expected) << "where " << c.where;
    }
}

TEST(TruncateStringToWidth, AStringThatFitsStaysUnchanged)
{
    // Ten characters at 7 pixels each are exactly 70, so nothing is cut.
    for (SInt16 where : {kTruncateEnd, kTruncateMiddle, kTruncateStart})
        EXPECT_EQ(Truncated("abcdefghij", 70, where), "abcdefghij");
}

TEST(TruncateStringToWidth, AStringThatNeverFitsKeepsAtMostOneCharacter)
{
    // Even at 1 pixel the ellipsis and its space stay, although they are wider than the limit.
    // Cutting at the start keeps the last letter.
    EXPECT_EQ(Truncated("abcdefghij", 1, kTruncateEnd), " " + kEllipsis);
    EXPECT_EQ(Truncated("abcdefghij", 1, kTruncateStart), kEllipsis + " j");
    EXPECT_EQ(Truncated("abcdefghij", 1, kTruncateMiddle), " " + kEllipsis + " ");
}

TEST(TruncateStringToWidth, CutsOnlyBetweenCharacters)
{
    const std::string accents = "\xC3\xA9\xC3\xA8\xC3\xA0\xC3\xB4\xC3\xBC\xC3\xA7";  // éèàôüç
    // Six 2-byte letters in 35 pixels: three letters plus space and ellipsis at the end. Cutting
    // at the start keeps "üç", and cutting in the middle keeps one letter on each side.
    EXPECT_EQ(Truncated(accents, 5 * 7, kTruncateEnd), "\xC3\xA9\xC3\xA8\xC3\xA0 " + kEllipsis);
    EXPECT_EQ(Truncated(accents, 4 * 7, kTruncateStart), kEllipsis + " \xC3\xBC\xC3\xA7");
    EXPECT_EQ(Truncated(accents, 5 * 7, kTruncateMiddle), "\xC3\xA9 " + kEllipsis + " \xC3\xA7");
}

TEST(TruncateStringToWidth, ALongStringLeavesRoomForTheEllipsis)
{
    const std::string full(255, 'x');
    for (SInt16 where : {kTruncateEnd, kTruncateMiddle, kTruncateStart}) {
        // 255 one-byte characters measure 1785 pixels against a 1750 limit. The 3-byte ellipsis
        // must fit within 255 bytes as well as within the width.
        std::string result = Truncated(full, 250 * 7, where);
        EXPECT_LE(result.size(), 255u);
        EXPECT_LE(FixedPitch(PStr(result).bytes), 250 * 7);
        EXPECT_NE(result.find(kEllipsis), std::string::npos);
    }
}
