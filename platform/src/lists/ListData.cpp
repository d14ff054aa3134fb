/*
 * Keeps each list's cell bytes and selection flags in two row-major vectors next to a locked
 * ListRec handle, and maps handles to their ListData through a static table that Of searches.
 * Create fills the record, measures the port's font for the indent and the default cell height,
 * and makes optional scroll bars just outside the view. It then grows the empty grid to the
 * requested size. Insert and Remove calls change the vectors and dataBounds together, so Columns()
 * and Rows() match the vectors' sizes. Callers follow them with SyncView, which clamps the scroll
 * position and recomputes the visible range and the scroll bar settings.
 */
#include "lists/ListData.h"

#include "platform/Memory.h"
#include "platform/QuickDrawText.h"

#include <algorithm>
#include <unordered_map>

namespace lists {
namespace {

// A bar spans this width less one pixel: a vertical bar runs from view.right to view.right + 15,
// the same 15 that LSize uses.
constexpr int kScrollBarWidth = 16;

// A function-local static, so the table exists on first use; it maps each handle Create returns to
// a ListData that Destroy deletes.
std::unordered_map<ListHandle, ListData*>& Lists()
{
    static std::unordered_map<ListHandle, ListData*> lists;
    return lists;
}

ControlRef NewScrollBar(WindowRef window, Rect bounds)
{
    // Value, minimum and maximum start at 0 until SyncView sets them in cells.
    return NewControl(window, &bounds, reinterpret_cast<const unsigned char*>("\0"), true, 0, 0, 0,
        scrollBarProc, 0);
}

} // namespace

ListHandle ListData::Create(const Rect& view, const ListBounds& bounds, Point cellSize,
    WindowRef window, bool drawIt, bool scrollH, bool scrollV)
{
    // The allocation is zeroed, so fields not set below (visible, the scroll bars, refCon, the
    // click loop) start at zero or null; a failed allocation returns nullptr before anything else
    // is made.
    auto handle = reinterpret_cast<ListHandle>(NewHandleClear(sizeof(ListRec)));
    if (!handle)
        return nullptr;
    // Locks the handle so the record stays put while R() hands out references into it.
    HLock(reinterpret_cast<::Handle>(handle));
    ListRec& r = **handle;
    r.rView = view;
    r.port = GetWindowPort(window);
    r.dataBounds = ListBounds{0, 0, 0, 0};
    r.selFlags = 0;
    r.lActive = true;
    r.lastClick = Cell{-1, -1};

    // Font metrics come from the current port, so the list's port is made current for GetFontInfo
    // and the scroll bars.
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(r.port);
    FontInfo info{};
    GetFontInfo(&info);
    // Point is {v, h}: text baselines sit one ascent below a cell's top and 5 pixels in from its
    // left.
    r.indent = Point{SInt16(info.ascent), 5};
    // At least 1 so the division cannot be by zero; a 200-pixel view with 3 columns gets a default
    // cell width of 66.
    const int columns = std::max(1, bounds.right - bounds.left);
    r.cellSize.h = cellSize.h > 0 ? cellSize.h : SInt16((view.right - view.left) / columns);
    r.cellSize.v = cellSize.v > 0 ? cellSize.v : SInt16(info.ascent + info.descent + info.leading);
    if (scrollV)
        r.vScroll = NewScrollBar(window, Rect{SInt16(view.top - 1), SInt16(view.right),
            SInt16(view.bottom + 1), SInt16(view.right + kScrollBarWidth - 1)});
    if (scrollH)
        r.hScroll = NewScrollBar(window, Rect{SInt16(view.bottom), SInt16(view.left - 1),
            SInt16(view.bottom + kScrollBarWidth - 1), SInt16(view.right + 1)});
    // When no port was current, the list's port stays current.
    SetPort(saved ? saved : r.port);

    auto* data = new ListData(handle);
    data->fDrawing = drawIt;
    Lists()[handle] = data;
    // The grid starts empty; adding columns first gives InsertRows a row width, so it adds rows ×
    // columns cells in one step.
    data->InsertColumns(bounds.right - bounds.left, 0);
    data->InsertRows(bounds.bottom - bounds.top, 0);
    // Computes visible cells and scroll bar ranges for the new size; nothing is drawn here.
    data->SyncView();
    return handle;
}

void ListData::Destroy(ListHandle handle)
{
    ListData* data = Of(handle);
    if (!data)
        return;
    // Unregistered before anything is disposed, so Of no longer returns the object.
    Lists().erase(handle);
    if (data->R().vScroll)
        DisposeControl(data->R().vScroll);
    if (data->R().hScroll)
        DisposeControl(data->R().hScroll);
    delete data;
    // Disposed last because R() reads through this handle.
    DisposeHandle(reinterpret_cast<::Handle>(handle));
}

ListData* ListData::Of(ListHandle handle)
{
    auto it = Lists().find(handle);
    return it == Lists().end() ? nullptr : it->second;
}

bool ListData::Contains(Cell c) const
{
    return c.h >= 0 && c.v >= 0 && c.h < Columns() && c.v < Rows();
}

size_t ListData::Index(Cell c) const
{
    // Row-major: with 4 columns, row 2 column 1 is index 9; callers check Contains first.
    return size_t(c.v) * size_t(Columns()) + size_t(c.h);
}

QByteArray* ListData::Data(Cell c)
{
    return Contains(c) ? &fCells[Index(c)] : nullptr;
}

bool ListData::IsSelected(Cell c) const
{
    return Contains(c) && fSelected[Index(c)];
}

void ListData::Select(Cell c, bool on)
{
    if (Contains(c))
        fSelected[Index(c)] = on;
}

void ListData::DeselectAll()
{
    std::fill(fSelected.begin(), fSelected.end(), false);
}

bool ListData::FirstSelected(Cell* c) const
{
    const auto at = std::find(fSelected.begin(), fSelected.end(), true);
    // The Columns() test keeps the division below from dividing by zero.
    if (at == fSelected.end() || Columns() == 0)
        return false;
    // Turns the flat index back into a cell: with 3 columns, index 7 is row 2, column 1.
    const int index = int(at - fSelected.begin());
    *c = Cell{SInt16(index / Columns()), SInt16(index % Columns())};
    return true;
}

void ListData::InsertColumns(int count, int at)
{
    if (count <= 0)
        return;
    const int columns = Columns();
    // An at equal to columns appends at the end of each row.
    at = std::clamp(at, 0, columns);
    std::vector<QByteArray> cells;
    std::vector<bool> selected;
    // The vectors are rebuilt row by row; col runs one past the last column so a block added at
    // the end still lands in every row. Row [a b] with one column added at 1 becomes [a _ b]. With
    // no rows nothing is built and only dataBounds.right grows.
    for (int row = 0; row < Rows(); ++row) {
        for (int col = 0; col <= columns; ++col) {
            if (col == at) {
                cells.insert(cells.end(), size_t(count), QByteArray());
                selected.insert(selected.end(), size_t(count), false);
            }
            if (col < columns) {
                cells.push_back(fCells[size_t(row * columns + col)]);
                selected.push_back(fSelected[size_t(row * columns + col)]);
            }
        }
    }
    fCells = std::move(cells);
    fSelected = std::move(selected);
    R().dataBounds.right = SInt16(R().dataBounds.right + count);
}

void ListData::InsertRows(int count, int at)
{
    if (count <= 0)
        return;
    at = std::clamp(at, 0, Rows());
    // Rows are contiguous blocks, so one insert at at × Columns() is enough; with 3 columns, 2
    // rows added at row 1 put 6 empty cells at index 3.
    const size_t first = size_t(at) * size_t(Columns());
    const size_t n = size_t(count) * size_t(Columns());
    fCells.insert(fCells.begin() + long(first), n, QByteArray());
    fSelected.insert(fSelected.begin() + long(first), n, false);
    R().dataBounds.bottom = SInt16(R().dataBounds.bottom + count);
}

void ListData::RemoveColumns(int count, int at)
{
    const int columns = Columns();
    // A start outside the columns is ignored, and the count is clipped to what remains: 5 columns,
    // at 3, count 10 removes 2.
    if (at < 0 || at >= columns || count <= 0)
        return;
    count = std::min(count, columns - at);
    std::vector<QByteArray> cells;
    std::vector<bool> selected;
    for (int row = 0; row < Rows(); ++row)
        for (int col = 0; col < columns; ++col)
            if (col < at || col >= at + count) {
                cells.push_back(fCells[size_t(row * columns + col)]);
                selected.push_back(fSelected[size_t(row * columns + col)]);
            }
    fCells = std::move(cells);
    fSelected = std::move(selected);
    R().dataBounds.right = SInt16(R().dataBounds.right - count);
}

void ListData::RemoveRows(int count, int at)
{
    if (at < 0 || at >= Rows() || count <= 0)
        return;
    // Clipped like RemoveColumns, then erased as one contiguous block.
    count = std::min(count, Rows() - at);
    const long first = long(at) * Columns();
    const long n = long(count) * Columns();
    fCells.erase(fCells.begin() + first, fCells.begin() + first + n);
    fSelected.erase(fSelected.begin() + first, fSelected.begin() + first + n);
    R().dataBounds.bottom = SInt16(R().dataBounds.bottom - count);
}

Rect ListData::CellRect(Cell c) const
{
    const ListRec& r = R();
    // Offsets run from the first visible cell: view left 10, cell width 50, visible.left 2, column
    // 4 gives left 110; cells outside the visible range get rectangles outside the view.
    const int left = r.rView.left + (c.h - r.visible.left) * r.cellSize.h;
    const int top = r.rView.top + (c.v - r.visible.top) * r.cellSize.v;
    return Rect{SInt16(top), SInt16(left), SInt16(top + r.cellSize.v), SInt16(left + r.cellSize.h)};
}

bool ListData::CellAt(Point local, Cell* c) const
{
    const ListRec& r = R();
    if (!PtInRect(local, &r.rView) || r.cellSize.h <= 0 || r.cellSize.v <= 0)
        return false;
    // Point is {v, h}, so the row comes first. A click 40 pixels below the view's top with
    // 16-pixel cells and visible.top 3 gives row 5; space below the last row fails Contains.
    const Cell cell{SInt16(r.visible.top + (local.v - r.rView.top) / r.cellSize.v),
        SInt16(r.visible.left + (local.h - r.rView.left) / r.cellSize.h)};
    if (!Contains(cell))
        return false;
    *c = cell;
    return true;
}

int ListData::PageColumns() const
{
    const ListRec& r = R();
    // At least 1, so a cell wider than the view still counts as one page.
    return r.cellSize.h > 0 ? std::max(1, (r.rView.right - r.rView.left) / r.cellSize.h) : 1;
}

int ListData::PageRows() const
{
    const ListRec& r = R();
    return r.cellSize.v > 0 ? std::max(1, (r.rView.bottom - r.rView.top) / r.cellSize.v) : 1;
}

void ListData::SyncView()
{
    ListRec& r = R();
    // The furthest first column that still fills the view; 0 when every column fits.
    const int maxLeft = std::max(0, Columns() - PageColumns());
    const int maxTop = std::max(0, Rows() - PageRows());
    r.visible.left = SInt16(std::clamp<int>(r.visible.left, 0, maxLeft));
    r.visible.top = SInt16(std::clamp<int>(r.visible.top, 0, maxTop));
    const int width = r.rView.right - r.rView.left;
    const int height = r.rView.bottom - r.rView.top;
    // Rounded up so a partly shown cell counts: a 100-pixel view with 16-pixel cells shows 7 rows,
    // the last one cut off.
    const int across = r.cellSize.h > 0 ? (width + r.cellSize.h - 1) / r.cellSize.h : 0;
    const int down = r.cellSize.v > 0 ? (height + r.cellSize.v - 1) / r.cellSize.v : 0;
    r.visible.right = SInt16(std::min(Columns(), r.visible.left + across));
    r.visible.bottom = SInt16(std::min(Rows(), r.visible.top + down));
    // Scroll bar values are in cells, not pixels.
    if (r.vScroll) {
        SetControlMaximum(r.vScroll, SInt16(maxTop));
        SetControlValue(r.vScroll, r.visible.top);
        SetControlViewSize(r.vScroll, PageRows());
    }
    if (r.hScroll) {
        SetControlMaximum(r.hScroll, SInt16(maxLeft));
        SetControlValue(r.hScroll, r.visible.left);
        SetControlViewSize(r.hScroll, PageColumns());
    }
}

void ListData::ScrollTo(int column, int row)
{
    // Values out of range are pulled back by SyncView; nothing is redrawn.
    R().visible.left = SInt16(column);
    R().visible.top = SInt16(row);
    SyncView();
}

} // namespace lists
