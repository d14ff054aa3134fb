// Window regions and zoom states in global coordinates.
#include "platform/Errors.h"
#include "platform/Windows.h"

#include "toolbox/quickdraw/RegionData.h"
#include "toolbox/windows/WindowRecord.h"

using namespace toolbox;

namespace {

// Maps a region code to a region of the window in global coordinates. A part the window lacks
// comes back as an empty rect, and an unknown code as an empty region.
QRegion RegionOf(WindowRef w, WindowRegionCode code)
{
    switch (code) {
    case kWindowTitleBarRgn:
    case kWindowDragRgn:
        return w->TitleBarRect();
    case kWindowTitleTextRgn:
        // The title text area is the title bar with 30 pixels cut from each end, which keeps it
        // clear of the close and zoom boxes.
        return w->TitleBarRect().adjusted(30, 0, -30, 0);
    case kWindowCloseBoxRgn:
        return w->CloseBoxRect();
    case kWindowZoomBoxRgn:
        return w->ZoomBoxRect();
    case kWindowGrowRgn:
        return w->GrowBoxRect();
    case kWindowStructureRgn:
        return w->StructureRect();
    case kWindowContentRgn:
    case kWindowGlobalPortRgn:
        return w->ContentRect();
    case kWindowUpdateRgn:
        // fUpdate is in image coordinates, so it is shifted by the content's top-left to make it
        // global.
        return w->fUpdate.translated(w->ContentRect().topLeft());
    default:
        return QRegion();
    }
}

} // namespace

OSStatus GetWindowBounds(WindowRef window, WindowRegionCode regionCode, Rect* globalBounds)
{
    if (!WindowRecord::IsLive(window) || !globalBounds)
        return paramErr;
    QRegion r = RegionOf(window, regionCode);
    *globalBounds = r.isEmpty() ? Rect{0, 0, 0, 0} : FromQRect(r.boundingRect());
    return noErr;
}

OSStatus GetWindowRegion(WindowRef window, WindowRegionCode regionCode, RgnHandle winRgn)
{
    // The output is resolved before the window check; a handle for which Mutable gives null yields
    // paramErr.
    QRegion* out = RegionData::Mutable(winRgn);
    if (!WindowRecord::IsLive(window) || !out)
        return paramErr;
    *out = RegionOf(window, regionCode);
    return noErr;
}

Rect* GetWindowPortBounds(WindowRef window, Rect* bounds)
{
    if (!bounds)
        return bounds;
    *bounds = WindowRecord::IsLive(window) ? window->fPort.Bounds() : Rect{0, 0, 0, 0};
    return bounds;
}

Boolean GetWindowStandardState(WindowRef window, Rect* rect)
{
    if (!WindowRecord::IsLive(window) || !rect)
        return false;
    *rect = FromQRect(window->fStandardState);
    return true;
}

void SetWindowStandardState(WindowRef window, const Rect* rect)
{
    if (WindowRecord::IsLive(window) && rect)
        window->fStandardState = ToQRect(*rect);
}

Boolean GetWindowUserState(WindowRef window, Rect* rect)
{
    if (!WindowRecord::IsLive(window) || !rect)
        return false;
    *rect = FromQRect(window->fUserState);
    return true;
}

void SetWindowUserState(WindowRef window, const Rect* rect)
{
    if (WindowRecord::IsLive(window) && rect)
        window->fUserState = ToQRect(*rect);
}

Boolean IsWindowInStandardState(WindowRef window, Point*, Rect* idealStandardState)
{
    if (!WindowRecord::IsLive(window))
        return false;
    if (idealStandardState)
        *idealStandardState = FromQRect(window->fStandardState);
    // The window counts as being in its standard state only when its content rect equals that
    // state exactly; the Point argument is ignored.
    return window->ContentRect() == window->fStandardState;
}
