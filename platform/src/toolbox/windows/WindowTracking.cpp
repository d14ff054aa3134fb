// Finding window parts and following the mouse through moves, resizes, zooms and the close box.
// A part the desktop reported (its close button, a resize, a maximise) comes with the button
// already up: the tracking calls then confirm it at once.
#include "platform/Windows.h"

#include "toolbox/events/InputState.h"
#include "toolbox/menus/MenuBar.h"
#include "toolbox/quickdraw/PortRegistry.h"
#include "toolbox/windows/TrackingPlan.h"
#include "toolbox/windows/WindowList.h"
#include "toolbox/windows/WindowWidget.h"

#include <algorithm>

using namespace toolbox;

namespace {

// Point keeps v before h while QPoint takes x first, so the fields are swapped into Qt order here.
QPoint GlobalMouse()
{
    Point p = InputState::Shared().Mouse();
    return QPoint(p.h, p.v);
}

// Follows the mouse until the button goes up; the last global location.
QPoint TrackUntilRelease(QPoint start)
{
    // Only where the mouse is when the button comes up matters, so the starting point goes unused.
    Q_UNUSED(start);
    TrackingPlan::Apply();
    // The empty loop does no work itself; WaitMouseUp is called until it reports the button
    // released, and only then is the shared mouse location read.
    while (WaitMouseUp()) {
    }
    return GlobalMouse();
}

bool TrackInside(const QRect& box, Point thePt)
{
    // When the button is already up, as with a part click the desktop made, the click point alone
    // decides. A close-box click posted at the box's centre is inside, so this returns true at
    // once.
    if (!StillDown())
        return box.contains(QPoint(thePt.h, thePt.v));
    return box.contains(TrackUntilRelease(QPoint(thePt.h, thePt.v)));
}

QSize Clamp(QSize size, const Rect* limits)
{
    if (!limits)
        return size;
    // The left and top of limits are the smallest width and height, and the right and bottom are
    // the largest. std::max keeps the upper bound at least the lower one, since std::clamp needs
    // lo <= hi. With left 100 and right 50 the width is forced to 100.
    return QSize(std::clamp<int>(size.width(), limits->left, std::max(limits->left, limits->right)),
        std::clamp<int>(size.height(), limits->top, std::max(limits->top, limits->bottom)));
}

SInt32 Pack(int high, int low)
{
    // Each half is cut to 16 bits, so Pack(-1, 5) gives 0xFFFF0005.
    return SInt32((UInt32(UInt16(high)) << 16) | UInt16(low));
}

} // namespace

// The lookup goes in this order: a pending part click, then the menu bar, then each visible window
// in list order. The first window whose PartAt finds a part wins. The window pointer is optional
// and is set to null whenever no window is meant.
WindowPartCode FindWindow(Point thePoint, WindowRef* window)
{
    // A part click the desktop made for a window means that window's part, even where its
    // menu bar lies on screen.
    WindowRef clicked = WindowWidget::PartClickWindow(thePoint);
    if (clicked && clicked->fVisible) {
        // PartAt gives zero where the point hits none of the window's parts, and that falls
        // through to the ordinary lookup.
        if (WindowPartCode part = clicked->PartAt(QPoint(thePoint.h, thePoint.v))) {
            if (window)
                *window = clicked;
            return part;
        }
    }
    if (MenuBarContains(thePoint)) {
        if (window)
            *window = nullptr;
        return inMenuBar;
    }
    const QPoint p(thePoint.h, thePoint.v);
    for (WindowRef w : WindowList::Shared().Windows()) {
        if (!w->fVisible)
            continue;
        if (WindowPartCode part = w->PartAt(p)) {
            if (window)
                *window = w;
            return part;
        }
    }
    if (window)
        *window = nullptr;
    return inDesk;
}

void MoveWindow(WindowRef window, SInt16 hGlobal, SInt16 vGlobal, Boolean front)
{
    if (!WindowRecord::IsLive(window))
        return;
    // Only the top-left changes, so the size is kept and the new position is in global
    // coordinates.
    QRect content = window->ContentRect();
    content.moveTopLeft(QPoint(hGlobal, vGlobal));
    window->SetContentRect(content);
    if (window->fWidget)
        window->fWidget->SyncGeometry();
    if (front)
        SelectWindow(window);
}

void SizeWindow(WindowRef window, SInt16 w, SInt16 h, Boolean fUpdate)
{
    // A zero or negative size is ignored without any change.
    if (!WindowRecord::IsLive(window) || w <= 0 || h <= 0)
        return;
    QRect content = window->ContentRect();
    // The old extent in local coordinates lets only newly exposed area be invalidated. Growing
    // from 100x100 to 150x100 invalidates the strip from x 100 to 149.
    const QRegion before(0, 0, content.width(), content.height());
    content.setSize(QSize(w, h));
    window->SetContentRect(content);
    window->fPort.Resize(w, h);
    // Update area beyond the new size is dropped, so no pending update lies outside the resized
    // port.
    window->fUpdate &= QRegion(0, 0, w, h);
    // Clearing this makes a later GrowWindow track the mouse instead of reusing a size the desktop
    // set.
    window->fPendingSize = QSize();
    if (fUpdate)
        window->InvalidateAndErase(QRegion(0, 0, w, h).subtracted(before));
    if (window->fWidget)
        window->fWidget->SyncGeometry();
}

SInt32 DragGrayRgn(RgnHandle, Point startPt, const Rect* limitRect, const Rect* slopRect,
    SInt16 axis, void*)
{
    OpaqueGrafPtr& port = CurrentPort();
    const QPoint start(startPt.h, startPt.v);
    QPoint end = start;
    // The start point is local to the current port; it is tracked in global coordinates and the
    // release point is mapped back.
    if (StillDown())
        end = PortRegistry::GlobalToLocal(port, TrackUntilRelease(
            PortRegistry::LocalToGlobal(port, start)));
    // A release outside slopRect gives this fixed result instead of an offset, before any clamping
    // to limitRect.
    if (slopRect && !PtInRect(Point{SInt16(end.y()), SInt16(end.x())}, slopRect))
        return SInt32(0x80008000u);
    // right and bottom are exclusive, so the end point is kept within left..right-1 and
    // top..bottom-1. An empty limitRect is ignored.
    if (limitRect && !EmptyRect(limitRect))
        end = QPoint(std::clamp<int>(end.x(), limitRect->left, limitRect->right - 1),
            std::clamp<int>(end.y(), limitRect->top, limitRect->bottom - 1));
    QPoint d = end - start;
    // axis 1 keeps only the horizontal move and axis 2 only the vertical one; any other value
    // keeps both.
    if (axis == 1)  // horizontal only
        d.setY(0);
    else if (axis == 2)
        d.setX(0);
    // The vertical offset goes in the high word. A move of 5 right and 3 up packs as 0xFFFD0005.
    return Pack(d.y(), d.x());
}

void DragWindow(WindowRef window, Point startPt, const Rect* boundsRect)
{
    if (!WindowRecord::IsLive(window))
        return;
    // With the command key held the window is dragged without being brought forward.
    if (!(InputState::Shared().Modifiers() & cmdKey))
        SelectWindow(window);
    if (!StillDown())
        return;
    const QPoint start(startPt.h, startPt.v);
    const QPoint end = TrackUntilRelease(start);
    // Releasing outside boundsRect cancels the move.
    if (boundsRect && !PtInRect(Point{SInt16(end.y()), SInt16(end.x())}, boundsRect))
        return;
    const QPoint to = window->ContentRect().topLeft() + (end - start);
    MoveWindow(window, SInt16(to.x()), SInt16(to.y()), false);
}

SInt32 GrowWindow(WindowRef window, Point startPt, const Rect* sizeConstraints)
{
    if (!WindowRecord::IsLive(window))
        return 0;
    const QSize current = window->ContentRect().size();
    QSize wanted = current;
    // A size the desktop's resize left behind is taken first and used only once.
    if (window->fPendingSize.isValid()) {
        wanted = window->fPendingSize;
        window->fPendingSize = QSize();
    } else if (StillDown()) {
        const QPoint start(startPt.h, startPt.v);
        const QPoint end = TrackUntilRelease(start);
        wanted = current + QSize(end.x() - start.x(), end.y() - start.y());
    }
    wanted = Clamp(wanted, sizeConstraints);
    // An unchanged or fully clamped size returns 0. SyncGeometry puts the Qt window back to the
    // record's size, undoing a desktop resize the limits refused.
    if (wanted == current) {
        if (window->fWidget)
            window->fWidget->SyncGeometry();
        return 0;
    }
    // Height goes in the high word and width in the low word, in the order SizeWindow's caller
    // unpacks them.
    return Pack(wanted.height(), wanted.width());
}

void ZoomWindow(WindowRef window, WindowPartCode partCode, Boolean front)
{
    if (!WindowRecord::IsLive(window))
        return;
    QRect target;
    // Zooming out saves the current rectangle as the user state before moving to the standard
    // state; zooming in returns to that saved rectangle.
    if (partCode == inZoomOut) {
        window->fUserState = window->ContentRect();
        target = window->fStandardState;
    } else {
        target = window->fUserState;
    }
    MoveWindow(window, SInt16(target.left()), SInt16(target.top()), front);
    // The size is set after the move with updating on, so the area a zoom exposes is invalidated.
    SizeWindow(window, SInt16(target.width()), SInt16(target.height()), true);
}

Boolean TrackBox(WindowRef window, Point thePt, WindowPartCode)
{
    return WindowRecord::IsLive(window) && TrackInside(window->ZoomBoxRect(), thePt);
}

Boolean TrackGoAway(WindowRef window, Point thePt)
{
    return WindowRecord::IsLive(window) && TrackInside(window->CloseBoxRect(), thePt);
}

void DrawGrowIcon(WindowRef)
{
    // The desktop's frame is the grow handle; nothing is drawn in the content.
}
