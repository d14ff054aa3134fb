/*
 * Tests line breaking two ways. FindLineBreak is given its measure directly. StyledLineBreak uses
 * the process-wide measure that SetTextWidthMeasure installs, which MeasureInstalled swaps in for
 * one test. TenPerCharacter makes widths easy to count: ten pixels per character. Lines calls
 * StyledLineBreak repeatedly to split a paragraph. The last tests cover the default font measure
 * and VisibleLength.
 */
#include "platform/LineBreak.h"

#include "platform/TextUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character (a UTF-8 sequence or an invalid byte) is 10 pixels wide.
double TenPerCharacter(const char* text, size_t length)
{
    // UTF8CharacterCount counts each sequence or invalid byte as one character, so the two-byte
    // "é" still counts 10 pixels.
    return 10.0 * double(platform::UTF8CharacterCount(reinterpret_cast<const UInt8*>(text), length));
}

// Installs the ten-pixel measure for one test and puts the previous one back.
class MeasureInstalled {
public:
    // SetTextWidthMeasure returns the measure it replaces; the destructor puts it back so later
    // tests see the default.
    MeasureInstalled() : fPrevious(SetTextWidthMeasure(TenPerCharacter)) {}
    ~MeasureInstalled() { SetTextWidthMeasure(fPrevious); }

private:
    TextWidthMeasure fPrevious;
};

// Breaks a whole text into lines as drawing in a box does.
std::vector<std::string> Lines(const std::string& text, SInt32 width)
{
    std::vector<std::string> lines;
    SInt32 start = 0;
    const auto length = SInt32(text.size());
    while (start < length) {
        // Pixel width shifted into 16.16 Fixed. Each line starts with the full width again.
        Fixed room = width << 16;
        SInt32 offset = 1;
        // StyledLineBreak takes a non-const pointer, so it gets a copy of the text.
        std::string buffer = text;
        StyledLineBreak(buffer.data(), length, start, length, 0, &room, &offset);
        // A line runs from start to the returned offset, so trailing blanks stay on it, as in "The
        // quick ".
        lines.push_back(text.substr(size_t(start), size_t(offset - start)));
        start = offset;
    }
    return lines;
}

} // namespace

TEST(LineBreak, WhereALineEnds)
{
    struct Case {
        const char* name;
        std::string text;
        size_t start, end;
        double width;
        bool firstRun;
        StyledLineBreakCode code;
        size_t offset;
    };
    // At 80 pixels "hello " takes 60 and "hello w" 70, but "world" ends at 110, so the break falls
    // after the blank at 6. At 50, "hello" fills the line exactly and the trailing blank is free.
    // At 40 no word fits, so a first run breaks after 4 characters, while a later run gives back
    // 0. Accented text: "été " is 4 characters (40 ≤ 45) but 6 bytes. The ideograph case breaks
    // after 3 three-byte characters, at byte 9.
    const Case cases[] = {
        {"fits whole", "hello world", 0, 11, 200, true, smBreakOverflow, 11},
        {"word break after the blank", "hello world", 0, 11, 80, true, smBreakWord, 6},
        {"trailing blank does not count", "hello world", 0, 11, 50, true, smBreakWord, 6},
        {"no word fits: characters", "hello world", 0, 11, 40, true, smBreakChar, 4},
        {"no word fits, not first run", "hello world", 0, 11, 40, false, smBreakWord, 0},
        {"at least one character", "hello", 0, 5, 5, true, smBreakChar, 1},
        {"carriage return ends the line", "ab\rcd", 0, 5, 1000, true, smBreakWord, 3},
        {"accented words", "\xC3\xA9t\xC3\xA9 caf\xC3\xA9", 0, 11, 45, true, smBreakWord, 6},
        {"characters never split", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 0, 8, 25, true,
            smBreakChar, 4},
        {"invalid bytes are characters", "\xFF\xFF\xFF", 0, 3, 15, true, smBreakChar, 1},
        {"between ideographs",
            "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86\xE3\x82\xAD", 0, 15, 35, true,
            smBreakWord, 9},
        {"after a hyphen", "well-known fact", 0, 15, 60, true, smBreakWord, 5},
        {"second run that does not fit", "hello world", 6, 11, 30, false, smBreakWord, 6},
        {"second run that fits", "hello world", 6, 11, 60, false, smBreakOverflow, 11},
        {"empty run", "hello", 2, 2, 10, true, smBreakOverflow, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::LineBreak result =
            platform::FindLineBreak(c.text, c.start, c.end, c.width, c.firstRun, TenPerCharacter);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.offset, c.offset);
    }
}

TEST(LineBreak, OverflowReportsTheWidthLeft)
{
    MeasureInstalled measure;
    std::string text = "hello world";
    // 0x8000 is half a pixel in Fixed. Eleven characters use 110, leaving 90.5.
    Fixed width = (200 << 16) + 0x8000;   // 200.5 pixels
    SInt32 offset = 1;
    EXPECT_EQ(StyledLineBreak(text.data(), 11, 0, 11, 0, &width, &offset), smBreakOverflow);
    EXPECT_EQ(offset, 11);
    EXPECT_EQ(width, (90 << 16) + 0x8000);
}

TEST(LineBreak, ParagraphBrokenIntoLines)
{
    MeasureInstalled measure;
    EXPECT_EQ(Lines("The quick brown fox jumps over the lazy dog", 100),
        (std::vector<std::string>{"The quick ", "brown fox ", "jumps over ", "the lazy ", "dog"}));
    // A carriage return stays at the end of its line.
    EXPECT_EQ(Lines("Backup\rFolder", 1000), (std::vector<std::string>{"Backup\r", "Folder"}));
    // Slashes are break points, like blanks and hyphens.
    EXPECT_EQ(Lines("/Volumes/Backup/Documents", 100),
        (std::vector<std::string>{"/Volumes/", "Backup/", "Documents"}));
}

TEST(LineBreak, OffsetsOutsideTheTextAreKeptToIt)
{
    MeasureInstalled measure;
    std::string text = "abc";
    Fixed width = 1000 << 16;
    SInt32 offset = 1;
    // Offsets -5 and 99 are kept to 0..3, so the whole text fits and the offset is 3. A null text
    // also reports overflow.
    EXPECT_EQ(StyledLineBreak(text.data(), 3, -5, 99, 0, &width, &offset), smBreakOverflow);
    EXPECT_EQ(offset, 3);
    offset = 1;
    EXPECT_EQ(StyledLineBreak(nullptr, 3, 0, 3, 0, &width, &offset), smBreakOverflow);
}

TEST(LineBreak, DefaultMeasureUsesTheApplicationFont)
{
    // Passing nullptr installs the default measure, which widens with the text and gives 0 for an
    // empty string.
    SetTextWidthMeasure(nullptr);
    const double narrow = platform::MeasureTextWidth("iii");
    const double wide = platform::MeasureTextWidth("iiiiii");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow);
    EXPECT_EQ(platform::MeasureTextWidth(""), 0);
}

TEST(LineBreak, VisibleLengthDropsTrailingBlanks)
{
    struct Case {
        std::string text;
        long visible;
    };
    // Trailing blanks, tabs, carriage returns and line feeds are dropped. "é " keeps the 2 bytes
    // of "é".
    const Case cases[] = {{"abc  \r", 3}, {"a b", 3}, {"", 0}, {" \t\r\n", 0}, {"\xC3\xA9 ", 2}};
    for (const auto& c : cases) {
        std::string buffer = c.text;
        EXPECT_EQ(VisibleLength(buffer.data(), long(buffer.size())), c.visible) << c.text;
    }
    // A null text gives 0 whatever length is passed.
    EXPECT_EQ(VisibleLength(nullptr, 4), 0);
}
