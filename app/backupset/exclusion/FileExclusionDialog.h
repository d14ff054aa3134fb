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
