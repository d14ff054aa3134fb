/*
 * Shows the preferences object in dialog 128 and copies the controls back only when OK ends the
 * modal loop. Check boxes are flipped by hand after each hit, the pop-up keeps its own value, and
 * three user items draw theme group boxes through one shared UPP. The after-run action maps to a
 * pop-up item by adding two. When the Gestalt power attribute's low bit is clear, the sleep item
 * is disabled and a stored sleep choice is shown as doing nothing.
 */
#include "prefs/PreferencesDialog.h"

#include "prefs/TMirrorlanePrefsFile.h"

#include "platform/Appearance.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Gestalt.h"
#include "platform/Menus.h"

namespace {

enum : DialogItemIndex {
    kOKItem = 1,
    kCancelItem = 2,
    kBeepItem = 3,
    kActionPopUpItem = 4,
    kUnmountItem = 5,
    kTrashItem = 6,
    kActivityLogItem = 7,
    kNewSetItem = 8,
    kSwapWarningItem = 9,   // shows the opposite of noSwapWarning
    kVersionCheckItem = 10,
    kFirstGroupItem = 11,
    kLastGroupItem = 13,
};

constexpr DialogItemIndex kDialogId = 128;
constexpr MenuItemIndex kSleepMenuItem = 6;

// Returns null when the item is not a control, so the two helpers below then do nothing or read 0.
ControlRef ItemControl(DialogRef dialog, DialogItemIndex item)
{
    ControlRef control = nullptr;
    return GetDialogItemAsControl(dialog, item, &control) == noErr ? control : nullptr;
}

void SetItemValue(DialogRef dialog, DialogItemIndex item, SInt16 value)
{
    if (ControlRef control = ItemControl(dialog, item))
        SetControlValue(control, value);
}

SInt16 ItemValue(DialogRef dialog, DialogItemIndex item)
{
    ControlRef control = ItemControl(dialog, item);
    return control ? GetControlValue(control) : 0;
}

bool SystemCanSleep()
{
    SInt32 power = 0;
    return Gestalt(gestaltPowerMgrAttr, &power) == noErr && (power & 1);
}

void DrawGroup(DialogRef dialog, DialogItemIndex item)
{
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box;
    GetDialogItem(dialog, item, &type, &handle, &box);
    DrawThemePrimaryGroup(&box, kThemeStateActive);
}

void ShowPreferences(DialogRef dialog, const TMirrorlanePrefsFile& p)
{
    SetItemValue(dialog, kBeepItem, p.beepWhenDone);
    SetItemValue(dialog, kUnmountItem, p.unmountAfterRun);
    SetItemValue(dialog, kTrashItem, p.moveReplacedToTrash);
    SetItemValue(dialog, kActivityLogItem, p.keepActivityLog);
    SetItemValue(dialog, kNewSetItem, p.newSetAtLaunch);
    SetItemValue(dialog, kSwapWarningItem, !p.noSwapWarning);
    SetItemValue(dialog, kVersionCheckItem, p.checkVersionAtStartUp);

    // Works on a copy, so the preferences keep a stored sleep choice unless OK stores the pop-up,
    // which then shows doing nothing.
    SInt8 action = p.afterAutoRunAction;
    if (!SystemCanSleep()) {
        if (ControlRef popUp = ItemControl(dialog, kActionPopUpItem))
            DisableMenuItem(GetControlPopupMenuHandle(popUp), kSleepMenuItem);
        if (action == kAfterAutoRunSleep)
            action = kAfterAutoRunNothing;
    }
    // Values outside the menu's range show "Do nothing".
    SInt16 menuItem = SInt16(action + 2);
    if (menuItem < 1 || menuItem > 7)
        menuItem = 1;
    SetItemValue(dialog, kActionPopUpItem, menuItem);
}

void StorePreferences(DialogRef dialog, TMirrorlanePrefsFile& p)
{
    p.beepWhenDone = ItemValue(dialog, kBeepItem) != 0;
    p.unmountAfterRun = ItemValue(dialog, kUnmountItem) != 0;
    p.moveReplacedToTrash = ItemValue(dialog, kTrashItem) != 0;
    p.keepActivityLog = ItemValue(dialog, kActivityLogItem) != 0;
    p.newSetAtLaunch = ItemValue(dialog, kNewSetItem) != 0;
    // The box is inverted to match ShowPreferences: a checked box means the swap warning is shown.
    p.noSwapWarning = ItemValue(dialog, kSwapWarningItem) == 0;
    p.checkVersionAtStartUp = ItemValue(dialog, kVersionCheckItem) != 0;
    // Reverses the plus two of ShowPreferences: item 1 stores -1 and item 7 stores 5.
    p.afterAutoRunAction = SInt8(ItemValue(dialog, kActionPopUpItem) - 2);
}

} // namespace

void RunPreferencesDialog(TMirrorlanePrefsFile& preferences)
{
    DialogRef dialog = GetNewDialog(kDialogId, nullptr, kFirstWindowOfClass);
    if (!dialog)
        return;
    UserItemUPP drawGroup = NewUserItemUPP(DrawGroup);
    // All three group items share one UPP, which is disposed only after the dialog.
    for (DialogItemIndex item = kFirstGroupItem; item <= kLastGroupItem; ++item) {
        DialogItemType type = 0;
        Handle handle = nullptr;
        Rect box;
        GetDialogItem(dialog, item, &type, &handle, &box);
        SetDialogItem(dialog, item, type, reinterpret_cast<Handle>(drawGroup), &box);
    }
    // With these set, the standard filter of ModalDialog treats Return and Escape as hits on OK
    // and Cancel, which end the loop.
    SetDialogDefaultItem(dialog, kOKItem);
    SetDialogCancelItem(dialog, kCancelItem);
    ShowPreferences(dialog, preferences);
    ShowWindow(GetDialogWindow(dialog));

    DialogItemIndex hit = 0;
    do {
        ModalDialog(nullptr, &hit);
        // Every other item is a check box; the pop-up tracks its own value.
        if (hit > kCancelItem && hit != kActionPopUpItem && hit < kFirstGroupItem)
            SetItemValue(dialog, hit, !ItemValue(dialog, hit));
    } while (hit != kOKItem && hit != kCancelItem);

    // Cancel leaves the preferences object untouched. Both paths dispose the dialog before the UPP
    // it calls.
    if (hit == kOKItem)
        StorePreferences(dialog, preferences);
    DisposeDialog(dialog);
    DisposeUserItemUPP(drawGroup);
}
