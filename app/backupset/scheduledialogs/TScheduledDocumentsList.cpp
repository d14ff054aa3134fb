/*
 * Runs the scheduled-documents list. It keeps its dialog and turns selection changes into Open and
 * Remove activity, and it carries out Open and Remove against the host's schedule list. Row
 * numbers index the schedule list directly, so a removal deletes the schedule and then the row,
 * keeping the two in step. Opening asks the host to open the document behind the dialog and may
 * offer removal through a modal alert. It then requests the dialog's close and, when the open
 * worked, calls ScheduleFrontSet.
 */
#include "scheduledialogs/TScheduledDocumentsList.h"

#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Resources.h"
#include "scheduledialogs/ScheduleDialogIds.h"
#include "scheduledialogs/ScheduleMenuCommands.h"
#include "scheduledialogs/TScheduleDialogHost.h"
#include "scheduledialogs/TScheduledDocumentsDialog.h"
#include "scheduledialogs/TScheduledDocumentsOpenButton.h"
#include "scheduledialogs/TScheduledDocumentsRemoveButton.h"
#include "schedules/ScheduleRecord.h"
#include "schedules/TScheduleArray.h"
#include "windows/DialogHelpers.h"
#include "windows/WindowLayering.h"

namespace {

// The alert's Remove item; any other item keeps the schedule.
constexpr DialogItemIndex kRemoveItem = 1;

TScheduleArray* Schedules()
{
    return gScheduleDialogHost ? gScheduleDialogHost->Schedules() : nullptr;
}

// Asks whether to remove the schedule of the named document: true for yes.
Boolean ConfirmRemoval(ConstStr255Param documentName)
{
    ParamText(documentName, nullptr, nullptr, nullptr);
    // ParamText above puts the document's name into the alert's ^0 text; the alert goes in front
    // of all windows.
    DialogRef dialog = GetNewDialog(kRemoveScheduleDialogId, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        // A failed load is reported with the resource error, or with resNotFound when the Resource
        // Manager gave none, and the schedule is kept.
        CheckResult(ResError() != noErr ? ResError() : OSErr(resNotFound));
        return false;
    }
    StopBusyCursor();
    ShowWindowLayered(GetDialogWindow(dialog));
    DialogItemIndex item = 0;
    // A result of 0 means no item has been chosen yet, so the modal loop goes on.
    do
        item = RunModal();
    while (item == 0);
    HideWindowLayered(GetDialogWindow(dialog));
    DisposeDialog(dialog);
    return item == kRemoveItem;
}

} // namespace

void TScheduledDocumentsList::Init(const Rect& view, TScheduledDocumentsDialog* dialog)
{
    TStringList::Init(view, dialog, false, true);
    fDialog = dialog;
}

void TScheduledDocumentsList::SelectionChanged()
{
    if (!fDialog)
        return;
    Cell cell{};
    const Boolean selected = GetSelectedCell(&cell);
    if (fDialog->fOpenButton)
        fDialog->fOpenButton->SetActive(selected);
    if (fDialog->fRemoveButton)
        fDialog->fRemoveButton->SetActive(selected);
    // The whole dialog is invalidated so that the details are redrawn for the new selection.
    fDialog->InvalidateAll();
}

void TScheduledDocumentsList::DoubleClick()
{
    if (fDialog && fDialog->fOpenButton)
        fDialog->fOpenButton->Press();
}

void TScheduledDocumentsList::DeleteSelected()
{
    Cell cell{};
    if (!GetSelectedCell(&cell))
        return;
    TScheduleArray* schedules = Schedules();
    // The schedule is deleted only when the row has one; the row itself is removed either way.
    if (schedules && cell.v >= 0 && UInt32(cell.v) < schedules->Count())
        schedules->Delete(UInt32(cell.v));
    TStringList::DeleteSelected();
}

void TScheduledDocumentsList::OpenSelectedDocument()
{
    TScheduleArray* schedules = Schedules();
    Cell cell{};
    if (!fDialog || !schedules || !GetSelectedCell(&cell) || cell.v < 0
        || UInt32(cell.v) >= schedules->Count())
        return;
    ScheduleRecord record;
    ReadSchedule(schedules->GetSchedule(UInt32(cell.v)), record);
    // The host is not null here, since Schedules() returned a list through it.
    const OSErr result = gScheduleDialogHost->OpenDocumentBehind(record.document, fDialog->fWindowRef);
    // A set that is open for writing already (in another window) is passed over in silence:
    // its schedule dialog opens as if it had been opened here.
    const Boolean unreadable = result != noErr && result != opWrErr;
    // The && keeps the alert from appearing for a document that opened or is already open for
    // writing.
    if (unreadable && ConfirmRemoval(record.document.name))
        DeleteSelected();
    // The close is requested in every case, after any removal, so DeleteSelected still found the
    // list in place.
    fDialog->RequestClose();
    // ScheduleFrontSet runs while the dialog still exists; the dialog goes only when the click or
    // key has been handled.
    if (!unreadable)
        ScheduleFrontSet();
}
