// Making lists, their rows and columns, cells, selection, sizes and drawing.
#include "platform/Lists.h"

#include "lists/ListData.h"
#include "lists/ListPainter.h"

#include <algorithm>
#include <cstring>

using namespace lists;

// The unnamed parameters are ignored. A null rectangle or bounds, or a window that fails
// IsValidWindowPtr, yields nullptr.
ListHandle LNew(const Rect* rView, const ListBounds* dataBounds, Point cSize, SInt16,
    WindowRef theWindow, Boolean drawIt, Boolean, Boolean scrollHoriz, Boolean scrollVert)
{
    if (!rView || !dataBounds || !IsValidWindowPtr(theWindow))
        return nullptr;
    ListHandle list = ListData::Create(*rView, *dataBounds, cSize, theWindow, drawIt,
        scrollHoriz, scrollVert);
    // Create returns nullptr when its handle cannot be allocated, so Of finds nothing and no
    // drawing happens.
    if (ListData* data = ListData::Of(list))
        ListPainter::DrawAll(*data);
    return list;
}

// Unknown handles, including nullptr, are ignored by Destroy.
void LDispose(ListHandle lHandle)
{
    ListData::Destroy(lHandle);
}

Boolean LIsValid(ListHandle lHandle)
{
    return ListData::Of(lHandle) != nullptr;
}

SInt16 LAddColumn(SInt16 count, SInt16 colNum, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    if (!list)
        return 0;
    // Returns the index actually used: asking for column 99 in a 3-column list appends at 3.
    const SInt16 at = SInt16(std::clamp<int>(colNum, 0, list->Columns()));
    list->InsertColumns(count, at);
    // SyncView runs before drawing so the visible range and scroll bar maximum match the new size.
    list->SyncView();
    ListPainter::DrawAll(*list);
    return at;
}

SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    if (!list)
        return 0;
    const SInt16 at = SInt16(std::clamp<int>(rowNum, 0, list->Rows()));
    list->InsertRows(count, at);
    list->SyncView();
    ListPainter::DrawAll(*list);
    return at;
}

void LDelColumn(SInt16 count, SInt16 colNum, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    if (!list)
        return;
    // A count of 0 removes every column; otherwise RemoveColumns ignores a bad start and clips the
    // count.
    if (count == 0)
        list->RemoveColumns(list->Columns(), 0);
    else
        list->RemoveColumns(count, colNum);
    list->SyncView();
    ListPainter::DrawAll(*list);
}

void LDelRow(SInt16 count, SInt16 rowNum, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    if (!list)
        return;
    // As with columns, a count of 0 empties all rows.
    if (count == 0)
        list->RemoveRows(list->Rows(), 0);
    else
        list->RemoveRows(count, rowNum);
    list->SyncView();
    ListPainter::DrawAll(*list);
}

// Replaces the cell's bytes. A length of 0 clears the cell even with a null pointer, which
// LClrCell relies on; a negative length or an unknown cell does nothing.
void LSetCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    QByteArray* data = list ? list->Data(theCell) : nullptr;
    if (!data || dataLen < 0 || (dataLen > 0 && !dataPtr))
        return;
    *data = QByteArray(static_cast<const char*>(dataPtr), dataLen);
    ListPainter::DrawCell(*list, theCell);
}

void LAddToCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    QByteArray* data = list ? list->Data(theCell) : nullptr;
    // Appending nothing is refused before the cell or screen is touched.
    if (!data || dataLen <= 0 || !dataPtr)
        return;
    data->append(static_cast<const char*>(dataPtr), dataLen);
    ListPainter::DrawCell(*list, theCell);
}

void LClrCell(Cell theCell, ListHandle lHandle)
{
    LSetCell(nullptr, 0, theCell, lHandle);
}

// *dataLen is the buffer's capacity on entry and the bytes copied on return, so longer data is cut
// off: a 10-byte cell with capacity 4 yields 4. With a null buffer nothing is copied but the
// clipped length is still stored; unknown cells report 0.
void LGetCell(void* dataPtr, SInt16* dataLen, Cell theCell, ListHandle lHandle)
{
    if (!dataLen)
        return;
    ListData* list = ListData::Of(lHandle);
    const QByteArray* data = list ? list->Data(theCell) : nullptr;
    const SInt16 n = data ? SInt16(std::clamp<qsizetype>(data->size(), 0, std::max<SInt16>(*dataLen, 0)))
                          : 0;
    if (n > 0 && dataPtr)
        std::memcpy(dataPtr, data->constData(), size_t(n));
    *dataLen = n;
}

void LSetSelect(Boolean setIt, Cell theCell, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    // Nothing happens when the cell is outside the grid or already in the requested state.
    if (!list || !list->Contains(theCell) || list->IsSelected(theCell) == bool(setIt))
        return;
    // With lOnlyOne, each other selected cell is cleared and redrawn first. The target is known to
    // be unselected here, so the loop never touches it and stops once no cell is selected.
    if (setIt && (list->R().selFlags & lOnlyOne)) {
        Cell other;
        while (list->FirstSelected(&other)) {
            list->Select(other, false);
            ListPainter::DrawCell(*list, other);
        }
    }
    list->Select(theCell, setIt);
    ListPainter::DrawCell(*list, theCell);
}

Boolean LGetSelect(Boolean next, Cell* theCell, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    if (!list || !theCell)
        return false;
    // Without next, only the given cell is tested.
    if (!next)
        return list->IsSelected(*theCell);
    Cell c = *theCell;
    // A negative coordinate starts the scan at the top-left cell; otherwise the scan includes the
    // starting cell and goes across, then down.
    if (c.v < 0 || c.h < 0)
        c = Cell{0, 0};
    if (!list->Contains(c))
        return false;
    do {
        if (list->IsSelected(c)) {
            *theCell = c;
            return true;
        }
    } while (LNextCell(true, true, &c, lHandle));
    return false;
}

Boolean LNextCell(Boolean hNext, Boolean vNext, Cell* theCell, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    if (!list || !theCell)
        return false;
    Cell c = *theCell;
    // With hNext the cell moves right and wraps to column 0 of the next row when vNext is also
    // set. With 3 columns, row 0 column 2 becomes row 1 column 0. vNext alone moves down within
    // the same column. At the end it returns false and leaves *theCell unchanged.
    if (hNext && c.h + 1 < list->Columns()) {
        ++c.h;
    } else if (vNext && c.v + 1 < list->Rows()) {
        ++c.v;
        if (hNext)
            c.h = 0;
    } else {
        return false;
    }
    *theCell = c;
    return true;
}

Cell LLastClick(ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    return list ? list->R().lastClick : Cell{-1, -1};
}

void LUpdate(RgnHandle theRgn, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    if (!list)
        return;
    Rect area = list->R().rView;
    // Without a region the whole view is redrawn; DrawArea limits cells to the view but always
    // draws the scroll bars.
    if (theRgn) {
        Rect bounds;
        GetRegionBounds(theRgn, &bounds);
        // The scroll bars lie outside the view: the whole region counts.
        area = bounds;
    }
    ListPainter::DrawArea(*list, area);
}

void LDraw(Cell theCell, ListHandle lHandle)
{
    if (ListData* list = ListData::Of(lHandle))
        ListPainter::DrawCell(*list, theCell);
}

void LSetDrawingMode(Boolean drawIt, ListHandle lHandle)
{
    // Only the flag changes; nothing is redrawn when drawing is turned back on.
    if (ListData* list = ListData::Of(lHandle))
        list->fDrawing = drawIt;
}

void LCellSize(Point cSize, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    // Zero or negative sizes are ignored, since the geometry divides by them.
    if (!list || cSize.h <= 0 || cSize.v <= 0)
        return;
    list->R().cellSize = cSize;
    list->SyncView();
    ListPainter::DrawAll(*list);
}

void LSize(SInt16 listWidth, SInt16 listHeight, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    if (!list || listWidth <= 0 || listHeight <= 0)
        return;
    ListRec& r = list->R();
    r.rView.right = SInt16(r.rView.left + listWidth);
    r.rView.bottom = SInt16(r.rView.top + listHeight);
    // The bars are moved to the new edges with the same offsets and 15-pixel thickness as at
    // creation.
    if (r.vScroll) {
        MoveControl(r.vScroll, r.rView.right, SInt16(r.rView.top - 1));
        SizeControl(r.vScroll, 15, SInt16(listHeight + 2));
    }
    if (r.hScroll) {
        MoveControl(r.hScroll, SInt16(r.rView.left - 1), r.rView.bottom);
        SizeControl(r.hScroll, SInt16(listWidth + 2), 15);
    }
    list->SyncView();
    ListPainter::DrawAll(*list);
}

void LRect(Rect* cellRect, Cell theCell, ListHandle lHandle)
{
    if (!cellRect)
        return;
    ListData* list = ListData::Of(lHandle);
    *cellRect = list && list->Contains(theCell) ? list->CellRect(theCell) : Rect{0, 0, 0, 0};
}

Rect* GetListViewBounds(ListHandle list, Rect* view)
{
    ListData* l = ListData::Of(list);
    if (view)
        *view = l ? l->R().rView : Rect{0, 0, 0, 0};
    return view;
}

ListBounds* GetListDataBounds(ListHandle list, ListBounds* bounds)
{
    ListData* l = ListData::Of(list);
    if (bounds)
        *bounds = l ? l->R().dataBounds : ListBounds{0, 0, 0, 0};
    return bounds;
}

ListBounds* GetListVisibleCells(ListHandle list, ListBounds* visible)
{
    ListData* l = ListData::Of(list);
    if (visible)
        *visible = l ? l->R().visible : ListBounds{0, 0, 0, 0};
    return visible;
}

Point* GetListCellSize(ListHandle list, Point* size)
{
    ListData* l = ListData::Of(list);
    if (size)
        *size = l ? l->R().cellSize : Point{0, 0};
    return size;
}

ControlRef GetListVerticalScrollBar(ListHandle list)
{
    ListData* l = ListData::Of(list);
    return l ? l->R().vScroll : nullptr;
}

ControlRef GetListHorizontalScrollBar(ListHandle list)
{
    ListData* l = ListData::Of(list);
    return l ? l->R().hScroll : nullptr;
}

OptionBits GetListSelectionFlags(ListHandle list)
{
    ListData* l = ListData::Of(list);
    // selFlags is signed; going through UInt8 keeps a flag byte of 0x80 as 0x80 rather than
    // sign-extending it.
    return l ? OptionBits(UInt8(l->R().selFlags)) : 0;
}

void SetListSelectionFlags(ListHandle list, OptionBits selectionFlags)
{
    if (ListData* l = ListData::Of(list))
        l->R().selFlags = SInt8(selectionFlags & 0xFF);
}

void SetListClickLoop(ListHandle list, ListClickLoopProcPtr clickLoop)
{
    if (ListData* l = ListData::Of(list))
        l->R().lClickLoop = clickLoop;
}

SInt32 GetListRefCon(ListHandle list)
{
    ListData* l = ListData::Of(list);
    return l ? l->R().refCon : 0;
}

void SetListRefCon(ListHandle list, SInt32 refCon)
{
    if (ListData* l = ListData::Of(list))
        l->R().refCon = refCon;
}

Boolean GetListActive(ListHandle list)
{
    ListData* l = ListData::Of(list);
    // Unknown handles report inactive.
    return l && l->R().lActive;
}
