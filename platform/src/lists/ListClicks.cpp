// Clicks in lists and their scroll bars, scrolling, searching and activation.
#include "platform/Lists.h"

#include "lists/ListData.h"
#include "lists/ListPainter.h"

#include <QString>

#include <algorithm>

using namespace lists;

namespace {

// The list whose scroll bar is being tracked, for the action routine.
ListData* gTracking = nullptr;

// Redraws the whole list only when ScrollTo actually moved the top-left visible cell, so a scroll
// that leaves it in place costs no drawing.
void ScrollBy(ListData& list, int dCols, int dRows)
{
    const ListRec& r = list.R();
    const ListBounds before = r.visible;
    list.ScrollTo(r.visible.left + dCols, r.visible.top + dRows);
    if (before.top != r.visible.top || before.left != r.visible.left)
        ListPainter::DrawAll(list);
}

// TrackControl calls this repeatedly while the button is held. It passes only the control and the
// part, so the list comes from gTracking. The arrows move one row or column and the page parts
// move a page; the thumb and any other part do nothing here.
void ScrollAction(ControlRef bar, ControlPartCode part)
{
    if (!gTracking)
        return;
    const bool vertical = bar == gTracking->R().vScroll;
    const int page = vertical ? gTracking->PageRows() : gTracking->PageColumns();
    int step = 0;
    switch (part) {
    case kControlUpButtonPart: step = -1; break;
    case kControlDownButtonPart: step = 1; break;
    case kControlPageUpPart: step = -page; break;
    case kControlPageDownPart: step = page; break;
    default: return;
    }
    ScrollBy(*gTracking, vertical ? 0 : step, vertical ? step : 0);
}

// Returns true whenever the click hit either scroll bar, even if the button is released off it.
// The action routine is made once and reused.
bool ClickScrollBar(ListData& list, Point pt)
{
    for (ControlRef bar : {list.R().vScroll, list.R().hScroll}) {
        if (!bar || !TestControl(bar, pt))
            continue;
        gTracking = &list;
        static ControlActionUPP action = NewControlActionUPP(ScrollAction);
        const ControlPartCode part = TrackControl(bar, pt, action);
        gTracking = nullptr;
        if (part == kControlIndicatorPart) {
            // The thumb was dragged: the list follows the value it was left at.
            const bool vertical = bar == list.R().vScroll;
            const ListRec& r = list.R();
            list.ScrollTo(vertical ? r.visible.left : GetControlValue(bar),
                vertical ? GetControlValue(bar) : r.visible.top);
            ListPainter::DrawAll(list);
        }
        return true;
    }
    return false;
}

// Deselects and redraws each selected cell in turn until none is left, then selects and draws
// `cell`.
void SelectOnly(ListData& list, Cell cell)
{
    Cell other;
    while (list.FirstSelected(&other)) {
        list.Select(other, false);
        ListPainter::DrawCell(list, other);
    }
    list.Select(cell, true);
    ListPainter::DrawCell(list, cell);
}

// The selection a click on `cell` makes, given the modifiers.
void ClickCell(ListData& list, Cell cell, EventModifiers modifiers, Cell anchor)
{
    // In a single-selection list, or on a plain click, only the clicked cell is selected. Command,
    // or Shift in a list that does not extend, toggles the cell. Shift otherwise selects the
    // rectangle from the anchor: anchor row 2 column 0 with cell row 5 column 1 selects rows 2 to
    // 5 in columns 0 and 1, eight cells.
    const SInt8 flags = list.R().selFlags;
    if ((flags & lOnlyOne) || !(modifiers & (shiftKey | cmdKey))) {
        SelectOnly(list, cell);
    } else if ((modifiers & cmdKey) || (flags & lNoExtend)) {
        list.Select(cell, !list.IsSelected(cell));
        ListPainter::DrawCell(list, cell);
    } else {
        // Shift: the rectangle from the anchor to the cell.
        list.DeselectAll();
        for (int row = std::min(anchor.v, cell.v); row <= std::max(anchor.v, cell.v); ++row)
            for (int col = std::min(anchor.h, cell.h); col <= std::max(anchor.h, cell.h); ++col)
                list.Select(Cell{SInt16(row), SInt16(col)}, true);
        ListPainter::DrawAll(list);
    }
}

} // namespace

Boolean LClick(Point pt, EventModifiers modifiers, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    if (!list)
        return false;
    // Drawing goes to the list's port, and Restore puts the caller's port back on every return.
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(list->R().port);
    struct Restore {
        GrafPtr port;
        ~Restore() { if (port) SetPort(port); }
    } restore{saved};

    ListRec& r = list->R();
    // A click in a scroll bar is handled there and never counts as a double-click.
    if (ClickScrollBar(*list, pt))
        return false;
    Cell cell;
    // A click outside every cell clears the selection.
    if (!list->CellAt(pt, &cell)) {
        Cell other;
        while (list->FirstSelected(&other)) {
            list->Select(other, false);
            ListPainter::DrawCell(*list, other);
        }
        return false;
    }
    const UInt32 now = TickCount();
    // A double-click is a plain click on the same cell as the previous one, within the
    // double-click time.
    const bool twice = cell.v == r.lastClick.v && cell.h == r.lastClick.h
        && now - list->fLastClickTicks <= GetDblTime() && !(modifiers & (shiftKey | cmdKey));
    Cell anchor = cell;
    // The anchor is read before ClickCell changes the selection.
    list->FirstSelected(&anchor);
    ClickCell(*list, cell, modifiers, anchor);
    r.clikLoc = pt;

    // While the button is held the selection follows the mouse; the view scrolls at its edges.
    const bool follows = (r.selFlags & lOnlyOne) || !(modifiers & (shiftKey | cmdKey));
    while (StillDown()) {
        // A click loop routine that returns false stops the tracking.
        if (r.lClickLoop && !r.lClickLoop())
            break;
        GetMouse(&r.mouseLoc);
        // While the mouse is above or below the view, the list scrolls one row per pass of the
        // loop.
        if (r.mouseLoc.v < r.rView.top)
            ScrollBy(*list, 0, -1);
        else if (r.mouseLoc.v >= r.rView.bottom)
            ScrollBy(*list, 0, 1);
        Cell under;
        if (follows && list->CellAt(r.mouseLoc, &under) && !list->IsSelected(under)) {
            SelectOnly(*list, under);
            cell = under;
        }
    }
    EventRecord up;
    // The mouse-up event is only peeked at and stays in the queue. It catches a move between the
    // last GetMouse and the release; GlobalToLocal works in the list's port set above.
    if (follows && EventAvail(mUpMask, &up)) {
        Point local = up.where;
        GlobalToLocal(&local);
        Cell under;
        if (list->CellAt(local, &under) && !list->IsSelected(under)) {
            SelectOnly(*list, under);
            cell = under;
        }
    }
    // The recorded last click is the cell the mouse ended on, which the next click's double-click
    // test compares against.
    r.lastClick = cell;
    r.clikTime = SInt32(now);
    list->fLastClickTicks = now;
    return twice;
}

void LScroll(SInt16 dCols, SInt16 dRows, ListHandle lHandle)
{
    if (ListData* list = ListData::Of(lHandle))
        ScrollBy(*list, dCols, dRows);
}

void LAutoScroll(ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    Cell cell;
    if (!list || !list->FirstSelected(&cell))
        return;
    const ListRec& r = list->R();
    // Nothing happens when the first selected cell already lies within a page of the top-left
    // visible cell. Otherwise the list scrolls to put that cell at the top left.
    if (cell.v >= r.visible.top && cell.v < r.visible.top + list->PageRows()
        && cell.h >= r.visible.left && cell.h < r.visible.left + list->PageColumns())
        return;
    const ListBounds before = r.visible;
    list->ScrollTo(cell.h, cell.v);
    if (before.top != r.visible.top || before.left != r.visible.left)
        ListPainter::DrawAll(*list);
}

Boolean LSearch(const void* dataPtr, SInt16 dataLen, ListSearchUPP searchProc, Cell* theCell,
    ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    if (!list || !theCell || dataLen < 0 || (dataLen > 0 && !dataPtr))
        return false;
    // The search starts at *theCell when it lies in the list, and otherwise at row 0 column 0. The
    // second test returns false for a list with no cells.
    Cell c = list->Contains(*theCell) ? *theCell : Cell{0, 0};
    if (!list->Contains(c))
        return false;
    const QByteArray wanted(static_cast<const char*>(dataPtr), dataLen);
    const QString wantedText = QString::fromUtf8(wanted);
    do {
        QByteArray* data = list->Data(c);
        // A search routine signals a match by returning 0. Without one, the whole cell text must
        // equal the wanted text, read as UTF-8 and compared ignoring case.
        const bool match = searchProc
            ? searchProc(const_cast<char*>(wanted.constData()), data->data(), dataLen,
                  SInt16(data->size())) == 0
            : QString::fromUtf8(*data).compare(wantedText, Qt::CaseInsensitive) == 0;
        // On a match *theCell is set; when nothing matches it is left as passed.
        if (match) {
            *theCell = c;
            return true;
        }
    } while (LNextCell(true, true, &c, lHandle));
    return false;
}

void LActivate(Boolean act, ListHandle lHandle)
{
    ListData* list = ListData::Of(lHandle);
    // Nothing changes when the state already matches. Both sides are compared as bool because any
    // nonzero lActive means active.
    if (!list || bool(list->R().lActive) == bool(act))
        return;
    list->R().lActive = act;
    for (ControlRef bar : {list->R().vScroll, list->R().hScroll})
        if (bar)
            act ? ActivateControl(bar) : DeactivateControl(bar);
    ListPainter::DrawAll(*list);
}
