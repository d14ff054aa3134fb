/*
 * Draws a string list as a grid. Init turns both kinds of lines on. Draw, Scroll and SyncScroll
 * each run the inherited behaviour first and then DrawGrid, so the lines are painted over freshly
 * drawn cells. SetColumnCount adds columns and divides the view's width among them. DrawGrid sizes
 * its lines from the list's visible cell range, its counts and the cell size.
 */
#include "lists/TMultipleColumnStringList.h"

#include "drawing/PenColors.h"
#include "platform/QuickDraw.h"

#include <algorithm>

void TMultipleColumnStringList::Init(const Rect& view, TWindow* window, Boolean hScroll,
    Boolean vScroll)
{
    TStringList::Init(view, window, hScroll, vScroll);
    fHorizontalLines = true;
    fVerticalLines = true;
}

void TMultipleColumnStringList::Draw()
{
    TStringList::Draw();
    DrawGrid();
}

void TMultipleColumnStringList::Scroll(SInt16 columns, SInt16 rows)
{
    TStringList::Scroll(columns, rows);
    DrawGrid();
}

void TMultipleColumnStringList::SyncScroll()
{
    TStringList::SyncScroll();
    DrawGrid();
}

void TMultipleColumnStringList::SetColumnCount(SInt16 n)
{
    // A count below one, or a list that has not been created, changes nothing.
    if (n < 1 || !fListHandle)
        return;
    AddColumns(SInt16(n - 1), 0);
    const SInt16 width = SInt16(fViewRect.right - fViewRect.left);
    // The width plus one is divided, so a view 299 wide with n 3 gives columns 100 wide.
    SetCellWidth(SInt16((width + 1) / n));
}

void TMultipleColumnStringList::DrawGrid()
{
    // A cell size of zero would put every line on the view's edge, so nothing is drawn.
    if (!fListHandle || !fWindow || fCellSize.h <= 0 || fCellSize.v <= 0)
        return;
    const ListBounds& visible = (*fListHandle)->visible;
    // The visible range can run past the last column or row; with columns 2 to 6 visible and only
    // 5 columns, 5 - 2 = 3 columns are counted.
    const SInt16 columns = SInt16(std::min<int>(visible.right, ColumnCount()) - visible.left);
    const SInt16 rows = SInt16(std::min<int>(visible.bottom, RowCount()) - visible.top);
    if (columns <= 0 || rows <= 0)
        return;
    UseSettings();
    // The lines stop at the last visible cell or at the view's edge, whichever comes first.
    const SInt16 right = SInt16(std::min<int>(fViewRect.right, fViewRect.left + columns * fCellSize.h));
    const SInt16 bottom = SInt16(std::min<int>(fViewRect.bottom, fViewRect.top + rows * fCellSize.v));
    GrafPtr current = nullptr;
    GetPort(&current);
    // Comparing the current port with the list's port tells drawing to the list's own port apart
    // from drawing anywhere else.
    if (current == (*fListHandle)->port) {
        SetGrayTextColor();
    } else {
        Pattern gray;
        GetQDGlobalsGray(&gray);
        PenPat(&gray);
    }
    // Each line is the last pixel column or row of the cell before it.
    if (fVerticalLines) {
        for (SInt16 c = 1; c < columns; ++c) {
            // With the view's left at 10 and cells 100 wide, the vertical lines fall at h 109 and
            // 209.
            const SInt16 h = SInt16(fViewRect.left + c * fCellSize.h - 1);
            if (h >= right)
                break;
            MoveTo(h, fViewRect.top);
            LineTo(h, SInt16(bottom - 1));
        }
    }
    if (fHorizontalLines) {
        for (SInt16 r = 1; r < rows; ++r) {
            const SInt16 v = SInt16(fViewRect.top + r * fCellSize.v - 1);
            if (v >= bottom)
                break;
            MoveTo(fViewRect.left, v);
            LineTo(SInt16(right - 1), v);
        }
    }
    // PenNormal restores the pen's normal pattern and size after the gray set above, so later
    // drawing is not gray.
    ResetPen();
    PenNormal();
}
