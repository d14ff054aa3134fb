// A list whose cells hold text (at most 255 characters each).
#pragma once

#include "lists/TList.h"

class TStringList : public TList {
public:
    // Every cell's text, left-aligned 4 pixels into its cell.
    void DrawCells() override;
    virtual void SetCellText(ConstStr255Param text, SInt16 column, SInt16 row);
    // Only when a cell is selected.
    virtual void SetSelectedCellText(ConstStr255Param text);
    virtual void GetCellText(Str255 text, SInt16 column, SInt16 row);
    // The empty text without a selection.
    virtual void GetSelectedCellText(Str255 text);
    // The first cell from (0, 0) whose text equals the text without regard to case.
    virtual Boolean FindText(ConstStr255Param text, Cell* cell);
    // Selects the next cell with the text from the selection; tells the user when there is none.
    virtual void SelectText(ConstStr255Param text);
    virtual Boolean ContainsText(ConstStr255Param text);
    // A new last row whose first column holds the text.
    virtual void AppendString(ConstStr255Param text);
    // Moves a row so that it ends at index `to`, keeping its selection.
    virtual void MoveRow(SInt16 from, SInt16 to);

    static constexpr SInt16 kListStringsId = 2002;
};
