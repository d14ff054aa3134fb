// Making and disposing of dialogs, and reading and changing their items.
#include "platform/BigEndian.h"
#include "platform/Appearance.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include "toolbox/dialogs/DialogAccess.h"
#include "toolbox/dialogs/DialogPlacement.h"
#include "toolbox/menus/MenuRecord.h"

using namespace toolbox;

namespace toolbox {

// Null or stale references become null here, so every call that starts with this treats them as no
// dialog.
DialogRecord* LiveDialog(DialogRef dialog)
{
    return DialogRecord::IsLive(dialog) ? dialog : nullptr;
}

DialogRef MakeDialog(const Rect& bounds, ConstStr255Param title, bool visible, SInt16 procID,
    WindowRef behind, bool goAway, SRefCon refCon, const std::vector<DialogItemSpec>& items)
{
    // The window is always made hidden. It is shown only after its items and focus exist.
    WindowRef window = NewCWindow(nullptr, &bounds, title, false, procID, behind, goAway, refCon);
    if (!window)
        return nullptr;
    // The window kind marks the window as a dialog.
    SetWindowKind(window, kDialogWindowKind);
    SetThemeWindowBackground(window, kThemeBrushDialogBackgroundActive, false);
    auto* dialog = new DialogRecord(window);
    dialog->AddItems(items);
    // The first visible edit text gets the focus with all its text selected. With none, no item
    // has the focus.
    for (DialogItemIndex i = 1; i <= dialog->Count(); ++i)
        if (dialog->Item(i)->IsEditText() && !dialog->Item(i)->fHidden) {
            dialog->SetFocus(i);
            dialog->Item(i)->fField->SelectAll();
            break;
        }
    if (visible)
        ShowWindow(window);
    return dialog;
}

} // namespace toolbox

namespace {

// Returns null for a missing or malformed list, and otherwise the vector that was passed in.
std::vector<DialogItemSpec>* ItemsFromResource(SInt16 id, std::vector<DialogItemSpec>* items)
{
    Handle h = GetResource(FOUR_CHAR("DITL"), id);
    if (!h || !ParseItemList(reinterpret_cast<const UInt8*>(*h), GetHandleSize(h), items))
        return nullptr;
    return items;
}

} // namespace

// UPPs here are plain function pointers, so disposing of one does nothing.
ModalFilterUPP NewModalFilterUPP(ModalFilterProcPtr proc) { return proc; }
void DisposeModalFilterUPP(ModalFilterUPP) {}
UserItemUPP NewUserItemUPP(UserItemProcPtr proc) { return proc; }
void DisposeUserItemUPP(UserItemUPP) {}

DialogRef GetNewDialog(SInt16 dialogID, void*, WindowRef behind)
{
    Handle h = GetResource(FOUR_CHAR("DLOG"), dialogID);
    if (!h)
        return nullptr;
    const UInt8* p = reinterpret_cast<const UInt8*>(*h);
    const Size size = GetHandleSize(h);
    constexpr Size kTitle = 20;
    // The title is a Pascal string at offset 20, and its length byte and every byte it counts must
    // lie within the resource. For example, a title of length 5 needs at least 26 bytes.
    if (size < kTitle + 1 || size < kTitle + 1 + p[kTitle])
        return nullptr;
    using platform::GetBig16;
    std::vector<DialogItemSpec> items;
    // The item list id at offset 18 is read first. A missing or bad list means no window is made
    // at all.
    if (!ItemsFromResource(SInt16(GetBig16(p + 18)), &items))
        return nullptr;
    const Rect bounds{SInt16(GetBig16(p)), SInt16(GetBig16(p + 2)), SInt16(GetBig16(p + 4)),
        SInt16(GetBig16(p + 6))};
    Str255 title;
    std::copy(p + kTitle, p + kTitle + 1 + p[kTitle], title);
    // The flag bytes sit at 10 (visible) and 12 (goAway), after the bounds at 0 to 7 and the
    // procID at 8. The refCon is at 14 to 17.
    const bool visible = p[10] != 0;
    const auto refCon = reinterpret_cast<SRefCon>(uintptr_t(platform::GetBig32(p + 14)));
    // The window is made hidden and is shown only after placement, so it first appears at its
    // placed position.
    DialogRef dialog = MakeDialog(bounds, title, false, SInt16(GetBig16(p + 8)), behind,
        p[12] != 0, refCon, items);
    if (!dialog)
        return nullptr;
    dialog->fResourceID = dialogID;
    // The position word follows the title at the next even offset: a title of length 4 ends at 25,
    // so the word is read at 26. Placement happens only if those two bytes exist.
    Size positionAt = kTitle + 1 + p[kTitle];
    positionAt += positionAt % 2;
    if (positionAt + 2 <= size)
        PlaceByPosition(dialog->fWindow, GetBig16(p + positionAt));
    if (visible)
        ShowWindow(dialog->fWindow);
    return dialog;
}

DialogRef NewDialog(void*, const Rect* boundsRect, ConstStr255Param title, Boolean visible,
    SInt16 procID, WindowRef behind, Boolean goAwayFlag, SRefCon refCon, Handle items)
{
    std::vector<DialogItemSpec> specs;
    // Only the specs parsed from the handle's bytes reach MakeDialog.
    if (!boundsRect || !items
        || !ParseItemList(reinterpret_cast<const UInt8*>(*items), GetHandleSize(items), &specs))
        return nullptr;
    return MakeDialog(*boundsRect, title, visible, procID, behind, goAwayFlag, refCon, specs);
}

void DisposeDialog(DialogRef theDialog)
{
    DialogRecord* d = LiveDialog(theDialog);
    if (!d)
        return;
    WindowRef window = d->fWindow;
    // The window is taken from the record before the record is deleted, and it is disposed of
    // afterwards.
    delete d;
    DisposeWindow(window);
}

Boolean IsValidDialog(DialogRef theDialog)
{
    return LiveDialog(theDialog) != nullptr;
}

WindowRef GetDialogWindow(DialogRef dialog)
{
    DialogRecord* d = LiveDialog(dialog);
    return d ? d->fWindow : nullptr;
}

CGrafPtr GetDialogPort(DialogRef dialog)
{
    DialogRecord* d = LiveDialog(dialog);
    return d ? GetWindowPort(d->fWindow) : nullptr;
}

DialogRef GetDialogFromWindow(WindowRef window)
{
    return window ? DialogRecord::OfWindow(window) : nullptr;
}

void GetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType* itemType,
    Handle* item, Rect* box)
{
    DialogRecord* d = LiveDialog(theDialog);
    DialogItem* it = d ? d->Item(itemNo) : nullptr;
    // An unknown dialog or item gives type 0, a null handle and an empty rectangle.
    if (itemType)
        *itemType = it ? it->fType : DialogItemType(0);
    if (item)
        *item = it ? it->fHandle : nullptr;
    if (box)
        *box = it ? it->fRect : Rect{0, 0, 0, 0};
}

void SetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType itemType,
    Handle item, const Rect* box)
{
    DialogRecord* d = LiveDialog(theDialog);
    DialogItem* it = d ? d->Item(itemNo) : nullptr;
    if (!it)
        return;
    // The kind of an item stays what it was made as; only its enabling can change.
    it->fType = DialogItemType((it->BaseType()) | (itemType & kItemDisableBit));
    // Only a user item takes the new handle, as its drawing procedure. Other items keep their own.
    if (it->BaseType() == userItem)
        it->fHandle = item;
    // A new box also moves the item's control and text field.
    if (box) {
        it->fRect = *box;
        if (it->fControl)
            SetControlBounds(it->fControl, box);
        if (it->fField)
            it->fField->SetFrame(*box);
    }
}

OSErr GetDialogItemAsControl(DialogRef inDialog, SInt16 inItemNo, ControlRef* outControl)
{
    DialogRecord* d = LiveDialog(inDialog);
    DialogItem* it = d ? d->Item(inItemNo) : nullptr;
    // outControl is set to null whenever there is no control. The result is paramErr for a bad
    // dialog or index and errItemNotControl for a non-control item.
    if (outControl)
        *outControl = it ? it->fControl : nullptr;
    if (!it)
        return paramErr;
    return it->fControl ? OSErr(noErr) : OSErr(errItemNotControl);
}

void HideDialogItem(DialogRef theDialog, DialogItemIndex itemNo)
{
    DialogRecord* d = LiveDialog(theDialog);
    DialogItem* it = d ? d->Item(itemNo) : nullptr;
    // Hiding an item that is already hidden does nothing.
    if (!it || it->fHidden)
        return;
    it->fHidden = true;
    if (it->fControl)
        HideControl(it->fControl);
    // A hidden field gives up the focus, and no other field receives it.
    if (d->fFocus == itemNo)
        d->SetFocus(0);
    PortScope scope(d);
    EraseRect(&it->fRect);
    // The area is erased now and also invalidated, so whatever lies beneath is redrawn at the next
    // update.
    InvalWindowRect(d->fWindow, &it->fRect);
}

void ShowDialogItem(DialogRef theDialog, DialogItemIndex itemNo)
{
    DialogRecord* d = LiveDialog(theDialog);
    DialogItem* it = d ? d->Item(itemNo) : nullptr;
    if (!it || !it->fHidden)
        return;
    it->fHidden = false;
    if (it->fControl)
        ShowControl(it->fControl);
    // Showing an item only invalidates its area. It is drawn at the next update.
    InvalWindowRect(d->fWindow, &it->fRect);
}

DialogItemIndex CountDITL(DialogRef theDialog)
{
    DialogRecord* d = LiveDialog(theDialog);
    return d ? d->Count() : 0;
}

DialogItemIndexZeroBased FindDialogItem(DialogRef theDialog, Point thePt)
{
    DialogRecord* d = LiveDialog(theDialog);
    if (!d)
        return -1;
    // The first visible item in index order wins. The result is zero-based, for example item 3
    // gives 2.
    for (DialogItemIndex i = 1; i <= d->Count(); ++i) {
        const DialogItem* it = d->Item(i);
        if (!it->fHidden && PtInRect(thePt, &it->fRect))
            return DialogItemIndexZeroBased(i - 1);
    }
    return -1;
}

OSErr SetDialogDefaultItem(DialogRef theDialog, DialogItemIndex newItem)
{
    DialogRecord* d = LiveDialog(theDialog);
    if (!d)
        return paramErr;
    // The old default loses its default look before the new one gains it. An item without a
    // control is recorded as the default without any look.
    if (DialogItem* old = d->Item(d->fDefaultItem); old && old->fControl) {
        const Boolean off = false;
        SetControlData(old->fControl, 0, kControlPushButtonDefaultTag, 1, &off);
    }
    d->fDefaultItem = newItem;
    if (DialogItem* it = d->Item(newItem); it && it->fControl) {
        const Boolean on = true;
        SetControlData(it->fControl, 0, kControlPushButtonDefaultTag, 1, &on);
    }
    return noErr;
}

DialogItemIndex GetDialogDefaultItem(DialogRef dialog)
{
    DialogRecord* d = LiveDialog(dialog);
    return d ? d->fDefaultItem : 0;
}

OSErr SetDialogCancelItem(DialogRef theDialog, DialogItemIndex newItem)
{
    DialogRecord* d = LiveDialog(theDialog);
    if (!d)
        return paramErr;
    // The index is stored as given, without checking that the item exists.
    d->fCancelItem = newItem;
    return noErr;
}

DialogItemIndex GetDialogCancelItem(DialogRef dialog)
{
    DialogRecord* d = LiveDialog(dialog);
    return d ? d->fCancelItem : 0;
}

OSErr SetDialogTracksCursor(DialogRef theDialog, Boolean tracks)
{
    DialogRecord* d = LiveDialog(theDialog);
    if (!d)
        return paramErr;
    // The flag is only stored here.
    d->fTracksCursor = tracks;
    return noErr;
}

DialogItemIndex GetDialogKeyboardFocusItem(DialogRef dialog)
{
    DialogRecord* d = LiveDialog(dialog);
    return d ? d->fFocus : 0;
}
