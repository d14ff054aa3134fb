#include "scheduledialogs/TScheduledDocumentsOKButton.h"

#include "scheduledialogs/TScheduledDocumentsDialog.h"

void TScheduledDocumentsOKButton::Hit()
{
    // The dialog goes once the click or key that pressed this button has been handled.
    if (auto* dialog = dynamic_cast<TScheduledDocumentsDialog*>(fWindow))
        dialog->RequestClose();
}
