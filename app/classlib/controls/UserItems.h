// Registering the user items of platform dialogs in gUserItems, and drawing and clicking them.
#pragma once

#include "controls/TUserItem.h"

void RegisterUserItem(DialogRef dialog, SInt16 item, UserItemDrawProc draw, UserItemClickProc click);
// Removes and frees the latest registration for (dialog, item); nothing when there is none.
void UnregisterUserItem(DialogRef dialog, SInt16 item);
// Calls the draw procedure with the item's rectangle, with the pen reset.
void DrawUserItem(TUserItem* userItem);
// Draws every user item registered for the dialog, in the order registered.
void DrawUserItemsOf(DialogRef dialog);
// Passes a mouse-down to the latest registration for (dialog, item) that has a click procedure.
void ClickUserItem(DialogRef dialog, SInt16 item, const EventRecord& event);
