// Platform dialogs run by the library's modal loops and filters, and the error alert that
// CheckError shows outside a run.
#include "../support/WindowFixtures.h"

#include "controls/UserItems.h"
#include "errors/CheckError.h"
#include "windows/DialogHelpers.h"
#include "windows/ErrorAlert.h"

#include <functional>
#include <string>
#include <vector>

namespace classlibtest {
namespace {

using toolbox::testing::ModalDialogInfo;

// Runs real dialogs from the test resources through the library's modal loops, feeding them posted
// keys and clicks through the modal hook.
class DialogTest : public LibraryTest {
protected:
    // Opens the dialog, runs `run` with the hook posting `post` on the first call, and gives
    // the item hit; the dialog's text field is read into fFieldText before it goes.
    DialogItemIndex RunWithInput(SInt16 dialogId, std::function<void(DialogRef)> post,
        std::function<DialogItemIndex()> run)
    {
        // Keys left over from the last dialog must not reach this one.
        FlushEvents(everyEvent, 0);
        // The dialog is shown so that posted clicks and keys reach it.
        DialogRef dialog = GetNewDialog(dialogId, nullptr, kFirstWindowOfClass);
        EXPECT_TRUE(dialog != nullptr);
        if (!dialog)
            return 0;
        ShowWindow(GetDialogWindow(dialog));
        int calls = 0;
        // The first hook call posts the input and answers 0, letting the loop read it; later calls
        // keep answering 0 while mouse or key events wait, and 99 once the input failed to end the
        // loop.
        toolbox::testing::SetModalDialogHook([&](const ModalDialogInfo& info) -> DialogItemIndex {
            if (++calls == 1) {
                post(info.dialog);
                return 0;
            }
            // While posted input remains the loop reads it; when it was not enough to end the
            // loop, an item no dialog has says so.
            EventRecord waiting{};
            return EventAvail(mDownMask | mUpMask | keyDownMask | autoKeyMask, &waiting) ? 0 : 99;
        });
        const DialogItemIndex item = run();
        // The field is read before the dialog is disposed; only dialogs with a third item have
        // one.
        if (CountDITL(dialog) >= 3)
            fFieldText = toolbox::testing::DialogItemDisplayText(dialog, 3).toStdString();
        DisposeDialog(dialog);
        return item;
    }

    std::string fFieldText;
};

TEST_F(DialogTest, StandardFilterKeys)
{
    struct Case {
        const char* name;
        SInt16 dialog;
        UInt8 character;
        UInt16 keyCode;
        EventModifiers modifiers;
        DialogItemIndex expected;
    };
    // Each key is followed by a Return, so a key that does nothing still ends the run with ok
    // instead of 99.
    const Case cases[] = {
        {"return", kTextDialogId, kReturnCharCode, kVK_Return, 0, ok},
        {"enter", kTextDialogId, kEnterCharCode, kVK_ANSI_KeypadEnter, 0, ok},
        {"escape", kUserItemDialogId, kEscapeCharCode, kVK_Escape, 0, cancel},
        {"command-period", kUserItemDialogId, '.', 47, cmdKey, cancel},
        // Item 2 of this dialog is a static text: Escape does nothing, the Return after it
        // presses OK.
        {"escape without cancel", kNoCancelDialogId, kEscapeCharCode, kVK_Escape, 0, ok},
    };
    for (const Case& c : cases) {
        const DialogItemIndex item = RunWithInput(
            c.dialog,
            [&](DialogRef) {
                toolbox::testing::PostKey(c.keyCode, c.character, c.modifiers);
                toolbox::testing::PostKey(kVK_Return, kReturnCharCode, 0);
            },
            [] { return RunModal(); });
        EXPECT_EQ(item, c.expected) << c.name;
    }
}

// Escape and Command-period are both ignored, and Enter alone answers ok.
TEST_F(DialogTest, OKOnlyFilterIgnoresTheCancelKeys)
{
    EXPECT_EQ(RunWithInput(
                  kUserItemDialogId,
                  [](DialogRef) {
                      toolbox::testing::PostKey(kVK_Escape, kEscapeCharCode, 0);
                      toolbox::testing::PostKey(47, '.', cmdKey);
                      toolbox::testing::PostKey(kVK_ANSI_KeypadEnter, kEnterCharCode, 0);
                  },
                  [] { return RunModalOKOnly(); }),
        ok);
    EXPECT_EQ(RunWithInput(
                  kUserItemDialogId, [](DialogRef) { toolbox::testing::PostKey(kVK_Return, kReturnCharCode, 0); },
                  [] { return RunModalOKOnly(); }),
        ok);
}

// Makes one ModalDialog call with TextEntryFilter, wrapped in a UPP that is disposed afterwards.
DialogItemIndex RunTextEntry()
{
    ModalFilterUPP filter = NewModalFilterUPP(TextEntryFilter);
    DialogItemIndex item = 0;
    ModalDialog(filter, &item);
    DisposeModalFilterUPP(filter);
    return item;
}

TEST_F(DialogTest, TextEntryReturnBreaksTheLineAndEnterPressesOK)
{
    // Return inserts a line break in the field instead of pressing OK, so only the Enter ends the
    // run, and the field ends up holding "ab\rc".
    const DialogItemIndex item = RunWithInput(
        kTextDialogId,
        [](DialogRef) {
            toolbox::testing::PostText("ab");
            toolbox::testing::PostKey(kVK_Return, kReturnCharCode, 0);
            toolbox::testing::PostText("c");
            toolbox::testing::PostKey(kVK_ANSI_KeypadEnter, kEnterCharCode, 0);
        },
        [] {
            // The text field's keys each end one call; keep calling until a button is hit.
            DialogItemIndex hit = 0;
            do
                hit = RunTextEntry();
            while (hit == 3);
            return hit;
        });
    EXPECT_EQ(item, ok);
    EXPECT_EQ(fFieldText, "ab\rc");
}

// These are globals because the user-item callbacks capture nothing; the dialog is kept so its
// registration can be removed after the run.
int gUserItemDraws = 0;
int gUserItemClicks = 0;
DialogRef gUserItemDialog = nullptr;

TEST_F(DialogTest, UserItemsAreDrawnOnUpdateAndTakeClicksWhenDisabled)
{
    gUserItemDraws = 0;
    gUserItemClicks = 0;
    const DialogItemIndex item = RunWithInput(
        kUserItemDialogId,
        [](DialogRef dialog) {
            gUserItemDialog = dialog;
            RegisterUserItem(
                dialog, 3,
                [](DialogRef, SInt16, const Rect&) {
                    // Updates come after the queued input: the drawing ends the dialog.
                    if (++gUserItemDraws == 1)
                        toolbox::testing::PostKey(kVK_Return, kReturnCharCode, 0);
                },
                [](DialogRef, SInt16 hit, const EventRecord& event, const Rect& box) {
                    EXPECT_EQ(hit, 3);
                    EXPECT_EQ(event.what, mouseDown);
                    // The box matches item 3's rectangle in the resource list, top 10 and left 20.
                    EXPECT_EQ(box.left, 20);
                    EXPECT_EQ(box.top, 10);
                    ++gUserItemClicks;
                });
            Rect all{0, 0, 200, 400};
            // Invalidating the whole window queues an update, which draws the user item after the
            // queued click.
            InvalWindowRect(GetDialogWindow(dialog), &all);
            toolbox::testing::PostClick(toolbox::testing::DialogItemCenter(dialog, 3));
        },
        [] { return RunModal(); });
    UnregisterUserItem(gUserItemDialog, 3);
    EXPECT_EQ(item, ok);
    EXPECT_GE(gUserItemDraws, 1);
    EXPECT_EQ(gUserItemClicks, 1);
}

TEST_F(DialogTest, ItemHelpersReadAndWriteItems)
{
    DialogRef dialog = GetNewDialog(kTextDialogId, nullptr, kFirstWindowOfClass);
    ASSERT_TRUE(dialog != nullptr);
    Str255 text;
    SetText(text, "Backup");
    SetItemText(dialog, 3, text);
    Str255 read;
    GetItemText(dialog, 3, read);
    EXPECT_EQ(Text(read), "Backup");
    SelectItemText(dialog, 3);
    EXPECT_EQ(GetSelectionStart(dialog), 0);
    EXPECT_EQ(GetSelectionEnd(dialog), 6);
    EXPECT_EQ(GetItemType(dialog, 1) & ~kItemDisableBit, kButtonDialogItem);
    // Point{100, 300} lies in OK's rectangle (90, 290)–(110, 358); Point{115, 5} lies in no item,
    // giving -1.
    EXPECT_EQ(FindDialogItemNumber(dialog, Point{100, 300}), 1);
    EXPECT_EQ(FindDialogItemNumber(dialog, Point{115, 5}), -1);
    MarkDefaultButton(dialog);
    ControlRef okButton = nullptr;
    ASSERT_EQ(GetDialogItemAsControl(dialog, 1, &okButton), noErr);
    Boolean isDefault = false;
    Size size = 0;
    // MarkDefaultButton sets the push button's default tag on item 1.
    GetControlData(okButton, 0, kControlPushButtonDefaultTag, sizeof isDefault, &isDefault, &size);
    EXPECT_TRUE(isDefault);
    SetItemDisabled(dialog, 2, true);
    ControlRef cancelButton = nullptr;
    GetDialogItemAsControl(dialog, 2, &cancelButton);
    EXPECT_FALSE(IsControlActive(cancelButton));
    SetItemDisabled(dialog, 2, false);
    EXPECT_TRUE(IsControlActive(cancelButton));
    DisposeDialog(dialog);
}

TEST_F(DialogTest, AnErrorOutsideARunShowsTheAlertWithItsExplanation)
{
    InstallErrorAlert();
    std::vector<std::string> texts;
    bool isAlert = false;
    SInt16 id = 0;
    toolbox::testing::SetModalDialogHook([&](const ModalDialogInfo& info) -> DialogItemIndex {
        isAlert = info.isAlert;
        id = info.resourceID;
        // Items 3 to 6 are the alert's four "^0" to "^3" texts; the explanation is the first and
        // the code the third.
        for (DialogItemIndex i = 3; i <= 6; ++i)
            texts.push_back(toolbox::testing::DialogItemDisplayText(info.dialog, i).toStdString());
        return kErrorAlertContinueItem;
    });
    CheckError(-43);
    EXPECT_TRUE(isAlert);
    EXPECT_EQ(id, kErrorAlertDialogId);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "The file was not found.");
    EXPECT_EQ(texts[2], "(code -43)");
}

TEST_F(DialogTest, TheAlertAnswersTheButtonClicked)
{
    ErrorAlertContents alert{};
    alert.code = -36;
    SetText(alert.paramText[0], "I/O error");
    SetText(alert.secondButtonTitle, "Quit");
    // Each button is clicked at its center, and ShowErrorAlert must answer the item clicked.
    for (DialogItemIndex button : {kErrorAlertContinueItem, kErrorAlertSecondItem}) {
        toolbox::testing::SetModalDialogHook([&](const ModalDialogInfo& info) -> DialogItemIndex {
            toolbox::testing::PostClick(toolbox::testing::DialogItemCenter(info.dialog, button));
            return 0;
        });
        EXPECT_EQ(ShowErrorAlert(alert), button);
    }
    // Return continues; Escape does not pick the button that may quit.
    toolbox::testing::SetModalDialogHook([&](const ModalDialogInfo&) -> DialogItemIndex {
        toolbox::testing::PostKey(kVK_Escape, kEscapeCharCode, 0);
        toolbox::testing::PostKey(kVK_Return, kReturnCharCode, 0);
        return 0;
    });
    // Escape is ignored, and the Return after it picks Continue.
    EXPECT_EQ(ShowErrorAlert(alert), kErrorAlertContinueItem);
}

} // namespace
} // namespace classlibtest
