// Typing, selecting, inserting and deleting, the text's limits, line starts with word wrap
// and returns, and the private scrap with the desktop's clipboard.
#include "TextEditFixture.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace tetest;

namespace {

// One typing case: the start text and selection, the keys fed through Type, and the expected text
// with the caret, where selStart and selEnd are expected to be equal.
struct KeyCase {
    const char* name;
    std::string start;
    SInt16 selStart, selEnd;
    std::string keys;
    std::string text;
    SInt16 caret;
};

TEST_F(TextEditTest, KeysTypeDeleteAndMoveByWholeCharacters)
{
    const std::string e = "\xC3\xA9";  // é
    // In "backspace takes a whole character" the caret sits after the 3-byte "a"+é, and one
    // backspace removes both bytes of é, leaving caret 1. In "left steps over a character" the
    // left arrow (0x1C) moves from 3 to 1, and the typed x then leaves the caret at 2.
    const KeyCase cases[] = {
        {"typing", "", 0, 0, "abc", "abc", 3},
        {"typing replaces the selection", "hello", 1, 4, "ip", "hipo", 3},
        {"backspace", "abc", 3, 3, "\x08", "ab", 2},
        {"backspace at the start", "abc", 0, 0, "\x08", "abc", 0},
        {"backspace deletes the selection", "abcdef", 1, 5, "\x08", "af", 1},
        {"backspace takes a whole character", "a" + e, 3, 3, "\x08", "a", 1},
        {"left steps over a character", "a" + e + "b", 3, 3, "\x1C" "x", "ax" + e + "b", 2},
        {"right from a selection goes to its end", "abcd", 1, 3, "\x1D" "x", "abcxd", 4},
        {"return inserts a return", "ab", 1, 1, "\r", "a\rb", 2},
        {"a character typed byte by byte", "", 0, 0, e, e, 2},
        {"a stray continuation byte is dropped", "", 0, 0, "\x80" "a", "a", 1},
        {"control characters and forward delete are not text", "ab", 1, 1, "\x01\x7F\x1B", "ab", 1},
    };
    // One record serves every case; SetText and TESetSelect reset it before each case.
    Make();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetText(c.start);
        TESetSelect(c.selStart, c.selEnd, fTE);
        Type(c.keys);
        EXPECT_EQ(TextOf(fTE), c.text);
        EXPECT_EQ((**fTE).selStart, c.caret);
        EXPECT_EQ((**fTE).selEnd, c.caret);
    }
}

TEST_F(TextEditTest, UpAndDownKeepTheColumn)
{
    Make(400);
    SetText("abcdef\rxy\rlmnopq");
    TESetSelect(4, 4, fTE);
    // The lines start at 0, 7 and 10. Column 4 does not exist on "xy", so the caret goes to its
    // end, 9. From there the next down uses the new column, 2, which gives 12, and two ups give 9
    // and then 2.
    TEKey(kDownArrowCharCode, fTE);   // line 2 is shorter: its end
    EXPECT_EQ((**fTE).selStart, 9);
    TEKey(kDownArrowCharCode, fTE);
    EXPECT_EQ((**fTE).selStart, 12);
    TEKey(kUpArrowCharCode, fTE);
    TEKey(kUpArrowCharCode, fTE);
    EXPECT_EQ((**fTE).selStart, 2);
}

TEST_F(TextEditTest, SelectionsStayInTheTextAndOnCharacterBoundaries)
{
    Make();
    SetText("a\xC3\xA9z");
    EXPECT_EQ((**fTE).selStart, 4);  // TESetText puts the caret at the end
    // An offset inside é moves back to its start, 1, and 100 is clamped to the length, 4.
    TESetSelect(2, 100, fTE);        // inside é: before it
    EXPECT_EQ((**fTE).selStart, 1);
    EXPECT_EQ((**fTE).selEnd, 4);
    // -5 clamps to 0, and the reversed pair is put in order as 0 to 3.
    TESetSelect(3, -5, fTE);
    EXPECT_EQ((**fTE).selStart, 0);
    EXPECT_EQ((**fTE).selEnd, 3);
}

TEST_F(TextEditTest, InsertGoesBeforeTheSelectionAndDeleteRemovesIt)
{
    Make();
    SetText("one three");
    TESetSelect(4, 9, fTE);
    // The selection moves right by the 4 inserted bytes, from 4..9 to 8..13.
    TEInsert("two ", 4, fTE);
    EXPECT_EQ(TextOf(fTE), "one two three");
    EXPECT_EQ((**fTE).selStart, 8);
    EXPECT_EQ((**fTE).selEnd, 13);
    TEDelete(fTE);
    EXPECT_EQ(TextOf(fTE), "one two ");
    // The handle shrinks with the text, so its size matches teLength.
    EXPECT_EQ(GetHandleSize(TEGetText(fTE)), 8);
}

TEST_F(TextEditTest, TextBeyondTheLimitIsCutOnACharacterBoundary)
{
    Make();
    // One byte of room is left, and é needs two, so none of the appended bytes are kept.
    std::string text(kTEMaxLength - 1, 'x');
    text += "\xC3\xA9\xC3\xA9";
    SetText(text);
    EXPECT_EQ((**fTE).teLength, kTEMaxLength - 1);  // é would not fit whole
    SetText("");
    TESetSelect(0, 0, fTE);
    const std::string more(40000, 'y');
    // 40000 bytes are cut to kTEMaxLength, and a key typed at the limit adds nothing.
    TEInsert(more.data(), SInt32(more.size()), fTE);
    EXPECT_EQ((**fTE).teLength, kTEMaxLength);
    Type("z");
    EXPECT_EQ((**fTE).teLength, kTEMaxLength);
}

TEST_F(TextEditTest, LinesWrapAtWordsAndBreakAtReturns)
{
    // A width of 80 pixels makes the sentence wrap.
    Make(80);
    SetText("alpha beta gamma delta epsilon");
    const TERec& r = **fTE;
    ASSERT_GT(r.nLines, 1);
    EXPECT_EQ(r.lineStarts[0], 0);
    // lineStarts has one more entry than nLines, and the last entry equals the text length.
    EXPECT_EQ(r.lineStarts[r.nLines], r.teLength);
    for (int i = 1; i < r.nLines; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextOf(fTE)[size_t(r.lineStarts[i] - 1)], ' ');  // each line starts a word
        EXPECT_GT(r.lineStarts[i], r.lineStarts[i - 1]);
    }

    (**fTE).crOnly = -1;
    TECalText(fTE);
    EXPECT_EQ(r.nLines, 1);
    SetText("one\rtwo\r");
    EXPECT_EQ(r.nLines, 3);  // the caret after the last return stands on a line of its own
    EXPECT_EQ(r.lineStarts[1], 4);
    EXPECT_EQ(r.lineStarts[2], 8);
    // The lines of "one\rtwo\r" start at 0, 4 and 8, and 8 is the text's end. The height call is
    // given its line numbers in reverse order and still covers all three lines.
    EXPECT_EQ(TEGetHeight(3, 1, fTE), 3 * r.lineHeight);
}

TEST_F(TextEditTest, ALongWordIsBrokenBetweenCharacters)
{
    // The box is narrower than the word, so it breaks between letters. Each line must still hold
    // at least one character, or the layout would not advance.
    Make(40);
    SetText("abcdefghijklmnopqrstuvwxyz");
    const TERec& r = **fTE;
    EXPECT_GT(r.nLines, 1);
    for (int i = 0; i < r.nLines; ++i)
        EXPECT_LT(r.lineStarts[i], r.lineStarts[i + 1]);
}

TEST_F(TextEditTest, TextWrittenIntoTheHandleIsSeenAfterCalText)
{
    Make();
    SetText("abc");
    Handle h = TEGetText(fTE);
    SetHandleSize(h, 5);
    // The bytes are written straight into the handle; TECalText takes the new length from the
    // handle and finds the return that makes two lines.
    std::copy_n("ab\rcd", 5, *h);
    TECalText(fTE);
    EXPECT_EQ((**fTE).teLength, 5);
    EXPECT_EQ((**fTE).nLines, 2);
}

TEST_F(TextEditTest, CutCopyAndPasteGoThroughThePrivateScrapAndTheClipboard)
{
    Make();
    SetText("backup set");
    TESetSelect(0, 6, fTE);
    // The copy puts "backup", 6 bytes, into the private scrap, and the cut later replaces it with
    // " set".
    TECopy(fTE);
    EXPECT_EQ(TEGetScrapLength(), 6);
    TESetSelect(10, 10, fTE);
    TEPaste(fTE);
    EXPECT_EQ(TextOf(fTE), "backup setbackup");
    TESetSelect(6, 10, fTE);
    TECut(fTE);
    EXPECT_EQ(TextOf(fTE), "backupbackup");
    EXPECT_EQ(std::string(*TEScrapHandle(), size_t(TEGetScrapLength())), " set");

    // TEToScrap hands the private scrap to the desktop clipboard, and TEFromScrap brings clipboard
    // text back into the private scrap.
    EXPECT_EQ(TEToScrap(), noErr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" set"));
    QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
    EXPECT_EQ(TEFromScrap(), noErr);
    TESetSelect(0, 12, fTE);
    TEPaste(fTE);
    EXPECT_EQ(TextOf(fTE), "from elsewhere");

    // With only an image on the clipboard TEFromScrap fails, and the private scrap keeps the 14
    // bytes of "from elsewhere".
    QGuiApplication::clipboard()->setImage(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_NE(TEFromScrap(), noErr);  // no text: the private scrap is left alone
    EXPECT_EQ(TEGetScrapLength(), 14);
}

TEST_F(TextEditTest, CallsOnRecordsThatAreNotRecordsDoNothing)
{
    // A cleared handle the size of a record was never made by TENew; key, text and query calls on
    // it are expected to ignore it, and TEGetText gives null.
    TEHandle bogus = reinterpret_cast<TEHandle>(NewHandleClear(sizeof(TERec)));
    TEKey('a', bogus);
    TESetText("abc", 3, bogus);
    EXPECT_EQ(TEGetText(bogus), nullptr);
    EXPECT_FALSE(TEIsValid(bogus));
    DisposeHandle(reinterpret_cast<Handle>(bogus));
    Make();
    EXPECT_TRUE(TEIsValid(fTE));
}

} // namespace
