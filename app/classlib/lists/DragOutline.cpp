#include "lists/DragOutline.h"

#include "drawing/SystemValues.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"

namespace {

// The pause after each move, so that the outline does not flicker.
constexpr UInt32 kMovePauseTicks = 3;

// Draws (or, drawn a second time, removes) the outline and its handle.
void XorOutline(const Rect& rect, SInt16 handleSize)
{
    PenState saved;
    GetPenState(&saved);
    Pattern gray;
    GetQDGlobalsGray(&gray);
    PenPat(&gray);
    PenMode(patXor);
    FrameRect(&rect);
    if (handleSize > 0) {
        const Rect handle{SInt16(rect.bottom - handleSize), SInt16(rect.right - handleSize),
            rect.bottom, rect.right};
        PaintRect(&handle);
    }
    SetPenState(&saved);
}

// The start rectangle moved by the mouse's travel, then pushed back inside the limit.
Rect Follow(const Rect& start, Point startMouse, Point mouse, const Rect& limit)
{
    Rect moved = start;
    OffsetRect(&moved, SInt16(mouse.h - startMouse.h), SInt16(mouse.v - startMouse.v));
    if (moved.right > limit.right)
        OffsetRect(&moved, SInt16(limit.right - moved.right), 0);
    if (moved.left < limit.left)
        OffsetRect(&moved, SInt16(limit.left - moved.left), 0);
    if (moved.bottom > limit.bottom)
        OffsetRect(&moved, 0, SInt16(limit.bottom - moved.bottom));
    if (moved.top < limit.top)
        OffsetRect(&moved, 0, SInt16(limit.top - moved.top));
    return moved;
}

// Where the button went up: the waiting mouse-up's location, or the mouse's when none waits.
Point ReleasePoint()
{
    EventRecord up{};
    Point where{};
    if (EventAvail(mUpMask, &up)) {
        where = up.where;
        GlobalToLocal(&where);
    } else {
        GetMouse(&where);
    }
    return where;
}

} // namespace

Boolean DragOutline(Rect* rect, const Rect* limit, SInt16 handleSize, DragOutlineProc callback,
    TList* list)
{
    if (!rect || !limit)
        return false;
    const Rect start = *rect;
    // The start is read without turning the event loop, so that it is where the caller saw
    // the mouse when it placed the rectangle.
    Point startMouse{};
    GetGlobalMouse(&startMouse);
    GlobalToLocal(&startMouse);
    Rect outline = Follow(start, startMouse, startMouse, *limit);
    XorOutline(outline, handleSize);
    while (StillDown()) {
        Point mouse{};
        GetMouse(&mouse);
        // The outline is taken away while the callback runs, so that a scroll of what lies
        // under it does not carry half of it along.
        XorOutline(outline, handleSize);
        if (callback)
            callback(outline, list);
        const Rect moved = Follow(start, startMouse, mouse, *limit);
        const bool hasMoved = !EqualRect(&moved, &outline);
        outline = moved;
        XorOutline(outline, handleSize);
        if (hasMoved)
            Delay(kMovePauseTicks);
    }
    XorOutline(outline, handleSize);
    outline = Follow(start, startMouse, ReleasePoint(), *limit);
    WaitMouseUp();
    *rect = outline;
    return !EqualRect(&outline, &start);
}
