// The scheduled-documents dialog: one row per schedule, in list order, with the name of its
// document; the details of the selected schedule beside the list; buttons that open the
// selected document (and then its schedule dialog) or remove the selected schedule.
//
// Opening a document closes the dialog. The close is requested during the click or key that
// opened it and done once that event's handling is over, so that no control or list of the
// dialog is touched after the dialog is gone.
#pragma once

#include "schedules/ScheduleRecord.h"
#include "windows/TManualDialog.h"

class TScheduledDocumentsList;
class TScheduledDocumentsOKButton;
class TScheduledDocumentsOpenButton;
class TScheduledDocumentsRemoveButton;

class TScheduledDocumentsDialog : public TManualDialog {
public:
    void Free() override;
    // The buttons, the list filled with the documents' names, and the window shown.
    void Init(SInt16 resourceId) override;
    // The controls, the list, the bold captions and the selected schedule's details.
    void Draw() override;
    void Activate() override;
    void Deactivate() override;
    // A click in the list goes to the list, any other to the controls; then a requested close.
    Boolean HandleClick(Point local, const EventRecord& event) override;
    // Return and Enter press OK; Command-O Open and Command-R Remove (where the version's region
    // offers them); other keys move in the list. Auto-repeats are ignored.
    void HandleKey(const EventRecord& event, UInt16 character) override;

    // The dialog frees itself at the end of the current click or key.
    virtual void RequestClose();
    // Texts of the selected schedule's details; empty without a selection.
    virtual void WeekdaysText(StringPtr text);
    virtual void TimeText(StringPtr text);
    virtual void ActionText(StringPtr text);
    virtual void StateText(StringPtr text);

    TScheduledDocumentsOKButton* fOKButton = nullptr;
    TScheduledDocumentsOpenButton* fOpenButton = nullptr;
    TScheduledDocumentsRemoveButton* fRemoveButton = nullptr;
    TScheduledDocumentsList* fDocumentList = nullptr;
    Boolean fCloseAfterEvent = false;

private:
    // The selected row's schedule, or null.
    Handle SelectedSchedule();
    // The selected schedule's record; false without a selection.
    Boolean SelectedRecord(ScheduleRecord& record);
    void FillList();
    void DrawCaptions(SInt16 left);
    void DrawDetails(SInt16 left);
    // Frees the dialog when a close was requested; true when it did.
    Boolean CloseIfRequested();
};
