// Helpers for dialogs run by the platform's Dialog Manager, addressed by item number, and the
// library's modal loops with their keyboard filters.
#pragma once

#include "platform/Dialogs.h"

// The 1-based item under the local point, or -1.
SInt16 FindDialogItemNumber(DialogRef dialog, Point local);
// The item's handle (its control for a control item) and type.
Handle GetItemHandle(DialogRef dialog, SInt16 item);
SInt16 GetItemType(DialogRef dialog, SInt16 item);
void SetItemText(DialogRef dialog, SInt16 item, ConstStr255Param text);
void GetItemText(DialogRef dialog, SInt16 item, StringPtr text);
// Selects the whole text of an editable text item and gives it the focus.
void SelectItemText(DialogRef dialog, SInt16 item);
// Deactivates the item's control when disabled is set, activates it otherwise.
void SetItemDisabled(DialogRef dialog, SInt16 item, Boolean disabled);
void SetItemValue(DialogRef dialog, SInt16 item, SInt16 value);
SInt16 GetItemValue(DialogRef dialog, SInt16 item);
MenuRef GetItemPopupMenu(DialogRef dialog, SInt16 item);
void EnablePopupItem(DialogRef dialog, SInt16 item, SInt16 menuItem);
void DisablePopupItem(DialogRef dialog, SInt16 item, SInt16 menuItem);
// The selection of the dialog's current text field.
SInt16 GetSelectionStart(DialogRef dialog);
SInt16 GetSelectionEnd(DialogRef dialog);
// Gives item 1's control the default-button look.
void MarkDefaultButton(DialogRef dialog);
// Horizontally centred on the screen under the mouse; vertically centred or at one third.
void PositionDialog(DialogRef dialog, Boolean centred);

// The platform's modal loop on the front dialog with StandardFilter, or with OKOnlyFilter; the
// item hit.
DialogItemIndex RunModal();
DialogItemIndex RunModalOKOnly();

// Return and Enter hit item 1, Escape and Command-period item 2 (each only when that item is a
// button); the I-beam over editable text; the dialog's updates drawn with its user items; clicks
// on disabled user items passed to their click procedures; updates of other windows handed to
// the event loop.
Boolean StandardFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit);
// As StandardFilter, without the cursor, and only Return and Enter on key-down.
Boolean OKOnlyFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit);
// For dialogs with multi-line text: Return types a line break into the current text field
// instead of pressing the default button; everything else as StandardFilter.
Boolean TextEntryFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit);

enum : SInt16 { kButtonPressTicks = 10 };
