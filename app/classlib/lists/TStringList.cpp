/*
 * Stores and shows text in the cells of a platform list. A cell's data holds the characters of a
 * Pascal string without its length byte, and SetCellText and GetCellText convert between the two
 * forms. Searches go through LSearch from a starting cell, and selecting by text reports a failed
 * search with a message dialog. MoveRow moves a row by inserting an empty row, copying each
 * column's text into it and deleting the old row, with drawing turned off in between.
 */
#include "lists/TStringList.h"

#include "drawing/InfoDialogs.h"
#include "drawing/TextDrawing.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"

void TStringList::DrawCells()
{
    if (!fListHandle)
        return;
    UseSettings();
    // Every cell is visited, including those out of view.
    for (SInt16 row = 0; row < RowCount(); ++row) {
        for (SInt16 column = 0; column < ColumnCount(); ++column) {
            Rect box{};
            // Cell is a Point with v first, so {row, column} puts the row in v and the column in
            // h. A cell out of view gives an empty rectangle, which the check below skips.
            LRect(&box, Cell{row, column}, fListHandle);
            if (box.right <= box.left)
                continue;
            box.left = SInt16(box.left + 4);
            Str255 text;
            GetCellText(text, column, row);
            DrawTextInBox(text, &box, kJustifyLeft);
        }
    }
}

void TStringList::SetCellText(ConstStr255Param text, SInt16 column, SInt16 row)
{
    if (!fListHandle)
        return;
    UseSettings();
    // text[0] is the length and the characters follow it, so only the characters are stored.
    LSetCell(text + 1, text[0], Cell{row, column}, fListHandle);
}

void TStringList::SetSelectedCellText(ConstStr255Param text)
{
    Cell cell{};
    if (GetSelectedCell(&cell))
        SetCellText(text, cell.h, cell.v);
}

void TStringList::GetCellText(Str255 text, SInt16 column, SInt16 row)
{
    text[0] = 0;
    if (!fListHandle)
        return;
    // On input the length is the buffer's room of 255 bytes; on return it is the number of bytes
    // copied, which becomes the length byte.
    SInt16 length = 255;
    LGetCell(text + 1, &length, Cell{row, column}, fListHandle);
    text[0] = UInt8(length);
}

void TStringList::GetSelectedCellText(Str255 text)
{
    text[0] = 0;
    Cell cell{};
    if (GetSelectedCell(&cell))
        GetCellText(text, cell.h, cell.v);
}

Boolean TStringList::FindText(ConstStr255Param text, Cell* cell)
{
    *cell = Cell{0, 0};
    // An empty list is never searched; the search starts at (0, 0).
    return fListHandle && RowCount() > 0 && LSearch(text + 1, text[0], nullptr, cell, fListHandle);
}

Boolean TStringList::ContainsText(ConstStr255Param text)
{
    Cell cell{};
    return FindText(text, &cell);
}

void TStringList::SelectText(ConstStr255Param text)
{
    Cell cell{};
    // The search begins at the selected cell.
    GetSelectedCell(&cell);
    const Boolean found = fListHandle && RowCount() > 0
        && LSearch(text + 1, text[0], nullptr, &cell, fListHandle);
    // The old selection is cleared either way, so a failed search leaves nothing selected.
    DeselectAll();
    if (found) {
        SelectCell(cell.h, cell.v);
        return;
    }
    Str255 notice;
    // The notice is string 1 of the kListStringsId list, given to the dialog as its first
    // parameter.
    GetIndString(notice, kListStringsId, 1);
    ParamText(notice, nullptr, nullptr, nullptr);
    ShowMessageDialog();
}

void TStringList::AppendString(ConstStr255Param text)
{
    // The count is taken before adding, so it is the new row's index: 3 rows give row 3.
    const SInt16 row = RowCount();
    AddRows(1, row);
    SetCellText(text, 0, row);
}

void TStringList::MoveRow(SInt16 from, SInt16 to)
{
    if (from == to || !fListHandle)
        return;
    Cell selected{};
    const Boolean wasSelected = GetSelectedCell(&selected) && selected.v == from;
    SetDrawing(false);
    // The insertion shifts rows. Moving down from 1 to 3: to becomes 4, the copy goes to row 4,
    // and deleting row 1 leaves it at row 3. Moving up from 3 to 1: the insertion at 1 pushes the
    // old row to 4, so from becomes 4.
    if (to < from)
        ++from;
    else
        ++to;
    AddRows(1, to);
    for (SInt16 column = 0; column < ColumnCount(); ++column) {
        Str255 text;
        GetCellText(text, column, from);
        SetCellText(text, column, to);
    }
    DeleteRows(1, from);
    SetDrawing(true);
    Draw();
    if (wasSelected) {
        // In the down case to 4 > from 1 gives row 3; in the up case to 1 < from 4 gives row 1.
        // Column 0 of that row is selected.
        const SInt16 newRow = to > from ? SInt16(to - 1) : to;
        DeselectAll();
        SelectCell(0, newRow);
    }
}
