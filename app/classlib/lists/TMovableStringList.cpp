/*
 * Turns a press in a string list into a drag that reorders rows. Click names this list in
 * gMovingList while the inherited click runs, and the platform calls ClickLoop during that
 * tracking; ClickLoop ends the tracking and sets fDragging once the mouse has moved far enough
 * vertically. Click then runs DragSelectedRow, which drags a one-row outline with DragOutline,
 * scrolling through ScrollWhileDragging, and moves the row with MoveRow to the row TargetRow
 * computes. Init installs the click loop on the list and Free removes it.
 */
#include "lists/TMovableStringList.h"

#include "lists/DragOutline.h"
#include "lists/TListScrollBar.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"
#include "platform/Ticks.h"

#include <cstdlib>

namespace {

// The list whose click is being tracked; the platform's click loop takes no argument.
TMovableStringList* gMovingList = nullptr;

} // namespace

void TMovableStringList::Init(const Rect& view, TWindow* window, Boolean hScroll, Boolean vScroll)
{
    TStringList::Init(view, window, hScroll, vScroll);
    fClickLoopProc = ClickLoop;
    if (fListHandle)
        SetListClickLoop(fListHandle, fClickLoopProc);
    // Starts the scroll timer that ScrollWhileDragging measures against.
    fLastScrollTime = TickCount();
}

void TMovableStringList::Free()
{
    // Clears the global if this list is the one being tracked, so ClickLoop cannot reach a freed
    // list.
    if (gMovingList == this)
        gMovingList = nullptr;
    if (fListHandle)
        SetListClickLoop(fListHandle, nullptr);
    fClickLoopProc = nullptr;
    TStringList::Free();
}

Boolean TMovableStringList::ClickLoop()
{
    TMovableStringList* list = gMovingList;
    // With no tracked list, returning true lets the platform's tracking go on as usual.
    if (!list)
        return true;
    GetMouse(&list->fDragMouse);
    // Only vertical movement counts: a press at v 50 becomes a drag at v 54 (distance 4) but not
    // at v 53.
    if (std::abs(list->fDragMouse.v - list->fClickStart.v) > kDragThreshold) {
        list->fDragging = true;
        return false;
    }
    return true;
}

void TMovableStringList::Click(Point local, EventModifiers modifiers)
{
    // The previous value is restored after the inherited click, so the global names this list only
    // while its own click is tracked.
    TMovableStringList* outer = gMovingList;
    gMovingList = this;
    fDragging = false;
    fClickStart = local;
    fDragMouse = local;
    TStringList::Click(local, modifiers);
    gMovingList = outer;
    // The drag runs only after the platform's tracking has ended and the global has been restored.
    if (fDragging)
        DragSelectedRow();
}

void TMovableStringList::DragSelectedRow()
{
    Cell selected{};
    // With no selection or no cell height there is nothing to drag; the height check also keeps
    // TargetRow from dividing by zero.
    if (!GetSelectedCell(&selected) || fCellSize.v <= 0)
        return;
    // The window's port must be current so that GlobalToLocal gives coordinates in the same space
    // as fViewRect.
    UseSettings();
    // Where the mouse is now, read without turning the event loop, as DragOutline reads it.
    Point mouse{};
    GetGlobalMouse(&mouse);
    GlobalToLocal(&mouse);
    // The outline is one cell tall and centred on the mouse: with cells 16 high and the mouse at v
    // 100 it runs from 92 to 108, and it starts at the view's left edge.
    const SInt16 half = SInt16(fCellSize.v / 2);
    Rect outline{SInt16(mouse.v - half), fViewRect.left, SInt16(mouse.v - half + fCellSize.v),
        SInt16(fViewRect.left + fCellSize.h)};
    if (outline.right > fViewRect.right)
        outline.right = fViewRect.right;
    // Resetting the timer makes the first scroll wait a full interval after the drag starts.
    fLastScrollTime = TickCount();
    DragOutline(&outline, &fViewRect, 0, ScrollWhileDragging, this);
    // The target is computed from the outline where DragOutline left it when the button went up.
    MoveRow(selected.v, TargetRow(outline));
}

SInt16 TMovableStringList::TargetRow(const Rect& outline)
{
    // Example: view top 20, cells 16 high, outline top 92 gives (92 + 8 - 20 - 1) / 16 = 4, so the
    // fifth visible row.
    SInt16 row = SInt16((outline.top + fCellSize.v / 2 - fViewRect.top - 1) / fCellSize.v);
    // The scroll value counts the rows above the view: with 3 rows scrolled off, visible row 4
    // becomes row 7.
    if (fVScrollBar && fVScrollBar->GetValue() > 0)
        row = SInt16(row + fVScrollBar->GetValue());
    const SInt16 last = SInt16(RowCount() - 1);
    if (row > last)
        row = last;
    return row < 0 ? SInt16(0) : row;
}

void TMovableStringList::ScrollWhileDragging(const Rect& outline, TList* list)
{
    auto* self = static_cast<TMovableStringList*>(list);
    if (!self || !self->fVScrollBar)
        return;
    const UInt32 now = TickCount();
    // Unsigned subtraction still gives the elapsed ticks if the tick count wraps.
    if (now - self->fLastScrollTime < kScrollIntervalTicks)
        return;
    TListScrollBar* bar = self->fVScrollBar;
    // The list scrolls down only while the bar is below its maximum and up only while it is above
    // zero; the timer is reset only when a scroll actually happens.
    if (outline.bottom >= self->fViewRect.bottom && bar->GetValue() < bar->GetMaximum()) {
        self->Scroll(0, 1);
        self->fLastScrollTime = now;
    } else if (outline.top <= self->fViewRect.top && bar->GetValue() > 0) {
        self->Scroll(0, -1);
        self->fLastScrollTime = now;
    }
}
