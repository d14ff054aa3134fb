/*
 * Shows the error alert through StopAlert. ShowErrorAlert sets the four parameter texts, copies
 * the second button's title into gSecondButtonTitle and clears gTitleSet. AlertFilter retitles
 * item 2 on its first call, then defers to OKOnlyFilter. Any result but item 2 is answered as
 * Continue.
 */
#include "windows/ErrorAlert.h"

#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "windows/DialogHelpers.h"

namespace {

// The title the next alert gives its second button; empty keeps the resource's title.
Str255 gSecondButtonTitle = {0};
Boolean gTitleSet = false;

Boolean AlertFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit)
{
    if (!gTitleSet) {
        gTitleSet = true;
        ControlRef button = nullptr;
        if (gSecondButtonTitle[0] > 0 && CountDITL(dialog) >= kErrorAlertSecondItem
            && GetDialogItemAsControl(dialog, kErrorAlertSecondItem, &button) == noErr)
            SetControlTitle(button, gSecondButtonTitle);
    }
    return OKOnlyFilter(dialog, event, itemHit);
}

} // namespace

SInt16 ShowErrorAlert(const ErrorAlertContents& alert)
{
    ParamText(alert.paramText[0], alert.paramText[1], alert.paramText[2], alert.paramText[3]);
    // Copies the length byte and then that many characters, so indices 0 to length inclusive.
    for (int i = 0; i <= alert.secondButtonTitle[0]; ++i)
        gSecondButtonTitle[i] = alert.secondButtonTitle[i];
    gTitleSet = false;
    ModalFilterUPP filter = NewModalFilterUPP(AlertFilter);
    const DialogItemIndex item = StopAlert(kErrorAlertDialogId, filter);
    DisposeModalFilterUPP(filter);
    if (item != kErrorAlertSecondItem)
        return kErrorAlertContinueItem;
    return kErrorAlertSecondItem;
}

void InstallErrorAlert()
{
    SetErrorAlertHook(ShowErrorAlert);
}
