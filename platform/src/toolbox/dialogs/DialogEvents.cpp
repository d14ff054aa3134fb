// What a dialog does with an event: clicks in its items, keys for its focused text field,
// activation, updates and idle time; the standard keys of the standard filter; modeless
// dialogs' DialogSelect.
#include "toolbox/dialogs/DialogAccess.h"
#include "toolbox/events/EventPump.h"
#include "toolbox/windows/WindowRecord.h"

using namespace toolbox;

namespace {

// This is how many ticks a flashed button stays drawn pressed.
constexpr UInt32 kFlashTicks = 8;

// The point is converted through the dialog's port, and the caller's port is restored afterwards.
Point LocalPoint(const DialogRecord& dialog, Point global)
{
    PortScope scope(const_cast<DialogRecord*>(&dialog));
    GlobalToLocal(&global);
    return global;
}

void RedrawField(DialogRecord& dialog, DialogItemIndex index)
{
    PortScope scope(&dialog);
    DrawDialogItem(dialog, index);
}

// Follows the mouse from a click in a text field, extending the selection.
void TrackFieldClick(DialogRecord& dialog, DialogItemIndex index, Point where, bool extend)
{
    DialogItem* item = dialog.Item(index);
    // A change of focus redraws every edit text item, so the old field loses its ring and the new
    // one gains it.
    if (dialog.fFocus != index) {
        dialog.SetFocus(index);
        for (DialogItemIndex i = 1; i <= dialog.Count(); ++i)
            if (dialog.Item(i)->IsEditText())
                RedrawField(dialog, i);
    }
    PortScope scope(&dialog);
    item->fField->Click(where, extend);
    DrawDialogItem(dialog, index);
    // While the button stays down, the selection follows the mouse and is redrawn at each step.
    while (StillDown()) {
        Point now{};
        GetMouse(&now);
        item->fField->DragTo(now);
        DrawDialogItem(dialog, index);
    }
    EventRecord up{};
    // A waiting mouse-up is taken from the queue only if it comes before any mouse-down. Its
    // global point is made local in the scope's port and ends the selection exactly where the
    // button was released.
    if (EventAvail(mUpMask | mDownMask, &up) && up.what == mouseUp) {
        GetNextEvent(mUpMask, &up);
        GlobalToLocal(&up.where);
        item->fField->DragTo(up.where);
        DrawDialogItem(dialog, index);
    }
}

bool Click(DialogRecord& dialog, const EventRecord& event, DialogItemIndex* itemHit)
{
    const Point where = LocalPoint(dialog, event.where);
    // FindDialogItem is zero-based and gives -1 on a miss, so a miss becomes index 0 here.
    const DialogItemIndex index = DialogItemIndex(FindDialogItem(&dialog, where) + 1);
    DialogItem* item = dialog.Item(index);
    if (!item)
        return false;
    if (item->fControl) {
        PortScope scope(&dialog);
        // Releasing the button outside the control reports no item.
        if (TrackControl(item->fControl, where, kControlActionUseDefault) == kControlNoPart)
            return false;
    } else if (item->IsEditText()) {
        TrackFieldClick(dialog, index, where, event.modifiers & shiftKey);
    }
    // Disabled items are still tracked and edited but are never reported as hit.
    if (!item->IsEnabled())
        return false;
    *itemHit = index;
    return true;
}

// Tab moves the focus to the next (Shift: previous) visible text field, all selected.
void MoveFocus(DialogRecord& dialog, bool forward)
{
    const DialogItemIndex count = dialog.Count();
    for (DialogItemIndex step = 1; step <= count; ++step) {
        // With no focus, forward starts at 0 so that step 1 lands on item 1, and backward starts
        // at 1 so that step 1 wraps to the last item.
        const DialogItemIndex start = dialog.fFocus ? dialog.fFocus : (forward ? 0 : 1);
        const DialogItemIndex index = DialogItemIndex(
            ((start - 1 + (forward ? step : -step)) % count + count) % count + 1);
        DialogItem* item = dialog.Item(index);
        // The search stops after count steps. With no visible edit text, the focus is unchanged,
        // and a single field wraps onto itself and has all its text selected.
        if (item->IsEditText() && !item->fHidden) {
            const DialogItemIndex old = dialog.fFocus;
            dialog.SetFocus(index);
            item->fField->SelectAll();
            if (old)
                RedrawField(dialog, old);
            RedrawField(dialog, index);
            return;
        }
    }
}

bool Key(DialogRecord& dialog, const EventRecord& event, DialogItemIndex* itemHit)
{
    const UInt8 charCode = UInt8(event.message & charCodeMask);
    const UInt16 keyCode = UInt16((event.message & keyCodeMask) >> 8);
    if (event.modifiers & cmdKey) {
        // Setting bit 0x20 folds capital letters to lower case, so shifted command keys match too.
        // Command keys never report an item.
        switch (charCode | 0x20) {
        case 'x': DialogCut(&dialog); break;
        case 'c': DialogCopy(&dialog); break;
        case 'v': DialogPaste(&dialog); break;
        case 'a':
            if (dialog.FocusField()) {
                dialog.FocusField()->SelectAll();
                RedrawField(dialog, dialog.fFocus);
            }
            break;
        default: break;
        }
        return false;
    }
    // Tab never reaches the field itself.
    if (charCode == kTabCharCode) {
        MoveFocus(dialog, !(event.modifiers & shiftKey));
        return false;
    }
    DialogTextField* field = dialog.FocusField();
    // A key that the field does not take is neither stored nor reported.
    if (!field || !field->Key(charCode, keyCode, event.modifiers))
        return false;
    dialog.StoreFieldText(dialog.fFocus);
    RedrawField(dialog, dialog.fFocus);
    // Typing in a disabled field still changes its text but is not reported.
    if (!dialog.Item(dialog.fFocus)->IsEnabled())
        return false;
    *itemHit = dialog.fFocus;
    return true;
}

void Activate(DialogRecord& dialog, bool active)
{
    // Every control follows the activation. The whole dialog is then redrawn, so frames, focus
    // rings and text colours change state together.
    for (const DialogItem& item : dialog.fItems)
        if (item.fControl)
            active ? ActivateControl(item.fControl) : DeactivateControl(item.fControl);
    if (DialogTextField* field = dialog.FocusField())
        field->SetActive(active);
    DrawDialog(&dialog);
}

void Idle(DialogRecord& dialog)
{
    if (DialogTextField* field = dialog.FocusField()) {
        PortScope scope(&dialog);
        field->Idle();
    }
    IdleControls(dialog.fWindow);
}

bool IsReturnKey(UInt8 charCode)
{
    // Return and Enter both stand for the default item.
    return charCode == kReturnCharCode || charCode == kEnterCharCode;
}

} // namespace

namespace toolbox {

void FlashItem(DialogRecord& dialog, DialogItemIndex index)
{
    DialogItem* item = dialog.Item(index);
    if (!item || !item->fControl)
        return;
    // Showing the press depends on the control drawing its button part as pressed.
    HiliteControl(item->fControl, kControlButtonPart);
    // Let the desktop show the pressed button before it comes back up.
    EventPump::Shared().Sleep(kFlashTicks);
    HiliteControl(item->fControl, kControlNoPart);
}

bool HandleDialogEvent(DialogRecord& dialog, const EventRecord& event, DialogItemIndex* itemHit)
{
    WindowRef window = dialog.fWindow;
    switch (event.what) {
    case mouseDown:
        return Click(dialog, event, itemHit);
    case keyDown:
    case autoKey:
        return Key(dialog, event, itemHit);
    case activateEvt:
        // Activation and update events for other windows are ignored and report no item.
        if (reinterpret_cast<WindowRef>(event.message) == window)
            Activate(dialog, event.modifiers & activeFlag);
        return false;
    case updateEvt:
        if (reinterpret_cast<WindowRef>(event.message) == window) {
            // The whole dialog is redrawn inside the update, not just the update region.
            BeginUpdate(window);
            DrawDialog(&dialog);
            EndUpdate(window);
        }
        return false;
    case nullEvent:
        Idle(dialog);
        return false;
    default:
        return false;
    }
}

} // namespace toolbox

Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit)
{
    DialogRecord* d = LiveDialog(theDialog);
    if (!d || !event || (event->what != keyDown && event->what != autoKey))
        return false;
    const UInt8 charCode = UInt8(event->message & charCodeMask);
    const UInt16 keyCode = UInt16((event->message & keyCodeMask) >> 8);
    DialogItemIndex item = 0;
    // Return or Enter without Command picks the default item. Escape or Command-period picks the
    // cancel item. Any other key leaves item 0, which finds no item, so the filter returns false.
    if (IsReturnKey(charCode) && !(event->modifiers & cmdKey))
        item = d->fDefaultItem;
    else if (keyCode == kVK_Escape || (charCode == '.' && (event->modifiers & cmdKey)))
        item = d->fCancelItem;
    DialogItem* it = d->Item(item);
    // A disabled, hidden or inactive item cannot be chosen from the keyboard.
    if (!it || !it->IsEnabled() || it->fHidden
        || (it->fControl && !IsControlActive(it->fControl)))
        return false;
    // The button flashes before the hit is reported, as if it had been clicked.
    FlashItem(*d, item);
    if (itemHit)
        *itemHit = item;
    return true;
}

Boolean IsDialogEvent(const EventRecord* theEvent)
{
    if (!theEvent)
        return false;
    switch (theEvent->what) {
    case activateEvt:
    case updateEvt:
        // Activate and update events go by the window in the message. A mouse-down counts only in
        // the content of a dialog window. Every other event belongs to the front non-floating
        // window if that is a dialog.
        return GetDialogFromWindow(reinterpret_cast<WindowRef>(theEvent->message)) != nullptr;
    case mouseDown: {
        WindowRef window = nullptr;
        return FindWindow(theEvent->where, &window) == inContent
            && GetDialogFromWindow(window) != nullptr;
    }
    default:
        return GetDialogFromWindow(FrontNonFloatingWindow()) != nullptr;
    }
}

Boolean DialogSelect(const EventRecord* theEvent, DialogRef* theDialog, DialogItemIndex* itemHit)
{
    if (!theEvent)
        return false;
    WindowRef window = FrontNonFloatingWindow();
    // The window is chosen the same way as in IsDialogEvent.
    if (theEvent->what == activateEvt || theEvent->what == updateEvt)
        window = reinterpret_cast<WindowRef>(theEvent->message);
    else if (theEvent->what == mouseDown)
        FindWindow(theEvent->where, &window);
    DialogRecord* d = LiveDialog(GetDialogFromWindow(window));
    if (!d)
        return false;
    // theDialog is set whenever the window is a live dialog, even if no item is hit.
    if (theDialog)
        *theDialog = d;
    DialogItemIndex hit = 0;
    const bool result = HandleDialogEvent(*d, *theEvent, &hit);
    // itemHit is given 0 when no item was hit.
    if (itemHit)
        *itemHit = hit;
    return result;
}
