/*
 * Wraps a List Manager list in a window. Init records the port's font settings and creates the
 * list with no rows and one column. It also wraps the list's scroll controls in TListScrollBar
 * objects. Before each List Manager call, UseSettings restores the port and font. Click compares
 * the selection before and after LClick and calls DoubleClick or SelectionChanged, which
 * subclasses override. Free disposes of the bars before the list that owns their controls.
 */
#include "lists/TList.h"

#include "drawing/SystemValues.h"
#include "errors/CheckError.h"
#include "lists/TListScrollBar.h"
#include "platform/Appearance.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "windows/TWindow.h"

namespace {

constexpr SInt16 kScrollBarWidth = 15;

// The List Manager makes the scroll controls; a null control means that bar was not asked for.
TListScrollBar* WrapBar(ControlRef control, TWindow* window, TList* list)
{
    if (!control)
        return nullptr;
    auto* bar = new TListScrollBar;
    CheckError(MemError());
    if (bar)
        bar->InitWithControl(control, window, list);
    return bar;
}

} // namespace

void TList::Init(const Rect& view, TWindow* window, Boolean hScroll, Boolean vScroll)
{
    fWindow = window;
    fViewRect = view;
    InitObject();
    if (!window)
        return;
    SetPortWindowPort(window->fWindowRef);
    CGrafPtr port = GetWindowPort(window->fWindowRef);
    // The port's font, size and face are captured here, so later drawing uses the settings in
    // force when the list was made.
    fFont = GetPortTextFont(port);
    fSize = GetPortTextSize(port);
    fFace = UInt16(GetPortTextFace(port));
    UseSettings();
    // The bounds are top, left, bottom, right: zero rows and one column.
    const ListBounds bounds{0, 0, 0, 1};
    // A zero cell size lets the List Manager choose one, and fCellSize reads back what it chose.
    fListHandle = LNew(&view, &bounds, Point{0, 0}, 0, window->fWindowRef, true, false, hScroll,
        vScroll);
    if (!fListHandle) {
        CheckError(memFullErr);
        return;
    }
    fCellSize = (*fListHandle)->cellSize;
    fHScrollBar = WrapBar((*fListHandle)->hScroll, window, this);
    fVScrollBar = WrapBar((*fListHandle)->vScroll, window, this);
    // By default at most one cell can be selected.
    SetSelectionFlags(lOnlyOne);
    window->SetBackground();
}

void TList::Free()
{
    // Each bar is freed and its pointer cleared, so a second Free does nothing.
    for (TListScrollBar** bar : {&fHScrollBar, &fVScrollBar}) {
        if (*bar) {
            (*bar)->Free();
            *bar = nullptr;
        }
    }
    if (fListHandle) {
        LDispose(fListHandle);
        fListHandle = nullptr;
    }
    TObject::Free();
}

Boolean TList::IsValid() const
{
    return TObject::IsValid() && fListHandle;
}

void TList::UseSettings()
{
    if (!fWindow)
        return;
    SetPortWindowPort(fWindow->fWindowRef);
    TextFont(fFont);
    TextSize(fSize);
    TextFace(Style(fFace));
}

void TList::Activate()
{
    if (fListHandle)
        LActivate(true, fListHandle);
    Draw();
}

void TList::Deactivate()
{
    if (fListHandle)
        LActivate(false, fListHandle);
    Draw();
}

void TList::Draw()
{
    if (!fListHandle || !fWindow)
        return;
    UseSettings();
    Rect frame = fViewRect;
    // The frame is widened by the scroll bar's width, so it encloses the vertical bar as well as
    // the cells.
    frame.right = SInt16(frame.right + kScrollBarWidth);
    EraseRect(&fViewRect);
    // This layout draws a plain frame, gray while the window is inactive; the other uses the theme
    // list frame.
    if (IsAquaMenuLayout()) {
        InsetRect(&frame, -1, -2);
        const RGBColor gray{0x7777, 0x7777, 0x7777};
        const RGBColor black{0, 0, 0};
        RGBForeColor(fWindow->fActive ? &black : &gray);
        FrameRect(&frame);
        RGBForeColor(&black);
    } else {
        DrawThemeListBoxFrame(&frame, fWindow->fActive ? kThemeStateActive : kThemeStateInactive);
    }
    GrafPtr current = nullptr;
    GetPort(&current);
    // LUpdate is used only when the current port is the list's own; otherwise drawing goes through
    // DrawCells.
    if (current == (*fListHandle)->port) {
        RgnHandle visible = NewRgn();
        GetPortVisibleRegion(GetWindowPort(fWindow->fWindowRef), visible);
        LUpdate(visible, fListHandle);
        DisposeRgn(visible);
    } else {
        DrawCells();
    }
}

void TList::DrawCells()
{
}

void TList::SyncScroll()
{
    if (!fListHandle)
        return;
    const ListBounds& visible = (*fListHandle)->visible;
    const SInt16 column = fHScrollBar ? fHScrollBar->GetValue() : visible.left;
    const SInt16 row = fVScrollBar ? fVScrollBar->GetValue() : visible.top;
    // The list is scrolled by the difference between each bar's value and the first visible cell.
    // A vertical bar at 7 with row 4 on top scrolls by 3 rows.
    LScroll(SInt16(column - visible.left), SInt16(row - visible.top), fListHandle);
}

void TList::SetDrawing(Boolean drawing)
{
    if (fListHandle)
        LSetDrawingMode(drawing, fListHandle);
}

void TList::SetSize(SInt16 width, SInt16 height)
{
    fViewRect.right = SInt16(fViewRect.left + width);
    fViewRect.bottom = SInt16(fViewRect.top + height);
    if (fListHandle)
        LSize(width, height, fListHandle);
}

void TList::SetCellWidth(SInt16 width)
{
    fCellSize.h = width;
    if (fListHandle)
        LCellSize(fCellSize, fListHandle);
}

void TList::SetCellHeight(SInt16 height)
{
    fCellSize.v = height;
    if (fListHandle)
        LCellSize(fCellSize, fListHandle);
}

Boolean TList::Contains(Point local)
{
    return PtInRect(local, &fViewRect);
}

void TList::Click(Point local, EventModifiers modifiers)
{
    if (!fListHandle)
        return;
    Cell before{};
    // Cell is vertical then horizontal, and the selection before the click is kept to detect a
    // change.
    const Boolean hadSelection = GetSelectedCell(&before);
    UseSettings();
    const Boolean doubleClick = LClick(local, modifiers, fListHandle);
    Cell after{};
    const Boolean hasSelection = GetSelectedCell(&after);
    // A double click counts only when it leaves a cell selected. Otherwise SelectionChanged is
    // called when a selection appeared, vanished, or moved to another cell.
    if (doubleClick && hasSelection)
        DoubleClick();
    else if (hadSelection != hasSelection
        || (hasSelection && (before.h != after.h || before.v != after.v)))
        SelectionChanged();
}

void TList::SelectionChanged()
{
}

void TList::DoubleClick()
{
}

SInt16 TList::ColumnCount()
{
    // Counts come from dataBounds, the full data, not the visible part.
    return fListHandle ? SInt16((*fListHandle)->dataBounds.right - (*fListHandle)->dataBounds.left) : 0;
}

SInt16 TList::RowCount()
{
    return fListHandle ? SInt16((*fListHandle)->dataBounds.bottom - (*fListHandle)->dataBounds.top) : 0;
}

void TList::AddColumns(SInt16 count, SInt16 before)
{
    if (fListHandle && count > 0) {
        UseSettings();
        LAddColumn(count, before, fListHandle);
    }
}

void TList::AddRows(SInt16 count, SInt16 before)
{
    if (fListHandle && count > 0) {
        UseSettings();
        LAddRow(count, before, fListHandle);
    }
}

void TList::DeleteColumns(SInt16 count, SInt16 first)
{
    if (fListHandle && count > 0) {
        UseSettings();
        LDelColumn(count, first, fListHandle);
    }
}

void TList::DeleteRows(SInt16 count, SInt16 first)
{
    if (fListHandle && count > 0) {
        UseSettings();
        LDelRow(count, first, fListHandle);
    }
}

void TList::DeleteSelected()
{
    Cell cell{};
    if (!GetSelectedCell(&cell))
        return;
    // The whole row of the selected cell is deleted, not just the cell.
    DeleteRows(1, cell.v);
    SelectionChanged();
}

void TList::SetSelectionFlags(SInt8 flags)
{
    if (fListHandle)
        (*fListHandle)->selFlags = flags;
}

void TList::SelectCell(SInt16 column, SInt16 row)
{
    if (!fListHandle)
        return;
    UseSettings();
    // Cell takes the row first; LAutoScroll then brings the new selection into view.
    LSetSelect(true, Cell{row, column}, fListHandle);
    LAutoScroll(fListHandle);
}

void TList::DeselectAll()
{
    if (!fListHandle)
        return;
    UseSettings();
    Boolean hadSelection = false;
    Cell cell{0, 0};
    // LGetSelect searches onward from cell, and LNextCell steps past the cell just cleared, so
    // each selected cell is visited once.
    while (LGetSelect(true, &cell, fListHandle)) {
        LSetSelect(false, cell, fListHandle);
        hadSelection = true;
        if (!LNextCell(true, true, &cell, fListHandle))
            break;
    }
    if (hadSelection)
        SelectionChanged();
}

Boolean TList::GetSelectedCell(Cell* cell)
{
    *cell = Cell{0, 0};
    // The cell is reset to 0,0 first, so the search starts at the first cell and the result holds
    // 0,0 when nothing is selected.
    return fListHandle && RowCount() > 0 && ColumnCount() > 0
        && LGetSelect(true, cell, fListHandle);
}

void TList::MoveSelectionTo(SInt16 column, SInt16 row)
{
    // Deselection comes first, so with one-only selection the new cell is the only one selected.
    DeselectAll();
    SelectCell(column, row);
    SelectionChanged();
}

void TList::Scroll(SInt16 columns, SInt16 rows)
{
    if (fListHandle) {
        UseSettings();
        LScroll(columns, rows, fListHandle);
    }
}
