#include "windows/TModalManualDialog.h"

#include "windows/WindowLayering.h"

void TModalManualDialog::Init(SInt16 resourceId)
{
    TManualDialog::Init(resourceId);
    SetWindowKind(fWindowRef, kModalManualDialogWindowKind);
}
