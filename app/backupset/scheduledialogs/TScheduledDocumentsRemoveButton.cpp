/*
 * Pressing Remove in the scheduled-documents dialog has its list delete the selected row's
 * schedule and then the row, without asking first.
 */
#include "scheduledialogs/TScheduledDocumentsRemoveButton.h"

#include "scheduledialogs/TScheduledDocumentsDialog.h"
#include "scheduledialogs/TScheduledDocumentsList.h"

void TScheduledDocumentsRemoveButton::Hit()
{
    if (auto* dialog = dynamic_cast<TScheduledDocumentsDialog*>(fWindow))
        if (dialog->fDocumentList)
            dialog->fDocumentList->DeleteSelected();
}
