// Text fields on a real window: the size limits, the selection keys, searching, the clipboard,
// the vertical scroll bar, and a text buffer shown in a field.
#include "../support/WindowFixtures.h"

#include "text/TTextBufferUsingTempMem.h"
#include "textedit/TTextEdit.h"
#include "textedit/TTextEditVScrollBar.h"

#include <string>

using namespace classlibtest;

namespace {

// The notice is the second string of the truncation list; the first is empty.
constexpr const char* kNotice = " [cut]";

std::vector<ResourceSpec> TextEditResources()
{
    std::vector<ResourceSpec> r = WindowTestResources();
    r.push_back({FOUR_CHAR("STR#"), TTextEdit::kTruncationStringsId, StringList({"", kNotice})});
    return r;
}

// The window is shown and the queue pumped before the field is made inside it; the window is
// tracked, so LibraryTest frees it after TearDown has freed the field.
class TextEditTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        fWindow = Track(new TWindow);
        fWindow->Init(kDocumentWindowId);
        fWindow->Show();
        Pump();
        fField = new TTextEdit;
        fField->Init(Rect{10, 10, 150, 250}, fWindow, true);
        ASSERT_TRUE(fField->IsValid());
    }
    void TearDown() override
    {
        fField->Free();
        LibraryTest::TearDown();
    }
    // The length is passed explicitly, so the text can hold any bytes, including returns.
    void SetText(const std::string& text) { fField->SetText(text.data(), SInt32(text.size())); }
    std::string Text() const
    {
        Handle h = fField->GetTextHandle();
        // Reads only GetLength() bytes from the field's handle.
        return std::string(*h, size_t(fField->GetLength()));
    }

    AppResources fTextResources{TextEditResources()};
    TWindow* fWindow = nullptr;
    TTextEdit* fField = nullptr;
};

TEST_F(TextEditTest, AnOverlongTextKeepsItsFirst32000CharactersAndTheNotice)
{
    fField->SetCarriageReturnOnly(true);
    const std::string text(40000, 'a');
    // 40000 characters exceed the limit: the first 32000 are kept and the notice is appended.
    SetText(text);
    EXPECT_EQ(Text(), text.substr(0, 32000) + kNotice);
}

TEST_F(TextEditTest, ATextTallerThanTheCoordinateSpaceKeepsTheLinesThatFit)
{
    fField->SetCarriageReturnOnly(true);
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "x\r";
    SetText(text);
    // Every line is "x\r", two characters, so keeping linesKept lines keeps 2 × linesKept
    // characters; the limit divided by the line height gives how many lines fit.
    const size_t linesKept = size_t(TTextEdit::kMaxTextLength / fField->LineHeight());
    ASSERT_LT(linesKept, 5000u);
    EXPECT_EQ(Text(), text.substr(0, 2 * linesKept) + kNotice);
}

TEST_F(TextEditTest, GetStringGivesAtMost255Characters)
{
    SetText(std::string(300, 'x'));
    Str255 s;
    fField->GetString(s);
    // The length byte is capped at 255 though the field holds 300.
    EXPECT_EQ(s[0], 255);
    SetText("short");
    fField->GetString(s);
    EXPECT_EQ(classlibtest::Text(s), "short");
}

// One key press on a given text and selection, with the selection and text expected afterwards.
struct KeyCase {
    const char* name;
    const char* text;
    SInt32 start, end;
    UInt16 keyCode;
    UInt8 character;
    EventModifiers modifiers;
    SInt32 expectedStart, expectedEnd;
    const char* expectedText;   // null: unchanged
};

class KeyCases : public TextEditTest, public ::testing::WithParamInterface<KeyCase> {};

// The key code goes in the high byte of the message and the character in the low byte, as the
// event loop posts them; KeyDown also takes the character on its own.
TEST_P(KeyCases, MoveTheSelectionOrEditAsTheLibraryDefines)
{
    const KeyCase& c = GetParam();
    fField->SetCarriageReturnOnly(true);
    SetText(c.text);
    fField->SetSelection(c.start, c.end);
    EventRecord event{};
    event.what = keyDown;
    event.message = (UInt32(c.keyCode) << 8) | c.character;
    event.modifiers = c.modifiers;
    fField->KeyDown(event, c.character);
    EXPECT_EQ(fField->GetSelStart(), c.expectedStart);
    EXPECT_EQ(fField->GetSelEnd(), c.expectedEnd);
    EXPECT_EQ(Text(), c.expectedText ? std::string(c.expectedText) : std::string(c.text));
}

// Lines of the three-line text start at 0, 4 and 10; it is 12 characters long.
constexpr const char* kLines = "abc\rdefgh\rij";

// With lines at 0, 4 and 10: Command-Left from 6 goes to 4; Command-Right from 5 goes to 9, before
// the return; Shift-Up from 6, offset 2, selects 2–6. In "abcdef\rab\rx", Shift-Down from offset 5
// stops at 9, the end of "ab". The names become the test names.
INSTANTIATE_TEST_SUITE_P(Keys, KeyCases,
    ::testing::Values(
        KeyCase{"CommandLeftOnOneLine", "hello", 3, 3, 123, 0x1C, cmdKey, 0, 0, nullptr},
        KeyCase{"CommandLeftToLineStart", kLines, 6, 6, 123, 0x1C, cmdKey, 4, 4, nullptr},
        KeyCase{"CommandShiftLeftExtends", kLines, 6, 7, 123, 0x1C, cmdKey | shiftKey, 4, 7, nullptr},
        KeyCase{"CommandRightOnLastLine", kLines, 11, 11, 124, 0x1D, cmdKey, 12, 12, nullptr},
        KeyCase{"CommandRightToLineEnd", kLines, 5, 5, 124, 0x1D, cmdKey, 9, 9, nullptr},
        KeyCase{"ShiftRightAtTheEnd", kLines, 12, 12, 124, 0x1D, shiftKey, 12, 12, nullptr},
        KeyCase{"ShiftLeftAtTheStart", kLines, 0, 0, 123, 0x1C, shiftKey, 0, 0, nullptr},
        KeyCase{"ShiftLeftExtends", kLines, 5, 5, 123, 0x1C, shiftKey, 4, 5, nullptr},
        KeyCase{"CommandUp", kLines, 6, 7, 126, 0x1E, cmdKey, 0, 0, nullptr},
        KeyCase{"CommandShiftUp", kLines, 6, 7, 126, 0x1E, cmdKey | shiftKey, 0, 7, nullptr},
        KeyCase{"CommandDown", kLines, 6, 7, 125, 0x1F, cmdKey, 12, 12, nullptr},
        KeyCase{"CommandShiftDown", kLines, 6, 7, 125, 0x1F, cmdKey | shiftKey, 6, 12, nullptr},
        KeyCase{"ShiftUpKeepsTheOffset", kLines, 6, 6, 126, 0x1E, shiftKey, 2, 6, nullptr},
        KeyCase{"ShiftDownKeepsTheOffset", kLines, 1, 1, 125, 0x1F, shiftKey, 1, 5, nullptr},
        KeyCase{"ShiftDownStopsAtTheLineEnd", "abcdef\rab\rx", 5, 5, 125, 0x1F, shiftKey, 5, 9,
            nullptr},
        KeyCase{"ForwardDeleteTakesTheNextCharacter", kLines, 0, 0, 117, 0x7F, 0, 0, 0,
            "bc\rdefgh\rij"},
        KeyCase{"ForwardDeleteAtTheEnd", kLines, 12, 12, 117, 0x7F, 0, 12, 12, nullptr},
        KeyCase{"DeleteTakesTheSelection", kLines, 0, 3, 51, 0x08, 0, 0, 0, "\rdefgh\rij"},
        KeyCase{"BackspaceWithoutSelection", kLines, 3, 3, 51, 0x08, 0, 2, 2, "ab\rdefgh\rij"},
        KeyCase{"ClearTakesTheSelection", kLines, 4, 9, 71, 0x1B, 0, 4, 4, "abc\r\rij"},
        KeyCase{"EscapeIsIgnored", kLines, 2, 2, 53, 0x1B, 0, 2, 2, nullptr},
        KeyCase{"CommandLetterIsNotTyped", kLines, 0, 0, 7, 'x', cmdKey, 0, 0, nullptr},
        KeyCase{"PlainLetterIsTyped", kLines, 0, 0, 6, 'z', 0, 1, 1, "zabc\rdefgh\rij"},
        KeyCase{"PlainRightArrowMoves", kLines, 1, 1, 124, 0x1D, 0, 2, 2, nullptr}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(TextEditTest, ATwoByteCharacterIsTypedWhole)
{
    // The event loop hands a two-byte UTF-8 character over as one value, first byte high.
    SetText("ab");
    fField->SetSelection(1, 1);
    EventRecord event{};
    event.what = keyDown;
    event.message = (UInt32(0x2D) << 8) | 0xB1;
    // The character argument carries both bytes, 0xC3 then 0xB1, which is UTF-8 for ñ; the caret
    // lands at 3 because offsets count bytes, not characters.
    fField->KeyDown(event, 0xC3B1);
    EXPECT_EQ(Text(), "a\u00f1b");
    EXPECT_EQ(fField->GetSelStart(), 3);
}

TEST_F(TextEditTest, FindAndSelectSearchesOnFromTheSelection)
{
    SetText("one two one two");
    fField->MoveToEnd();
    const auto find = [this](const char* what) {
        Str255 s;
        classlibtest::SetText(s, what);
        return fField->FindAndSelect(s);
    };
    // The search starts from the current selection; from the end of the text it wraps to 0 and
    // finds "two" at 4–7, and the next search finds 12.
    EXPECT_TRUE(find("two"));   // from the end: the search starts over at 0
    EXPECT_EQ(fField->GetSelStart(), 4);
    EXPECT_EQ(fField->GetSelEnd(), 7);
    EXPECT_TRUE(find("two"));
    EXPECT_EQ(fField->GetSelStart(), 12);
    // A failed search collapses the selection to 0–0.
    EXPECT_FALSE(find("three"));
    EXPECT_EQ(fField->GetSelStart(), 0);
    EXPECT_EQ(fField->GetSelEnd(), 0);
}

TEST_F(TextEditTest, CutAndPasteGoThroughTheClipboard)
{
    SetText("alpha beta");
    fField->SetSelection(0, 6);
    fField->CutText();
    EXPECT_EQ(Text(), "beta");
    fField->MoveToEnd();
    fField->PasteText();
    EXPECT_EQ(Text(), "betaalpha ");
    fField->SetSelection(0, 4);
    fField->CopyText();
    // Copy put "beta" on the clipboard; ClearText removes the selection without touching the
    // clipboard, so the paste below restores the text.
    fField->ClearText();
    EXPECT_EQ(Text(), "alpha ");
    fField->PasteText();
    EXPECT_EQ(Text(), "betaalpha ");
}

TEST_F(TextEditTest, TheVerticalScrollBarCountsLinesBeyondTheView)
{
    const SInt16 height = fField->LineHeight();
    // The view is exactly ten lines tall.
    const Rect view{20, 20, SInt16(20 + 10 * height), 200};
    fField->SetCarriageReturnOnly(true);
    fField->SetRects(view, view);
    fField->AddVScrollBar(kScrollBarId);
    std::string text = "1";
    for (int i = 2; i <= 25; ++i)
        text += "\r" + std::to_string(i);
    SetText(text);
    TTextEditVScrollBar* bar = fField->fVScrollBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(fField->GetLineCount(), 25);
    // The maximum is lines beyond the view, 25 − 10 = 15, and a page is one line less than the
    // view, 9.
    EXPECT_EQ(bar->GetMaximum(), 15);
    EXPECT_EQ(bar->LinesPerPage(), 9);

    bar->PageDown();
    EXPECT_EQ(bar->GetValue(), 9);
    EXPECT_EQ((*fField->fTE)->destRect.top, view.top - 9 * height);
    // The second page would reach 18 but is clamped to the maximum of 15; destRect.top moves up by
    // value × line height.
    bar->PageDown();
    EXPECT_EQ(bar->GetValue(), 15);
    EXPECT_EQ((*fField->fTE)->destRect.top, view.top - 15 * height);

    EventRecord home{};
    home.what = keyDown;
    home.message = (115u << 8) | 0x01;
    // The key with code 115 and character 0x01 scrolls back to the top, value 0.
    fField->KeyDown(home, 0x01);
    EXPECT_EQ(bar->GetValue(), 0);
    EXPECT_EQ((*fField->fTE)->destRect.top, view.top);
}

TEST_F(TextEditTest, ATextBufferReplacesTheFieldsText)
{
    SetText("old text");
    auto* buffer = new TTextBufferUsingTempMem;
    buffer->Init();
    Str255 line;
    classlibtest::SetText(line, "new line");
    buffer->AppendString(line);
    buffer->AppendReturn();
    buffer->ShowInTextEdit(fField);
    EXPECT_EQ(Text(), "new line\r");
    // Bit 0x80 of the handle state is the lock bit; showing the buffer must leave its handle
    // unlocked.
    EXPECT_FALSE(HGetState(buffer->TextHandle()) & 0x80);   // unlocked again
    buffer->Free();
}

} // namespace
