// The library's two one-button dialogs: the information dialog and the message dialog, whose
// text comes from the dialog parameters the caller set (ParamText).
#pragma once

#include "platform/Types.h"

enum : SInt16 {
    kInfoDialogId = 4184,
    kMessageDialogId = 4009,
};

// Shows the dialog placed at one third of the main screen's height, puts the arrow back
// (StopBusyCursor), waits for its OK button, then hides and disposes of it and restores the
// previous port.
void ShowInfoDialog();
void ShowMessageDialog();
// The same for any dialog resource; the item that ended it (1, OK), or 0 when the dialog could
// not be made.
SInt16 ShowOKDialog(SInt16 dialogId);
