// The modal loop: answers through the test hook, clicks and keys posted into the queue, the
// standard keys, filter procedures, and clicks in other windows refused.
#include "DialogFixture.h"

#include "platform/Menus.h"

#include <vector>

using namespace toolboxtest;
using toolbox::testing::DialogItemCenter;
using toolbox::testing::ModalDialogInfo;
using toolbox::testing::PostClick;
using toolbox::testing::PostKey;
using toolbox::testing::PostText;

namespace {

class ModalDialogTest : public DialogTest {
protected:
    // Every test here opens the dialog first, so ModalDialog finds it in front.
    void SetUp() override
    {
        DialogTest::SetUp();
        ASSERT_NE(Open(), nullptr);
    }
    // Installs a hook that posts `post` on the first call and lets the loop read the queue.
    void OnOpen(std::function<void()> post)
    {
        // The hook gets one ModalDialogInfo for each ModalDialog call, with call counting from 1.
        // Posting only on call 1 keeps the events from being posted again. Returning 0 gives no
        // answer, so the loop reads the queue.
        toolbox::testing::SetModalDialogHook([post, this](const ModalDialogInfo& info) {
            fCalls.push_back(info);
            if (info.call == 1)
                post();
            return DialogItemIndex(0);
        });
    }
    DialogItemIndex Run(ModalFilterUPP filter = nullptr)
    {
        // Starts at -1 so that a call that never sets the item would show.
        DialogItemIndex item = -1;
        ModalDialog(filter, &item);
        return item;
    }
    std::vector<ModalDialogInfo> fCalls;
};

TEST_F(ModalDialogTest, HookAnswersWithAnItemAndIsToldWhichDialog)
{
    // A nonzero answer ends ModalDialog with that item without reading events. The call count
    // keeps rising across the two Run calls.
    toolbox::testing::SetModalDialogHook([this](const ModalDialogInfo& info) {
        fCalls.push_back(info);
        return DialogItemIndex(info.call == 1 ? kIgnore : kOK);
    });
    EXPECT_EQ(Run(), kIgnore);
    EXPECT_EQ(Run(), kOK);
    ASSERT_EQ(fCalls.size(), 2u);
    EXPECT_EQ(fCalls[0].dialog, fDialog);
    EXPECT_EQ(fCalls[0].window, GetDialogWindow(fDialog));
    EXPECT_EQ(fCalls[0].resourceID, 4009);
    EXPECT_FALSE(fCalls[0].isAlert);
    EXPECT_EQ(fCalls[1].call, 2);
}

TEST_F(ModalDialogTest, ClickOnAButtonEndsTheLoopWithIt)
{
    OnOpen([this] { PostClick(DialogItemCenter(fDialog, kCancel)); });
    EXPECT_EQ(Run(), kCancel);
}

TEST_F(ModalDialogTest, DisabledItemsAndOtherWindowsDoNotEndTheLoop)
{
    // Far from the dialog's bounds of 100..250 by 100..480, so the point (450, 700) lands only in
    // this window.
    Rect bounds{400, 600, 500, 800};
    WindowRef other = NewCWindow(nullptr, &bounds, PStr("Other"), true, documentProc, nullptr,
        false, nullptr);
    OnOpen([this] {
        PostClick(DialogItemCenter(fDialog, kMessage));   // static text, disabled
        PostClick(Point{450, 700});                       // another window
        PostClick(DialogItemCenter(fDialog, kIgnore));
    });
    EXPECT_EQ(Run(), kIgnore);
    // The click in the other window did not bring it to the front.
    EXPECT_EQ(FrontNonFloatingWindow(), GetDialogWindow(fDialog));
    DisposeWindow(other);
}

TEST_F(ModalDialogTest, TypedTextReachesTheFocusedField)
{
    SetDialogItem(fDialog, kPrefix, DialogItemType(editText | kItemDisableBit), nullptr, nullptr);
    OnOpen([this] {
        // The en dash is three UTF-8 bytes, and the check expects it back unchanged from the
        // field.
        PostText("Sicherung \xE2\x80\x93 2024");
        PostClick(DialogItemCenter(fDialog, kOK));
    });
    EXPECT_EQ(Run(), kOK);
    EXPECT_EQ(ItemText(kPrefix), "Sicherung \xE2\x80\x93 2024");
}

TEST_F(ModalDialogTest, ReturnAndEnterHitTheDefaultItemEscapeTheCancelItem)
{
    // Each case sets the cancel item first. Return and Enter hit OK with no cancel item. Escape
    // and Command-period need kCancel to be set.
    struct Case {
        UInt16 keyCode;
        UInt8 charCode;
        EventModifiers modifiers;
        DialogItemIndex cancelItem;
        DialogItemIndex expected;
    } cases[] = {
        {kVK_Return, kReturnCharCode, 0, 0, kOK},
        {kVK_ANSI_KeypadEnter, kEnterCharCode, 0, 0, kOK},
        {kVK_Escape, kEscapeCharCode, 0, kCancel, kCancel},
        {0, '.', cmdKey, kCancel, kCancel},
    };
    for (const Case& k : cases) {
        SetDialogCancelItem(fDialog, k.cancelItem);
        // The hook posts the key on every call. k refers into cases, which lives for the whole
        // test.
        toolbox::testing::SetModalDialogHook([&k](const ModalDialogInfo&) {
            PostKey(k.keyCode, k.charCode, k.modifiers);
            return DialogItemIndex(0);
        });
        EXPECT_EQ(Run(), k.expected) << int(k.charCode);
    }
}

TEST_F(ModalDialogTest, EscapeWithoutACancelItemDoesNothing)
{
    // 0 means no cancel item, so Escape does nothing and the later click ends the loop.
    SetDialogCancelItem(fDialog, 0);
    OnOpen([this] {
        PostKey(kVK_Escape, kEscapeCharCode, 0);
        PostClick(DialogItemCenter(fDialog, kIgnore));
    });
    EXPECT_EQ(Run(), kIgnore);
}

// Set once the filter has seen any keyDown.
Boolean gFilterSawKey = false;

// Takes Return into the text field instead of pressing OK; ends the loop on 'q'.
Boolean TextEntryFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* item)
{
    // Non-key events pass on untouched.
    if (event->what != keyDown)
        return false;
    gFilterSawKey = true;
    const UInt8 c = UInt8(event->message & charCodeMask);
    if (c == 'q') {
        *item = kSuffix;
        return true;
    }
    if (c == '#') {
        event->what = nullEvent;   // consumed
        return false;
    }
    (void)dialog;
    // Returning false hands Return on as an ordinary key. With this filter given, it lands in the
    // field as a carriage return rather than hitting OK, as the expected "a\rb" shows.
    return false;
}

TEST_F(ModalDialogTest, FilterSeesEventsFirstAndCanEndOrConsumeThem)
{
    SetDialogItem(fDialog, kPrefix, DialogItemType(editText | kItemDisableBit), nullptr, nullptr);
    // Selecting the whole text makes the typed text replace "pre".
    SelectDialogItemText(fDialog, kPrefix, 0, 32767);
    OnOpen([] {
        PostText("a#");
        PostKey(kVK_Return, kReturnCharCode, 0);
        PostText("bq");
    });
    gFilterSawKey = false;
    EXPECT_EQ(Run(NewModalFilterUPP(TextEntryFilter)), kSuffix);
    EXPECT_TRUE(gFilterSawKey);
    // 'a', the carriage return and 'b' reached the field. '#' was consumed, and 'q' ended the loop
    // without being typed.
    EXPECT_EQ(ItemText(kPrefix), "a\rb");
}

TEST_F(ModalDialogTest, StandardFilterCanBeCalledFromAFilter)
{
    EventRecord e{};
    e.what = keyDown;
    // Built the same way as the fixture's Key: 0x24 shifted up 8 bits, ORed with 13, gives 0x240D.
    e.message = (unsigned long)(kVK_Return) << 8 | kReturnCharCode;
    DialogItemIndex item = 0;
    EXPECT_TRUE(StdFilterProc(fDialog, &e, &item));
    EXPECT_EQ(item, kOK);
    ControlRef ok = nullptr;
    GetDialogItemAsControl(fDialog, kOK, &ok);
    // After the default button flashes for Return, its highlight is back to none.
    EXPECT_EQ(GetControlHilite(ok), kControlNoPart);
    DeactivateControl(ok);
    item = 0;
    // With OK deactivated, the standard filter no longer maps Return to it.
    EXPECT_FALSE(StdFilterProc(fDialog, &e, &item));
    e.what = mouseDown;
    // The standard filter does not handle a mouseDown.
    EXPECT_FALSE(StdFilterProc(fDialog, &e, &item));
}

TEST_F(ModalDialogTest, PopupItemChoiceEndsTheLoop)
{
    ControlRef popup = nullptr;
    GetDialogItemAsControl(fDialog, kAction, &popup);
    MenuRef menu = NewMenu(1, PStr(""));
    AppendMenu(menu, PStr("Nothing;Quit;Sleep"));
    SetControlPopupMenuHandle(popup, menu);
    // The hook answers item 3 for any pop-up, so the control's value becomes 3 and the loop ends
    // with kAction.
    toolbox::testing::SetPopUpMenuHook([](MenuRef, MenuItemIndex) { return MenuItemIndex(3); });
    OnOpen([this] { PostClick(DialogItemCenter(fDialog, kAction)); });
    EXPECT_EQ(Run(), kAction);
    EXPECT_EQ(GetControlValue(popup), 3);
    toolbox::testing::SetPopUpMenuHook({});
}

TEST_F(ModalDialogTest, NoDialogInFrontGivesNoItem)
{
    // With the dialog hidden and another window in front, ModalDialog has no dialog to run and
    // gives item 0.
    HideWindow(GetDialogWindow(fDialog));
    Rect bounds{400, 600, 500, 800};
    WindowRef other = NewCWindow(nullptr, &bounds, PStr("Other"), true, documentProc,
        kFirstWindowOfClass, false, nullptr);
    EXPECT_EQ(Run(), 0);
    DisposeWindow(other);
}

} // namespace
