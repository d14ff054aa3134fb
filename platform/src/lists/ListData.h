// The private side of a list: the cells' bytes and selection, row by row, and the geometry
// that ties cells to the view (which cells are visible, a cell's rectangle, the cell under a
// point) and to the scroll bars.
#pragma once

#include "platform/Lists.h"

#include <QByteArray>

#include <vector>

namespace lists {

class ListData {
public:
    static ListHandle Create(const Rect& view, const ListBounds& bounds, Point cellSize,
        WindowRef window, bool drawIt, bool scrollH, bool scrollV);
    static void Destroy(ListHandle handle);
    static ListData* Of(ListHandle handle);

    ListRec& R() const { return **fHandle; }
    ListHandle Handle() const { return fHandle; }

    int Columns() const { return R().dataBounds.right - R().dataBounds.left; }
    int Rows() const { return R().dataBounds.bottom - R().dataBounds.top; }
    bool Contains(Cell c) const;

    QByteArray* Data(Cell c);
    bool IsSelected(Cell c) const;
    void Select(Cell c, bool on);
    void DeselectAll();
    // The first selected cell, across then down; false when none is.
    bool FirstSelected(Cell* c) const;

    void InsertColumns(int count, int at);
    void InsertRows(int count, int at);
    void RemoveColumns(int count, int at);
    void RemoveRows(int count, int at);

    // A cell's rectangle (local), and the cell under a local point within the view.
    Rect CellRect(Cell c) const;
    bool CellAt(Point local, Cell* c) const;
    // Whole cells that fit the view across and down.
    int PageColumns() const;
    int PageRows() const;
    // Keeps the first visible cell within what can be scrolled to, sets `visible` and the
    // scroll bars.
    void SyncView();
    // Scrolls so that the first visible cell is (column, row).
    void ScrollTo(int column, int row);

    bool fDrawing = true;
    UInt32 fLastClickTicks = 0;

private:
    ListData(ListHandle handle) : fHandle(handle) {}
    size_t Index(Cell c) const;

    ListHandle fHandle;
    std::vector<QByteArray> fCells;    // row by row
    std::vector<bool> fSelected;
};

} // namespace lists
