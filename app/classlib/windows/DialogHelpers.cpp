/*
 * Wraps Dialog Manager calls by 1-based item number and provides the modal filters. Lookups check
 * the item against CountDITL, so an item out of range gives null or 0, or does nothing. RunModal
 * and RunModalOKOnly wrap StandardFilter or OKOnlyFilter in a UPP, run ModalDialog and dispose of
 * the UPP. Both filters go through Filter, which sets the dialog's port and finds the hovered
 * item. It then maps keys to item 1 (ok) or item 2 (cancel), draws the dialog's own updates, and
 * hands other windows' updates to gEventLoop. TextEntryFilter sits in front of StandardFilter.
 */
#include "windows/DialogHelpers.h"

#include "application/TEventLoop.h"
#include "application/ApplicationGlobals.h"
#include "application/ProcessHelpers.h"
#include "controls/UserItems.h"
#include "notifications/TNotificationArray.h"
#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Menus.h"
#include "windows/Screens.h"

namespace {

enum : UInt8 { kPeriod = '.' };

ControlRef ItemControl(DialogRef dialog, SInt16 item)
{
    ControlRef control = nullptr;
    if (item < 1 || item > CountDITL(dialog))
        return nullptr;
    if (GetDialogItemAsControl(dialog, item, &control) != noErr)
        return nullptr;
    return control;
}

Boolean IsButtonItem(DialogRef dialog, SInt16 item)
{
    if (item < 1 || item > CountDITL(dialog))
        return false;
    // The disable bit is masked off, so a disabled button still counts as a button.
    return (GetItemType(dialog, item) & ~kItemDisableBit) == kButtonDialogItem;
}

// Flashes the item's control for kButtonPressTicks when it has one. It always returns true with
// itemHit set, so ModalDialog returns that item.
Boolean PressItem(DialogRef dialog, SInt16 item, DialogItemIndex* itemHit)
{
    if (ControlRef control = ItemControl(dialog, item)) {
        HiliteControl(control, 1);
        Delay(kButtonPressTicks, nullptr);
        HiliteControl(control, 0);
    }
    *itemHit = item;
    return true;
}

void UpdateDialogWindow(DialogRef dialog)
{
    WindowRef window = GetDialogWindow(dialog);
    // MarkDefaultButton runs before DrawDialog so the button is drawn with the default look. The
    // drawing sits between BeginUpdate and EndUpdate, which limits it to the update region.
    BeginUpdate(window);
    MarkDefaultButton(dialog);
    DrawDialog(dialog);
    DrawUserItemsOf(dialog);
    EndUpdate(window);
}

void TrackCursor(DialogRef dialog, SInt16 hovered)
{
    // Only the edit-text type bit is tested. An item of -1 (nothing hovered) gives the arrow.
    if (hovered > 0 && (GetItemType(dialog, hovered) & kEditTextDialogItem)) {
        if (CursHandle beam = GetCursor(iBeamCursor))
            SetCursor(*beam);
        return;
    }
    Cursor arrow{};
    SetCursor(GetQDGlobalsArrow(&arrow));
}

// What both filters share; okOnly drops the cursor, auto-keys and the cancel keys.
Boolean Filter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit, Boolean okOnly)
{
    SetPort(GetDialogPort(dialog));
    // event->where is global; the conversion uses the dialog's port, which is why SetPort comes
    // first.
    Point local = event->where;
    GlobalToLocal(&local);
    const SInt16 hovered = FindDialogItemNumber(dialog, local);
    if (!okOnly)
        TrackCursor(dialog, hovered);
    switch (event->what) {
    case mouseDown:
        // Only an item that is exactly a disabled user item goes to ClickUserItem. The filter
        // returns false so ModalDialog still handles the click.
        if (hovered > 0 && GetItemType(dialog, hovered) == (kUserDialogItem | kItemDisableBit))
            ClickUserItem(dialog, hovered, *event);
        return false;
    case autoKey:
        if (okOnly)
            return false;
        // In StandardFilter a held key repeats the shortcuts below; OKOnlyFilter ignores auto-key
        // events.
        [[fallthrough]];
    case keyDown: {
        // The character is the low byte of the message and the key code is the next byte.
        const UInt8 character = UInt8(event->message & charCodeMask);
        const UInt8 keyCode = UInt8((event->message & keyCodeMask) >> 8);
        if ((character == kReturnCharCode || character == kEnterCharCode) && IsButtonItem(dialog, ok))
            return PressItem(dialog, ok, itemHit);
        if (okOnly)
            return false;
        const Boolean commandPeriod = character == kPeriod && (event->modifiers & cmdKey);
        // Escape is matched by key code, Command-period by character and modifier.
        if ((commandPeriod || keyCode == kVK_Escape) && IsButtonItem(dialog, cancel))
            return PressItem(dialog, cancel, itemHit);
        return false;
    }
    case updateEvt: {
        // For an update event the message holds the window to update.
        auto window = reinterpret_cast<WindowRef>(event->message);
        if (window == GetDialogWindow(dialog)) {
            UpdateDialogWindow(dialog);
        } else if (gEventLoop) {
            gEventLoop->DispatchEvent(*event);
            // Dispatching may draw in another port, so the dialog's port is set again.
            SetPort(GetDialogPort(dialog));
        }
        return false;
    }
    default:
        return false;
    }
}

DialogItemIndex RunWith(ModalFilterProcPtr proc)
{
    ModalFilterUPP filter = NewModalFilterUPP(proc);
    // MemError is checked right after NewModalFilterUPP, before ModalDialog gets the filter.
    CheckResult(MemError());
    DialogItemIndex item = 0;
    ModalDialog(filter, &item);
    DisposeModalFilterUPP(filter);
    return item;
}

} // namespace

SInt16 FindDialogItemNumber(DialogRef dialog, Point local)
{
    const DialogItemIndexZeroBased found = FindDialogItem(dialog, local);
    // FindDialogItem is zero-based with -1 for none, so 0 becomes item 1 and -1 stays -1.
    return found < 0 ? SInt16(-1) : SInt16(found + 1);
}

Handle GetItemHandle(DialogRef dialog, SInt16 item)
{
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box{};
    GetDialogItem(dialog, item, &type, &handle, &box);
    return handle;
}

SInt16 GetItemType(DialogRef dialog, SInt16 item)
{
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box{};
    GetDialogItem(dialog, item, &type, &handle, &box);
    return type;
}

void SetItemText(DialogRef dialog, SInt16 item, ConstStr255Param text)
{
    if (Handle handle = GetItemHandle(dialog, item))
        SetDialogItemText(handle, text);
}

void GetItemText(DialogRef dialog, SInt16 item, StringPtr text)
{
    // Without a handle the result is an empty Pascal string.
    text[0] = 0;
    if (Handle handle = GetItemHandle(dialog, item))
        GetDialogItemText(handle, text);
}

void SelectItemText(DialogRef dialog, SInt16 item)
{
    // The range 0 to 255 spans the whole of a Str255 field.
    SelectDialogItemText(dialog, item, 0, 255);
}

void SetItemDisabled(DialogRef dialog, SInt16 item, Boolean disabled)
{
    if (ControlRef control = ItemControl(dialog, item)) {
        if (disabled)
            DeactivateControl(control);
        else
            ActivateControl(control);
    }
}

void SetItemValue(DialogRef dialog, SInt16 item, SInt16 value)
{
    if (ControlRef control = ItemControl(dialog, item))
        SetControlValue(control, value);
}

SInt16 GetItemValue(DialogRef dialog, SInt16 item)
{
    ControlRef control = ItemControl(dialog, item);
    return control ? GetControlValue(control) : SInt16(0);
}

MenuRef GetItemPopupMenu(DialogRef dialog, SInt16 item)
{
    ControlRef control = ItemControl(dialog, item);
    return control ? GetControlPopupMenuHandle(control) : nullptr;
}

void EnablePopupItem(DialogRef dialog, SInt16 item, SInt16 menuItem)
{
    if (MenuRef menu = GetItemPopupMenu(dialog, item))
        EnableMenuItem(menu, MenuItemIndex(menuItem));
}

void DisablePopupItem(DialogRef dialog, SInt16 item, SInt16 menuItem)
{
    if (MenuRef menu = GetItemPopupMenu(dialog, item))
        DisableMenuItem(menu, MenuItemIndex(menuItem));
}

SInt16 GetSelectionStart(DialogRef dialog)
{
    SInt16 start = 0;
    SInt16 end = 0;
    GetDialogTextSelection(dialog, &start, &end);
    return start;
}

SInt16 GetSelectionEnd(DialogRef dialog)
{
    SInt16 start = 0;
    SInt16 end = 0;
    GetDialogTextSelection(dialog, &start, &end);
    return end;
}

void MarkDefaultButton(DialogRef dialog)
{
    if (ControlRef control = ItemControl(dialog, ok)) {
        const Boolean isDefault = true;
        SetControlData(control, kControlEntireControl, kControlPushButtonDefaultTag,
            sizeof isDefault, &isDefault);
    }
}

void PositionDialog(DialogRef dialog, Boolean centred)
{
    PositionWindow(GetDialogWindow(dialog), centred ? kPositionCentred : kPositionAlert);
    // A dialog positioned while the application is in the background also asks for the user's
    // attention.
    if (!IsFrontProcess())
        RequestAttention();
}

DialogItemIndex RunModal()
{
    return RunWith(StandardFilter);
}

DialogItemIndex RunModalOKOnly()
{
    return RunWith(OKOnlyFilter);
}

Boolean StandardFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit)
{
    return Filter(dialog, event, itemHit, false);
}

Boolean OKOnlyFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit)
{
    return Filter(dialog, event, itemHit, true);
}

Boolean TextEntryFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit)
{
    const Boolean key = event->what == keyDown || event->what == autoKey;
    // The Dialog Manager's text field takes the Return (a line break), the clipboard commands,
    // the keypad clear key, Tab and every other character itself; the filter only keeps Return
    // from pressing the default button.
    if (key && UInt8(event->message & charCodeMask) == kReturnCharCode)
        return false;
    return StandardFilter(dialog, event, itemHit);
}
