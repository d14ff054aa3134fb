// The backup sets the menu commands act on: the front set's window and document, opening a set
// through the open dialog, closing the run window's set, and the commands over all open sets.
#pragma once

#include "platform/Types.h"

class TMirrorlaneFile;
class TRunWindow;
class TWindow;

// The document of a backup-set window (null for any other window).
TMirrorlaneFile* DocumentOf(TWindow* window);
TRunWindow* RunWindowOf(TWindow* window);
TMirrorlaneFile* FrontSetDocument();
// File > Open: a new window whose document asks for a backup set and reads it; shown in front
// on success, freed otherwise.
void OpenSetWithDialog();
// File > Close: refused during a run; otherwise the save question for the run window's set,
// whose window closes unless the user cancels.
void CloseRunWindowSet();
