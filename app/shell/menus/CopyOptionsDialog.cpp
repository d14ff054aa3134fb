/*
 * Runs the front set's copy options dialog modally. The four check boxes are loaded from the set's
 * document and flipped by hand as they are clicked. Only when OK ends the loop are they written
 * back, with the set marked dirty. After every flip, the copy-older box is checked again against
 * the no-newer-warning box and the copy mode, which is read once before the loop. A user-item
 * procedure draws the group box, and its UPP lives until the dialog is disposed.
 */
#include "menus/CopyOptionsDialog.h"

#include "application/SetWindows.h"
#include "errors/BusyCursor.h"
#include "platform/Appearance.h"
#include "menus/FrontSet.h"
#include "run/TRunWindow.h"
#include "settings/TMirrorlaneFile.h"
#include "windows/DialogHelpers.h"
#include "windows/WindowLayering.h"

namespace {

constexpr SInt16 kTwoWayMode = 4;

// When copy-older is not allowed it is cleared as well as disabled. When it is allowed again it is
// only re-enabled and stays unchecked: turning no-newer warnings off, on and off again leaves
// copy-older at 0.
void EnforceCopyOlder(DialogRef dialog, SInt16 copyMode)
{
    const Boolean allowed = CopyOlderAllowed(GetItemValue(dialog, kNoNewerWarningItem) != 0, copyMode);
    if (!allowed)
        SetItemValue(dialog, kCopyOlderItem, 0);
    SetItemDisabled(dialog, kCopyOlderItem, !allowed);
}

// User item 7 frames the four check boxes with the theme's primary group box.
void DrawGroupBox(DialogRef dialog, DialogItemIndex item)
{
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box;
    GetDialogItem(dialog, item, &type, &handle, &box);
    DrawThemePrimaryGroup(&box, kThemeStateActive);
}

void InstallGroupBox(DialogRef dialog, UserItemUPP draw)
{
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box;
    GetDialogItem(dialog, kCopyOptionsGroupItem, &type, &handle, &box);
    // The UPP takes the place of the item's handle, which makes the dialog call DrawGroupBox for
    // this item. The caller may dispose the UPP only after the dialog is gone.
    SetDialogItem(dialog, kCopyOptionsGroupItem, type, reinterpret_cast<Handle>(draw), &box);
}

} // namespace

Boolean CopyOlderAllowed(Boolean noNewerWarning, SInt16 copyMode)
{
    return noNewerWarning && copyMode != kTwoWayMode;
}

void RunCopyOptionsDialog()
{
    TWindow* window = FrontSetWindow();
    TRunWindow* run = RunWindowOf(window);
    TMirrorlaneFile* document = DocumentOf(window);
    if (!run || !document)
        return;
    DialogRef dialog = GetNewDialog(kCopyOptionsDialogId, nullptr, kFirstWindowOfClass);
    if (!dialog)
        return;
    UserItemUPP drawGroup = NewUserItemUPP(DrawGroupBox);
    InstallGroupBox(dialog, drawGroup);
    const SInt16 copyMode = run->CopyMode();
    SetItemValue(dialog, kNoNewerWarningItem, document->noNewerDestinationWarning);
    SetItemValue(dialog, kNoBothChangedItem, document->noBothChangedWarning);
    SetItemValue(dialog, kNoFutureDateItem, document->noFutureDateWarning);
    SetItemValue(dialog, kCopyOlderItem, document->copyOlderFiles);
    EnforceCopyOlder(dialog, copyMode);
    MarkDefaultButton(dialog);
    PositionDialog(dialog, false);
    StopBusyCursor();
    ShowWindowLayered(GetDialogWindow(dialog));
    DialogItemIndex item = 0;
    while (item != ok && item != cancel) {
        item = RunModal();
        // Items 3 to 6 do not toggle themselves, so each hit flips the value and then applies the
        // copy-older rule again. For example, unchecking the no-newer-warning box clears
        // copy-older at once.
        if (item >= kNoNewerWarningItem && item <= kCopyOlderItem) {
            SetItemValue(dialog, item, GetItemValue(dialog, item) ? 0 : 1);
            EnforceCopyOlder(dialog, copyMode);
        }
    }
    if (item == ok) {
        document->noNewerDestinationWarning = GetItemValue(dialog, kNoNewerWarningItem) != 0;
        document->noBothChangedWarning = GetItemValue(dialog, kNoBothChangedItem) != 0;
        document->noFutureDateWarning = GetItemValue(dialog, kNoFutureDateItem) != 0;
        document->copyOlderFiles = GetItemValue(dialog, kCopyOlderItem) != 0;
        document->MarkDirty();
    }
    HideWindowLayered(GetDialogWindow(dialog));
    DisposeDialog(dialog);
    DisposeUserItemUPP(drawGroup);
}
