// A scrolling list of cells in a window, on a platform list: its own scroll bars, keyboard
// moves of the single selected cell, and notifications when the selection changes or a cell is
// double-clicked. Cells are addressed (column, row) from zero.
#pragma once

#include "objects/TObject.h"
#include "platform/Lists.h"

class TWindow;
class TListScrollBar;

class TList : public TObject {
public:
    void Free() override;
    Boolean IsValid() const override;
    virtual void Init(const Rect& view, TWindow* window, Boolean hScroll, Boolean vScroll);
    virtual void Activate();
    virtual void Deactivate();
    virtual void Draw();
    // Draws the cells when the list's port is not the current one; nothing here.
    virtual void DrawCells();
    // Scrolls so that the first visible column and row are the scroll bars' values.
    virtual void SyncScroll();
    virtual void SetDrawing(Boolean drawing);
    virtual void SetSize(SInt16 width, SInt16 height);
    virtual void SetCellWidth(SInt16 width);
    virtual void SetCellHeight(SInt16 height);
    virtual Boolean Contains(Point local);
    virtual void Click(Point local, EventModifiers modifiers);
    virtual void SelectionChanged();
    virtual void DoubleClick();
    virtual void KeyDown(const EventRecord& event);
    virtual SInt16 ColumnCount();
    virtual SInt16 RowCount();
    virtual void AddColumns(SInt16 count, SInt16 before);
    virtual void AddRows(SInt16 count, SInt16 before);
    // A count of 0 deletes nothing.
    virtual void DeleteColumns(SInt16 count, SInt16 first);
    virtual void DeleteRows(SInt16 count, SInt16 first);
    virtual void DeleteSelected();
    virtual void SetSelectionFlags(SInt8 flags);
    virtual void SelectCell(SInt16 column, SInt16 row);
    virtual void DeselectAll();
    virtual Boolean GetSelectedCell(Cell* cell);
    virtual void SelectPreviousRow();
    virtual void SelectNextRow();
    virtual void SelectFirstRow();
    virtual void SelectLastRow();
    virtual void SelectPreviousColumn();
    virtual void SelectNextColumn();
    virtual void SelectFirstColumn();
    virtual void SelectLastColumn();
    virtual void Scroll(SInt16 columns, SInt16 rows);

    ListHandle fListHandle = nullptr;
    TListScrollBar* fHScrollBar = nullptr;
    TListScrollBar* fVScrollBar = nullptr;
    SInt16 fFont = 0;
    SInt16 fSize = 0;
    UInt16 fFace = 0;
    Rect fViewRect{};
    Point fCellSize{};   // v: height, h: width
    TWindow* fWindow = nullptr;

protected:
    // Makes the window's port and the list's text settings current.
    void UseSettings();

private:
    // Deselects all, selects (column, row) and reports the change.
    void MoveSelectionTo(SInt16 column, SInt16 row);
};
