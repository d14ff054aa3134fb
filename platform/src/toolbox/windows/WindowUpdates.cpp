// Update regions: what a window must redraw, and drawing limited to it.
#include "platform/Windows.h"

#include "toolbox/quickdraw/RegionData.h"
#include "toolbox/windows/WindowList.h"

using namespace toolbox;

namespace {

// A local-coordinates area of the window's port in image coordinates.
QRegion ToImage(WindowRef w, const QRegion& local)
{
    // The port origin is subtracted and the result is clipped to the image. With origin (10,20), a
    // local rectangle at (10,20) lands at image (0,0).
    return local.translated(-w->fPort.Origin()).intersected(w->fPort.fImage.rect());
}

} // namespace

void InvalWindowRect(WindowRef window, const Rect* bounds)
{
    if (WindowRecord::IsLive(window) && bounds)
        window->fUpdate |= ToImage(window, QRegion(ToQRect(*bounds)));
}

void InvalWindowRgn(WindowRef window, RgnHandle region)
{
    if (WindowRecord::IsLive(window))
        window->fUpdate |= ToImage(window, RegionData::Of(region));
}

void ValidWindowRect(WindowRef window, const Rect* bounds)
{
    if (WindowRecord::IsLive(window) && bounds)
        window->fUpdate -= ToImage(window, QRegion(ToQRect(*bounds)));
}

void ValidWindowRgn(WindowRef window, RgnHandle region)
{
    if (WindowRecord::IsLive(window))
        window->fUpdate -= ToImage(window, RegionData::Of(region));
}

void BeginUpdate(WindowRef window)
{
    if (!WindowRecord::IsLive(window))
        return;
    // During an update, drawing is limited to what needed redrawing. The update region is then
    // emptied so the same area is not reported again.
    window->fPort.fVisRgn = QRegion(window->fPort.fImage.rect()).intersected(window->fUpdate);
    window->fUpdate = QRegion();
    window->fInUpdate = true;
}

void EndUpdate(WindowRef window)
{
    if (!WindowRecord::IsLive(window))
        return;
    // EndUpdate gives the port its whole image back as visible, however BeginUpdate narrowed it.
    window->fPort.fVisRgn = QRegion(window->fPort.fImage.rect());
    window->fInUpdate = false;
}

Boolean CheckUpdate(EventRecord* theEvent)
{
    // Finding and filling the next update event is left to the window list.
    return WindowList::Shared().NextUpdate(theEvent);
}
