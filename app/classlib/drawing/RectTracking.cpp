/*
 * Tracks a mouse press on a rectangle, inverting it as feedback, and converts rectangles between
 * the current port's local and global coordinates one corner at a time.
 */
#include "drawing/RectTracking.h"

#include "platform/Events.h"
#include "platform/QuickDraw.h"

Boolean TrackRectClick(const Rect* rect)
{
    bool inverted = false;
    Point mouse;
    do {
        GetMouse(&mouse);
        const bool inside = PtInRect(mouse, rect);
        // Inverts only when the mouse crosses the edge, so inverted matches what is currently
        // shown.
        if (inside != inverted) {
            InvertRect(rect);
            inverted = inside;
        }
    } while (WaitMouseUp());
    GetMouse(&mouse);
    const bool releasedInside = PtInRect(mouse, rect);
    // The mouse is read again after release, and the rectangle ends inverted exactly when the
    // release was inside. For example, a release outside while the rectangle shows inverted gets
    // one more inversion to restore it.
    if (inverted && !releasedInside)
        InvertRect(rect);
    else if (!inverted && releasedInside)
        InvertRect(rect);
    return releasedInside;
}

void LocalToGlobalRect(Rect* rect)
{
    // Point stores v before h, so top goes first, then left.
    Point topLeft = {rect->top, rect->left};
    Point bottomRight = {rect->bottom, rect->right};
    LocalToGlobal(&topLeft);
    LocalToGlobal(&bottomRight);
    *rect = {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

void GlobalToLocalRect(Rect* rect)
{
    Point topLeft = {rect->top, rect->left};
    Point bottomRight = {rect->bottom, rect->right};
    GlobalToLocal(&topLeft);
    GlobalToLocal(&bottomRight);
    *rect = {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}
