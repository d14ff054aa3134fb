// A multiple-column string list whose selected cell is edited in place: selecting a cell opens
// an editor over it; Return, Enter, Tab, the arrow keys and a click elsewhere store the edited
// text in the cell, when ValidateEdit accepts it, before they act as in any list.
#pragma once

#include "lists/TMultipleColumnStringList.h"

class TEditableListTextEdit;

class TEditableMultipleColumnStringList : public TMultipleColumnStringList {
public:
    void Init(const Rect& view, TWindow* window, Boolean hScroll, Boolean vScroll) override;
    // Frees an open editor without storing its text.
    void Free() override;
    void Draw() override;
    // A click in the editor edits; a click elsewhere first stores the edit, and is dropped when
    // the text is refused.
    void Click(Point local, EventModifiers modifiers) override;
    // Opens the editor over the newly selected cell.
    void SelectionChanged() override;
    void KeyDown(const EventRecord& event) override;
    // As KeyDown(event), with the character the event loop put together from the key events
    // (a two-byte character in one). Windows that hold an editable list call this one.
    virtual void KeyDown(const EventRecord& event, UInt16 character);
    // Stores an open edit first, since the rows move under the editor.
    void AddRows(SInt16 count, SInt16 before) override;
    // Stores an open edit first, since the rows move under the editor.
    void DeleteRows(SInt16 count, SInt16 first) override;
    // Drops an open edit and deletes the row.
    void DeleteSelected() override;
    // Stores an open edit when accepted (drops it otherwise), then deselects.
    void DeselectAll() override;
    // The editor moves with its cell; when the cell leaves the view the edit is stored.
    void Scroll(SInt16 columns, SInt16 rows) override;
    void SyncScroll() override;
    // Whether fEditText may be stored in the cell being edited; a subclass answers false to
    // refuse it. True here.
    virtual Boolean ValidateEdit();

    TEditableListTextEdit* fEditor = nullptr;
    Str255 fEditText{};

protected:
    // The cell under the open editor (the selected cell when it opened).
    Cell fEditCell{};

private:
    void OpenEditor(Cell cell);
    void CloseEditor();
    // Reads the editor's text into fEditText and, when accepted, stores it and closes the
    // editor (true). A refused text rings the bell and is selected again; the editor stays.
    Boolean CommitEdit();
    // Stores the text when accepted, drops it otherwise; closes the editor either way.
    void FinishEdit();
    // The editor's rectangle for a cell: the cell inset 3 pixels horizontally, one pixel taller.
    Rect EditorRect(Cell cell);
    // Moves the editor to its cell after a scroll, or ends the edit when the cell left the view.
    void FollowScroll();
};
