/*
 * Asks for the user's attention while the application is in the background, then builds a manual
 * dialog and re-marks it as kind 11. With that kind, ShowWindowLayered also disables item 0 of the
 * application menu.
 */
#include "windows/TModalManualDialog.h"

#include "application/ProcessHelpers.h"
#include "notifications/TNotificationArray.h"
#include "windows/WindowLayering.h"

void TModalManualDialog::Init(SInt16 resourceId)
{
    if (!IsFrontProcess())
        RequestAttention();
    TManualDialog::Init(resourceId);
    SetWindowKind(fWindowRef, kModalManualDialogWindowKind);
}
