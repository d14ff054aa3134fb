// The list of the scheduled-documents dialog. Row r stands for schedule r of the schedule list.
#pragma once

#include "lists/TStringList.h"

class TScheduledDocumentsDialog;

class TScheduledDocumentsList : public TStringList {
public:
    // The list in the dialog's window, with a vertical scroll bar; remembers the dialog.
    virtual void Init(const Rect& view, TScheduledDocumentsDialog* dialog);
    // Open and Remove are active exactly when a row is selected; the details are redrawn.
    void SelectionChanged() override;
    // Presses Open.
    void DoubleClick() override;
    // Removes the selected row's schedule from the schedule list, then the row.
    void DeleteSelected() override;
    // Opens the selected row's document in a new backup-set window behind the dialog and asks
    // the dialog to close; then the schedule dialog opens for the front set. A document that
    // cannot be read offers to remove its schedule instead; one that is open for writing
    // already is passed over in silence.
    virtual void OpenSelectedDocument();

    TScheduledDocumentsDialog* fDialog = nullptr;
};
