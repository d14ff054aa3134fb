// The current port, its bounds, origin and clipping, and coordinate conversion.
#include "platform/Errors.h"
#include "platform/QuickDraw.h"

#include "toolbox/quickdraw/Port.h"
#include "toolbox/quickdraw/PortRegistry.h"
#include "toolbox/quickdraw/RegionData.h"

using namespace toolbox;

// Goes through SetCurrent, so passing a port that is not live leaves the current port unchanged.
void SetPort(GrafPtr port)
{
    PortRegistry::SetCurrent(port);
}

void GetPort(GrafPtr* port)
{
    // Reports the screen port when no live port has been set.
    if (port)
        *port = &CurrentPort();
}

GrafPtr GetQDGlobalsThePort()
{
    return &CurrentPort();
}

Boolean IsValidPort(CGrafPtr port)
{
    return OpaqueGrafPtr::IsLive(port);
}

Rect* GetPortBounds(CGrafPtr port, Rect* rect)
{
    if (!rect)
        return rect;
    *rect = OpaqueGrafPtr::IsLive(port) ? port->Bounds() : Rect{0, 0, 0, 0};
    return rect;
}

RgnHandle GetPortVisibleRegion(CGrafPtr port, RgnHandle visRgn)
{
    if (QRegion* r = RegionData::Mutable(visRgn))
        *r = OpaqueGrafPtr::IsLive(port) ? port->fVisRgn.translated(port->Origin()) : QRegion();
    return visRgn;
}

RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle clipRgn)
{
    if (QRegion* r = RegionData::Mutable(clipRgn))
        *r = OpaqueGrafPtr::IsLive(port) ? port->fClipRgn : QRegion();
    return clipRgn;
}

void SetOrigin(SInt16 h, SInt16 v)
{
    OpaqueGrafPtr& port = CurrentPort();
    // Point stores v before h. Only the origin changes; the clip region keeps its local numbers
    // and so now covers different image pixels.
    port.fOrigin = Point{v, h};
}

void ClipRect(const Rect* r)
{
    // A null rectangle leaves the clip unchanged.
    if (r)
        CurrentPort().fClipRgn = QRegion(ToQRect(*r));
}

void SetClip(RgnHandle rgn)
{
    // A null or disposed region gives an empty clip, so nothing drawn afterwards reaches the
    // image.
    CurrentPort().fClipRgn = RegionData::Of(rgn);
}

void GetClip(RgnHandle rgn)
{
    if (QRegion* r = RegionData::Mutable(rgn))
        *r = CurrentPort().fClipRgn;
}

void LocalToGlobal(Point* pt)
{
    if (!pt)
        return;
    // The converted coordinates are cast back to SInt16 when stored.
    QPoint g = PortRegistry::LocalToGlobal(CurrentPort(), QPoint(pt->h, pt->v));
    *pt = Point{SInt16(g.y()), SInt16(g.x())};
}

void GlobalToLocal(Point* pt)
{
    if (!pt)
        return;
    QPoint l = PortRegistry::GlobalToLocal(CurrentPort(), QPoint(pt->h, pt->v));
    *pt = Point{SInt16(l.y()), SInt16(l.x())};
}

QDErr QDError()
{
    return PortRegistry::LastError();
}
