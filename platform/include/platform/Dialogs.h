// The Dialog Manager: dialogs and alerts made from 'DLOG', 'DITL' and 'ALRT' resources. A
// dialog is a window of kind 2 whose items (buttons, check boxes, radio buttons and other
// controls; static and editable text; icons; pictures; user items) are numbered from 1.
// ModalDialog runs the layer's modal loop on the front dialog: clicks in other windows are
// refused, the filter procedure sees every event first, editable text takes the keys, and
// "^0" to "^3" in static texts show the ParamText texts.
#pragma once

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Windows.h"

using DialogRef = struct OpaqueDialogPtr*;
using DialogPtr = DialogRef;
using DialogItemIndex = SInt16;
using DialogItemIndexZeroBased = SInt16;
using DialogItemType = SInt16;

// Called with each event before the Dialog Manager handles it; true with *itemHit set ends
// ModalDialog with that item. A filter may also change the event (a null event is ignored).
using ModalFilterProcPtr = Boolean (*)(DialogRef theDialog, EventRecord* theEvent,
    DialogItemIndex* itemHit);
using ModalFilterUPP = ModalFilterProcPtr;
ModalFilterUPP NewModalFilterUPP(ModalFilterProcPtr proc);
void DisposeModalFilterUPP(ModalFilterUPP upp);

// Draws a user item (its handle, set with SetDialogItem).
using UserItemProcPtr = void (*)(DialogRef theDialog, DialogItemIndex itemNo);
using UserItemUPP = UserItemProcPtr;
UserItemUPP NewUserItemUPP(UserItemProcPtr proc);
void DisposeUserItemUPP(UserItemUPP upp);

// Item types; kItemDisableBit added means the item does not end ModalDialog when hit.
enum : DialogItemType {
    userItem = 0,
    ctrlItem = 4,
    btnCtrl = 0,
    chkCtrl = 1,
    radCtrl = 2,
    resCtrl = 3,
    statText = 8,
    editText = 16,
    iconItem = 32,
    picItem = 64,
    itemDisable = 128,
    kUserDialogItem = 0,
    kButtonDialogItem = 4,
    kCheckBoxDialogItem = 5,
    kRadioButtonDialogItem = 6,
    kResourceControlDialogItem = 7,
    kStaticTextDialogItem = 8,
    kEditTextDialogItem = 16,
    kIconDialogItem = 32,
    kPictureDialogItem = 64,
    kItemDisableBit = 128,
};

enum : DialogItemIndex { ok = 1, cancel = 2, kStdOkItemIndex = 1, kStdCancelItemIndex = 2 };
// The icons of StopAlert, NoteAlert and CautionAlert.
enum : SInt16 { kStopIcon = 0, kNoteIcon = 1, kCautionIcon = 2 };

// A dialog from the 'DLOG' resource and its 'DITL'; null when either is missing or damaged.
DialogRef GetNewDialog(SInt16 dialogID, void* dStorage, WindowRef behind);
// A dialog with the items of `items` (a 'DITL' record, which the dialog copies).
DialogRef NewDialog(void* dStorage, const Rect* boundsRect, ConstStr255Param title,
    Boolean visible, SInt16 procID, WindowRef behind, Boolean goAwayFlag, SRefCon refCon,
    Handle items);
// Disposes of the dialog, its window, its controls and the item handles it made.
void DisposeDialog(DialogRef theDialog);
Boolean IsValidDialog(DialogRef theDialog);
WindowRef GetDialogWindow(DialogRef dialog);
CGrafPtr GetDialogPort(DialogRef dialog);
// The dialog whose window this is; null for any other window.
DialogRef GetDialogFromWindow(WindowRef window);

// Drawing: every visible item, then the focused text field's caret or selection.
void DrawDialog(DialogRef theDialog);
// The items that intersect the region (local coordinates).
void UpdateDialog(DialogRef theDialog, RgnHandle updateRgn);

// Runs the modal loop on the front window, which must be a dialog, until an enabled item is
// hit (or the filter ends it); *itemHit is 0 when the front window is not a dialog.
void ModalDialog(ModalFilterUPP modalFilter, DialogItemIndex* itemHit);
// The standard handling that a filter can call: Return and Enter hit the default item,
// Escape and Command-period the cancel item, each shown pressed for a moment.
Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit);
// Modeless dialogs: whether the event is for a dialog, and handling it there.
Boolean IsDialogEvent(const EventRecord* theEvent);
Boolean DialogSelect(const EventRecord* theEvent, DialogRef* theDialog,
    DialogItemIndex* itemHit);

// Items. The handle of a control item is its ControlRef; of a text item a handle holding its
// text; of an icon or picture item the icon suite or picture; of a user item its procedure.
void GetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType* itemType,
    Handle* item, Rect* box);
void SetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType itemType,
    Handle item, const Rect* box);
OSErr GetDialogItemAsControl(DialogRef inDialog, SInt16 inItemNo, ControlRef* outControl);
// The text of a static or editable text item, given the item's handle.
void GetDialogItemText(Handle item, Str255 text);
void SetDialogItemText(Handle item, ConstStr255Param text);
// Makes the editable text item the focus with bytes strtSel to endSel selected (clamped to
// the text and to character boundaries; 0 to 32767 selects everything).
void SelectDialogItemText(DialogRef theDialog, DialogItemIndex itemNo, SInt16 strtSel,
    SInt16 endSel);
// The selection of the focused text field (both 0 when there is none). This layer's stand-in
// for reading the dialog's text-edit record.
void GetDialogTextSelection(DialogRef theDialog, SInt16* selStart, SInt16* selEnd);
void HideDialogItem(DialogRef theDialog, DialogItemIndex itemNo);
void ShowDialogItem(DialogRef theDialog, DialogItemIndex itemNo);
DialogItemIndex CountDITL(DialogRef theDialog);
// The item under the point (local coordinates), counted from 0; -1 for none.
DialogItemIndexZeroBased FindDialogItem(DialogRef theDialog, Point thePt);

OSErr SetDialogDefaultItem(DialogRef theDialog, DialogItemIndex newItem);
DialogItemIndex GetDialogDefaultItem(DialogRef dialog);
OSErr SetDialogCancelItem(DialogRef theDialog, DialogItemIndex newItem);
DialogItemIndex GetDialogCancelItem(DialogRef dialog);
// With tracking on, ModalDialog shows the I-beam over editable text.
OSErr SetDialogTracksCursor(DialogRef theDialog, Boolean tracks);
// The editable text item with the keyboard focus, 0 when none.
DialogItemIndex GetDialogKeyboardFocusItem(DialogRef dialog);

// The texts that replace "^0" to "^3" in static text items; a null string leaves one as it is.
void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2,
    ConstStr255Param param3);

// Editing the focused text field through the clipboard.
void DialogCut(DialogRef theDialog);
void DialogCopy(DialogRef theDialog);
void DialogPaste(DialogRef theDialog);
void DialogDelete(DialogRef theDialog);

// Alerts from 'ALRT' resources: the item hit, or -1 when the stage says the alert is not
// shown (only its beeps sound). Repeating the same alert moves through its four stages.
DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter);
// The stage (0 to 3) of the last alert; ResetAlertStage makes the next alert start at 0.
SInt16 GetAlertStage();
void ResetAlertStage();
