// TList: the selection moves and the keys that make them.
#include "lists/TList.h"

namespace {

enum : UInt16 {
    kLeftArrowKey = 123,
    kRightArrowKey = 124,
    kDownArrowKey = 125,
    kUpArrowKey = 126,
    kDeleteKey = 51,
    kClearKey = 71,
};

} // namespace

void TList::KeyDown(const EventRecord& event)
{
    const UInt16 keyCode = UInt16((event.message & keyCodeMask) >> 8);
    const bool option = event.modifiers & optionKey;
    Cell cell{};
    const bool selected = GetSelectedCell(&cell);
    switch (keyCode) {
    case kUpArrowKey:
        option ? SelectFirstRow() : selected ? SelectPreviousRow() : SelectLastRow();
        break;
    case kDownArrowKey:
        option ? SelectLastRow() : selected ? SelectNextRow() : SelectFirstRow();
        break;
    case kLeftArrowKey:
        option ? SelectFirstColumn() : selected ? SelectPreviousColumn() : SelectLastColumn();
        break;
    case kRightArrowKey:
        option ? SelectLastColumn() : selected ? SelectNextColumn() : SelectFirstColumn();
        break;
    case kDeleteKey:
    case kClearKey:
        if (selected)
            DeleteSelected();
        break;
    default:
        break;
    }
}

void TList::SelectPreviousRow()
{
    Cell cell{};
    if (GetSelectedCell(&cell) && cell.v > 0)
        MoveSelectionTo(cell.h, SInt16(cell.v - 1));
}

void TList::SelectNextRow()
{
    Cell cell{};
    if (GetSelectedCell(&cell) && cell.v + 1 < RowCount())
        MoveSelectionTo(cell.h, SInt16(cell.v + 1));
}

void TList::SelectFirstRow()
{
    Cell cell{};
    GetSelectedCell(&cell);
    if (RowCount() > 0)
        MoveSelectionTo(cell.h, 0);
}

void TList::SelectLastRow()
{
    Cell cell{};
    GetSelectedCell(&cell);
    if (RowCount() > 0)
        MoveSelectionTo(cell.h, SInt16(RowCount() - 1));
}

void TList::SelectPreviousColumn()
{
    Cell cell{};
    if (GetSelectedCell(&cell) && cell.h > 0)
        MoveSelectionTo(SInt16(cell.h - 1), cell.v);
}

void TList::SelectNextColumn()
{
    Cell cell{};
    if (GetSelectedCell(&cell) && cell.h + 1 < ColumnCount())
        MoveSelectionTo(SInt16(cell.h + 1), cell.v);
}

void TList::SelectFirstColumn()
{
    Cell cell{};
    const bool selected = GetSelectedCell(&cell);
    if (ColumnCount() > 0 && RowCount() > 0)
        MoveSelectionTo(0, selected ? cell.v : SInt16(0));
}

void TList::SelectLastColumn()
{
    Cell cell{};
    const bool selected = GetSelectedCell(&cell);
    if (ColumnCount() > 0 && RowCount() > 0)
        MoveSelectionTo(SInt16(ColumnCount() - 1), selected ? cell.v : SInt16(0));
}
