/*
 * Marks a push button as the default button once its platform control exists.
 */
#include "controls/TDefaultButton.h"

#include "errors/CheckError.h"

void TDefaultButton::Init(SInt16 resourceId, TWindow* window)
{
    TButton::Init(resourceId, window);
    if (!fControlRef)
        return;
    const Boolean isDefault = true;
    CheckResult(SetControlData(fControlRef, kControlEntireControl, kControlPushButtonDefaultTag,
        sizeof isDefault, &isDefault));
}
