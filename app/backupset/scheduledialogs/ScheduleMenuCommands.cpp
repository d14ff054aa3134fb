/*
 * Opens the schedule dialog for the front backup set, or the scheduled-documents dialog. Each
 * dialog object builds and shows itself in its Init, so nothing is kept here.
 */
#include "scheduledialogs/ScheduleMenuCommands.h"

#include "drawing/InfoDialogs.h"
#include "errors/BusyCursor.h"
#include "objects/ReportResult.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "scheduledialogs/ScheduleDialogIds.h"
#include "scheduledialogs/TScheduleDialog.h"
#include "scheduledialogs/TScheduleDialogHost.h"
#include "scheduledialogs/TScheduledDocumentsDialog.h"
#include "settings/TMirrorlaneFile.h"

void ScheduleFrontSet()
{
    TMirrorlaneFile* document = gScheduleDialogHost ? gScheduleDialogHost->FrontSetDocument() : nullptr;
    if (!document)
        return;
    // The schedule record names the set by its file spec, so a set that was never saved gets the
    // never-saved message in the info dialog instead.
    if (!document->onDisk) {
        Str255 text;
        GetIndString(text, kScheduleStringsId, kNeverSavedItem);
        ParamText(text, nullptr, nullptr, nullptr);
        ShowInfoDialog();
        return;
    }
    auto* dialog = new TScheduleDialog;
    CheckMemError();
    if (dialog)
        dialog->Init(kScheduleDialogId);
    StopBusyCursor();
}

void ShowScheduledDocuments()
{
    auto* dialog = new TScheduledDocumentsDialog;
    CheckMemError();
    if (dialog)
        dialog->Init(kScheduledDocumentsDialogId);
}
