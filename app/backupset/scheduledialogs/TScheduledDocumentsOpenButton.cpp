/*
 * Pressing Open in the scheduled-documents dialog hands over to its list, which opens the selected
 * row's document.
 */
#include "scheduledialogs/TScheduledDocumentsOpenButton.h"

#include "scheduledialogs/TScheduledDocumentsDialog.h"
#include "scheduledialogs/TScheduledDocumentsList.h"

void TScheduledDocumentsOpenButton::Hit()
{
    if (auto* dialog = dynamic_cast<TScheduledDocumentsDialog*>(fWindow))
        if (dialog->fDocumentList)
            dialog->fDocumentList->OpenSelectedDocument();
}
