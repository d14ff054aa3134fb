/*
 * Keeps the global list of dialog user items and sends drawing and clicks to their procedures.
 * Registration appends to gUserItems, so the same dialog and item can have several entries.
 * Unregistering and clicking use the latest entry, found by searching from the end, while drawing
 * goes through every matching entry in order. The item's rectangle is read from the dialog on each
 * call, so an item that has moved is drawn where it now is. When gUserItems is null, nothing is
 * registered, found or drawn.
 */
#include "controls/UserItems.h"

#include "application/ApplicationGlobals.h"
#include "controls/TUserItemsArray.h"
#include "objects/ReportResult.h"

namespace {

// The item's current rectangle as the dialog reports it; the type and handle are discarded.
Rect ItemBox(DialogRef dialog, SInt16 item)
{
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box{};
    GetDialogItem(dialog, item, &type, &handle, &box);
    return box;
}

// The index of the latest registration for (dialog, item), or kNoArrayIndex.
UInt32 FindLast(DialogRef dialog, SInt16 item)
{
    if (!gUserItems)
        return kNoArrayIndex;
    // Counts down from Count-1 to 0, and the post-decrement test stops without the unsigned index
    // wrapping. For example, Count 3 visits 2, 1, 0, and Count 0 skips the loop.
    for (UInt32 i = gUserItems->Count(); i-- > 0;) {
        TUserItem* each = gUserItems->GetUserItem(i);
        if (each->fDialog == dialog && each->fItem == item)
            return i;
    }
    return kNoArrayIndex;
}

} // namespace

void RegisterUserItem(DialogRef dialog, SInt16 item, UserItemDrawProc draw, UserItemClickProc click)
{
    if (!gUserItems)
        return;
    auto* userItem = new TUserItem;
    CheckMemError();
    // A failed allocation registers nothing.
    if (!userItem)
        return;
    userItem->Set(dialog, item, draw, click);
    gUserItems->AddUserItem(userItem);
}

void UnregisterUserItem(DialogRef dialog, SInt16 item)
{
    const UInt32 index = FindLast(dialog, item);
    if (index != kNoArrayIndex)
        gUserItems->Delete(index);
}

void DrawUserItem(TUserItem* userItem)
{
    if (!userItem || !userItem->fDrawProc)
        return;
    const Rect box = ItemBox(userItem->fDialog, userItem->fItem);
    // Resets the pen so the draw procedure does not inherit the size, pattern or mode left by
    // earlier drawing.
    PenNormal();
    userItem->fDrawProc(userItem->fDialog, userItem->fItem, box);
}

void DrawUserItemsOf(DialogRef dialog)
{
    if (!gUserItems)
        return;
    for (UInt32 i = 0; i < gUserItems->Count(); ++i) {
        TUserItem* each = gUserItems->GetUserItem(i);
        if (each->fDialog == dialog)
            DrawUserItem(each);
    }
}

void ClickUserItem(DialogRef dialog, SInt16 item, const EventRecord& event)
{
    const UInt32 index = FindLast(dialog, item);
    if (index == kNoArrayIndex)
        return;
    TUserItem* userItem = gUserItems->GetUserItem(index);
    // Only the latest registration is consulted; when it has no click procedure, earlier entries
    // for the item are not tried.
    if (userItem->fClickProc)
        userItem->fClickProc(dialog, item, event, ItemBox(dialog, item));
}
