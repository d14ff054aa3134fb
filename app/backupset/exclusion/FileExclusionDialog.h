// What the rest of the application asks of the file exclusion dialog: opening it for a set,
// finding the open one, and what the Edit menu may do with its focused field.
#pragma once

#include "platform/Types.h"

class TMirrorlaneFile;
class TFileExclusionDialog;

// Opens the dialog for the set (the set's window owns the set and outlives the dialog).
TFileExclusionDialog* OpenFileExclusionDialog(TMirrorlaneFile* set);
// The open exclusion dialog (window kind 2), or null.
TFileExclusionDialog* FindFileExclusionDialog();
// The open dialog's prefix or suffix field has the focus.
Boolean FileExclusionFieldActive();
// That field has a non-empty selection.
Boolean FileExclusionFieldHasSelection();

// The Edit menu's items that act on the dialog's focused field.
enum : SInt16 {
    kEditCutItem = 3,
    kEditCopyItem = 4,
    kEditPasteItem = 5,
    kEditClearItem = 6,
};
// Performs Edit item 3 to 6 on the open dialog's focused field; false when there is no dialog.
Boolean DoFileExclusionEditCommand(SInt16 item);
// Whether the Edit item may be chosen now: Cut, Copy and Clear when the focused field has a
// selection, Paste when the clipboard holds text; none without the dialog or while its list has
// the focus.
Boolean FileExclusionEditItemEnabled(SInt16 item);
// Closes, without storing anything, every exclusion dialog open on the set: called when the
// set's window goes away, so that no dialog is left editing a freed set.
void CloseFileExclusionDialogsOf(const TMirrorlaneFile* set);
