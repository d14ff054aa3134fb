// Editable text in dialogs: typing (UTF-8 arriving a byte per key), deleting, moving and
// selecting with keys and clicks, the focus moving with Tab, and the clipboard.
#include "DialogFixture.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace toolboxtest;

namespace {

class DialogEditingTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_NE(Open(), nullptr);
    }
    std::pair<SInt16, SInt16> Sel()
    {
        SInt16 start = -1;
        SInt16 end = -1;
        Selection(&start, &end);
        return {start, end};
    }
};

TEST_F(DialogEditingTest, TypingReplacesTheSelectionAndHitsAnEnabledField)
{
    EXPECT_EQ(Key('a'), kPrefix);
    Type("bc");
    EXPECT_EQ(ItemText(kPrefix), "abc");
    EXPECT_EQ(Sel(), std::make_pair(SInt16(3), SInt16(3)));
    // The suffix field is disabled: keys change it but hit nothing.
    SelectDialogItemText(fDialog, kSuffix, 0, 0);
    EXPECT_EQ(Key('x'), 0);
    EXPECT_EQ(ItemText(kSuffix), "xsuf");
}

TEST_F(DialogEditingTest, CharactersBeyondAsciiArriveAByteAtATime)
{
    Type("caf\xC3\xA9 \xE2\x82\xAC");   // "café €"
    EXPECT_EQ(ItemText(kPrefix), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(Sel().first, 9);
    Key(kBackspaceCharCode, kVK_Delete);   // the euro sign goes whole
    Key(kBackspaceCharCode, kVK_Delete);
    EXPECT_EQ(ItemText(kPrefix), "caf\xC3\xA9");
    Key(kLeftArrowCharCode, kVK_LeftArrow);
    EXPECT_EQ(Sel().first, 3);             // before the é, not inside it
    Key(kDeleteCharCode, kVK_ForwardDelete);
    EXPECT_EQ(ItemText(kPrefix), "caf");
    // A byte that starts no character is dropped; so is a sequence broken off.
    Key(0xFF);
    Key(0xC3);
    Key('x');
    EXPECT_EQ(ItemText(kPrefix), "cafx");
}

TEST_F(DialogEditingTest, ArrowsMoveAndShiftSelects)
{
    Type("hello");
    struct Case {
        UInt8 charCode;
        UInt16 keyCode;
        EventModifiers modifiers;
        SInt16 start, end;
    } steps[] = {
        {kHomeCharCode, kVK_Home, 0, 0, 0},
        {kRightArrowCharCode, kVK_RightArrow, 0, 1, 1},
        {kRightArrowCharCode, kVK_RightArrow, shiftKey, 1, 2},
        {kRightArrowCharCode, kVK_RightArrow, shiftKey, 1, 3},
        {kLeftArrowCharCode, kVK_LeftArrow, 0, 1, 1},
        {kEndCharCode, kVK_End, shiftKey, 1, 5},
        {kRightArrowCharCode, kVK_RightArrow, 0, 5, 5},
        {kLeftArrowCharCode, kVK_LeftArrow, shiftKey, 4, 5},
    };
    for (const auto& s : steps) {
        Key(s.charCode, s.keyCode, s.modifiers);
        EXPECT_EQ(Sel(), std::make_pair(s.start, s.end)) << int(s.charCode);
    }
    Type("P");
    EXPECT_EQ(ItemText(kPrefix), "hellP");
}

TEST_F(DialogEditingTest, TabMovesTheFocusWithEverythingSelected)
{
    Key(kTabCharCode, kVK_Tab);
    EXPECT_EQ(GetDialogKeyboardFocusItem(fDialog), kSuffix);
    EXPECT_EQ(Sel(), std::make_pair(SInt16(0), SInt16(3)));
    Key(kTabCharCode, kVK_Tab);
    EXPECT_EQ(GetDialogKeyboardFocusItem(fDialog), kPrefix);
    Key(kTabCharCode, kVK_Tab, shiftKey);
    EXPECT_EQ(GetDialogKeyboardFocusItem(fDialog), kSuffix);
}

TEST_F(DialogEditingTest, ClickPlacesTheCaretAndTakesTheFocus)
{
    Rect r{};
    GetDialogItem(fDialog, kSuffix, nullptr, nullptr, &r);
    // A click at the field's left edge: caret before the first character. The field is
    // disabled, so the click hits nothing.
    EXPECT_EQ(ClickItem(kSuffix, SInt16(r.left + 1 - (r.left + r.right) / 2)), 0);
    EXPECT_EQ(GetDialogKeyboardFocusItem(fDialog), kSuffix);
    EXPECT_EQ(Sel(), std::make_pair(SInt16(0), SInt16(0)));
    // At the right edge: after the last one. The enabled prefix field is hit.
    GetDialogItem(fDialog, kPrefix, nullptr, nullptr, &r);
    EXPECT_EQ(ClickItem(kPrefix, SInt16(r.right - 2 - (r.left + r.right) / 2)), kPrefix);
    EXPECT_EQ(Sel(), std::make_pair(SInt16(3), SInt16(3)));
}

TEST_F(DialogEditingTest, SelectionIsKeptWithinTheTextAndOnCharacters)
{
    Type("a\xC3\xA9z");
    SelectDialogItemText(fDialog, kPrefix, 0, 32767);
    EXPECT_EQ(Sel(), std::make_pair(SInt16(0), SInt16(4)));
    SelectDialogItemText(fDialog, kPrefix, 2, 2);   // inside the é
    EXPECT_EQ(Sel(), std::make_pair(SInt16(1), SInt16(1)));
    SelectDialogItemText(fDialog, kPrefix, 3, 2);   // from after the é back into it
    EXPECT_EQ(Sel(), std::make_pair(SInt16(1), SInt16(3)));
    SelectDialogItemText(fDialog, kPrefix, -4, 2);
    EXPECT_EQ(Sel(), std::make_pair(SInt16(0), SInt16(1)));
    SelectDialogItemText(fDialog, kIgnore, 0, 1);   // not a text field: nothing changes
    EXPECT_EQ(GetDialogKeyboardFocusItem(fDialog), kPrefix);
}

TEST_F(DialogEditingTest, CutCopyPasteAndDeleteGoThroughTheClipboard)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    DialogCut(fDialog);
    EXPECT_EQ(ItemText(kPrefix), "");
    EXPECT_EQ(clipboard->text().toStdString(), "pre");
    DialogPaste(fDialog);
    DialogPaste(fDialog);
    EXPECT_EQ(ItemText(kPrefix), "prepre");
    SelectDialogItemText(fDialog, kPrefix, 0, 3);
    clipboard->setText(QStringLiteral("Zürich"));
    Key('v', 9, cmdKey);
    EXPECT_EQ(ItemText(kPrefix), "Zürichpre");
    SelectDialogItemText(fDialog, kPrefix, 0, 1);
    DialogCopy(fDialog);
    EXPECT_EQ(clipboard->text().toStdString(), "Z");
    Key('x', 7, cmdKey);
    EXPECT_EQ(ItemText(kPrefix), "ürichpre");
    SelectDialogItemText(fDialog, kPrefix, 0, 32767);
    DialogDelete(fDialog);
    EXPECT_EQ(ItemText(kPrefix), "");
    EXPECT_EQ(clipboard->text().toStdString(), "Z");
}

} // namespace
