// Text metrics and drawing: widths agree with what is drawn, fonts and styles change them,
// justification spreads the slop, line breaking follows blanks, carriage returns and width.
#include "QuickDrawFixture.h"

#include "platform/QuickDrawText.h"

#include <cstring>
#include <string>

namespace {

// A Pascal string from a C string.
struct P {
    explicit P(const char* s)
    {
        bytes[0] = UInt8(std::strlen(s));
        std::memcpy(bytes + 1, s, bytes[0]);
    }
    Str255 bytes;
    operator const unsigned char*() const { return bytes; }
};

TEST_F(QuickDrawTest, StringWidthMatchesTextWidthAndGrowsWithTheText)
{
    const char* text = "Mirrorlane";
    EXPECT_EQ(StringWidth(P(text)), TextWidth(text, 0, SInt16(std::strlen(text))));
    EXPECT_GT(StringWidth(P("WWWW")), StringWidth(P("iiii")));
    EXPECT_EQ(StringWidth(P("")), 0);
    EXPECT_EQ(TextWidth(text, 6, 4), StringWidth(P("lane")));
    EXPECT_GT(CharWidth('W'), 0);
}

TEST_F(QuickDrawTest, TheFixedWidthFontGivesEqualWidths)
{
    SInt16 monaco = 0;
    GetFNum(P("Monaco"), &monaco);
    EXPECT_EQ(monaco, kFontIDMonaco);
    TextFont(monaco);
    EXPECT_EQ(StringWidth(P("iiii")), StringWidth(P("WWWW")));
    TextFont(systemFont);
    SInt16 none = 1;
    GetFNum(P("No Such Family Here"), &none);
    EXPECT_EQ(none, 0);
}

TEST_F(QuickDrawTest, SizeAndStyleChangeTheMetrics)
{
    TextSize(12);
    FontInfo small{};
    GetFontInfo(&small);
    const SInt16 smallWidth = StringWidth(P("Backup"));
    TextSize(24);
    FontInfo large{};
    GetFontInfo(&large);
    EXPECT_GT(large.ascent, small.ascent);
    EXPECT_GT(StringWidth(P("Backup")), smallWidth);
    EXPECT_GT(small.ascent, 0);
    EXPECT_GE(small.descent, 0);
    EXPECT_GE(small.leading, 0);
    EXPECT_GT(small.widMax, 0);
    TextSize(12);
    TextFace(bold);
    EXPECT_GE(StringWidth(P("Backup")), smallWidth);
    EXPECT_EQ(GetPortTextFace(GetWindowPort(fWindow)), bold);
    EXPECT_EQ(GetPortTextSize(GetWindowPort(fWindow)), 12);
    TextFace(normal);
    TextSize(0);
    EXPECT_EQ(StringWidth(P("Backup")), [] {
        TextSize(GetDefFontSize());
        SInt16 w = StringWidth(P("Backup"));
        TextSize(0);
        return w;
    }());
}

TEST_F(QuickDrawTest, DrawStringInksWithinItsWidthAndMovesThePen)
{
    FontInfo info{};
    GetFontInfo(&info);
    MoveTo(20, 40);
    DrawString(P("Hello"));
    const int width = StringWidth(P("Hello"));
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen.h, 20 + width);
    EXPECT_EQ(pen.v, 40);
    EXPECT_GT(Inked(QRect(20, 40 - info.ascent, width, info.ascent)), 10);
    EXPECT_EQ(Inked(QRect(0, 0, 18, 100)), 0);
    EXPECT_EQ(Inked(QRect(20 + width + 2, 0, 50, 100)), 0);
    EXPECT_EQ(Inked(QRect(0, 40 + info.descent + 2, 200, 20)), 0);
}

TEST_F(QuickDrawTest, SourceCopyModeFillsTheBackground)
{
    RGBColor yellow{0xFFFF, 0xFFFF, 0};
    RGBBackColor(&yellow);
    TextMode(srcCopy);
    FontInfo info{};
    GetFontInfo(&info);
    MoveTo(10, 30);
    DrawString(P("ac"));
    // Below the baseline of letters without descenders: background only.
    EXPECT_EQ(Pixel(11, 30 + info.descent - 1), QColor(255, 255, 0));
    EXPECT_TRUE(IsWhite(9, 30));
    TextMode(srcOr);
    BackColor(whiteColor);
}

TEST_F(QuickDrawTest, DrawJustifiedSpreadsTheSlopOverTheBlanks)
{
    const char* text = "a b c";
    MoveTo(10, 30);
    DrawJustified(text, 5, Fixed(20) << 16, onlyStyleRun, Point{1, 1}, Point{1, 1});
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen.h, 10 + TextWidth(text, 0, 5) + 20);
}

TEST(TextHelpersTest, VisibleLengthDropsTrailingBlanks)
{
    EXPECT_EQ(VisibleLength("abc  ", 5), 3);
    EXPECT_EQ(VisibleLength("abc\r", 4), 3);
    EXPECT_EQ(VisibleLength("   ", 3), 0);
    EXPECT_EQ(VisibleLength(" a", 2), 2);
}

struct BreakCase {
    const char* text;
    const char* fits;  // a text exactly as wide as the line
    SInt32 expectOffset;
    StyledLineBreakCode expectCode;
};

TEST_F(QuickDrawTest, StyledLineBreakBreaksAtBlanksReturnsAndWidth)
{
    const BreakCase cases[] = {
        {"short", "short and more", 5, smBreakOverflow},
        {"one two three", "one two thr", 8, smBreakWord},  // "three" goes to the next line
        {"one two three", "one t", 4, smBreakWord},
        {"abcdefghij", "abcd", 4, smBreakChar},           // a word wider than the line
        {"line\rnext", "line next", 5, smBreakWord},      // after the carriage return
        {"fits   ", "fits", 7, smBreakOverflow},          // trailing blanks hang
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.text);
        const SInt32 len = SInt32(std::strlen(c.text));
        Fixed width = Fixed(StringWidth(P(c.fits))) << 16;
        SInt32 offset = 1;
        EXPECT_EQ(StyledLineBreak(c.text, len, 0, len, 0, &width, &offset), c.expectCode);
        EXPECT_EQ(offset, c.expectOffset);
    }
    // Not even one character fits: the first run of a line still takes one.
    Fixed width = 1 << 16;
    SInt32 offset = 1;
    EXPECT_EQ(StyledLineBreak("wide", 4, 0, 4, 0, &width, &offset), smBreakChar);
    EXPECT_EQ(offset, 1);
    // What fits entirely leaves the rest of the width.
    width = Fixed(100) << 16;
    offset = 1;
    StyledLineBreak("ab", 2, 0, 2, 0, &width, &offset);
    EXPECT_EQ(width >> 16, 100 - StringWidth(P("ab")));
}

} // namespace
