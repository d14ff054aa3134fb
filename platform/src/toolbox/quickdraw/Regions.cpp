// Regions: sets of pixels made, combined and tested by the callers.
#include "platform/QuickDraw.h"

#include "toolbox/quickdraw/Port.h"
#include "toolbox/quickdraw/RegionData.h"

#include <unordered_set>

using namespace toolbox;

namespace {

// Every region made by Make stays here until DisposeRgn, so the accessors can turn away null,
// disposed or foreign handles.
std::unordered_set<RgnHandle>& LiveRegions()
{
    static std::unordered_set<RgnHandle> regions;
    return regions;
}

// Keeps a pixel only if the pixels dh to its left and right, and dv above and below, are in the
// region too. Example: (0, 0, 10x10) eroded by 2 horizontally keeps x from 2 to 7.
QRegion Eroded(const QRegion& r, int dh, int dv)
{
    QRegion out = r;
    if (dh > 0)
        out = out.intersected(r.translated(dh, 0)).intersected(r.translated(-dh, 0));
    if (dv > 0)
        out = out.intersected(r.translated(0, dv)).intersected(r.translated(0, -dv));
    return out;
}

QRegion Dilated(const QRegion& r, int dh, int dv)
{
    QRegion out = r;
    if (dh > 0)
        out = out.united(r.translated(dh, 0)).united(r.translated(-dh, 0));
    if (dv > 0)
        out = out.united(out.translated(0, dv)).united(out.translated(0, -dv));
    return out;
}

} // namespace

namespace toolbox {

const QRegion& RegionData::Of(RgnHandle rgn)
{
    static const QRegion empty;
    // A bad handle reads as a static empty region, so callers can use the reference without
    // checking.
    if (!rgn || !LiveRegions().count(rgn))
        return empty;
    return rgn->region;
}

QRegion* RegionData::Mutable(RgnHandle rgn)
{
    if (!rgn || !LiveRegions().count(rgn))
        return nullptr;
    return &rgn->region;
}

RgnHandle RegionData::Make(const QRegion& region)
{
    // The accessors recognise the handle by its entry in LiveRegions, not by its magic field.
    auto* rgn = new OpaqueRgnHandle;
    rgn->region = region;
    LiveRegions().insert(rgn);
    return rgn;
}

} // namespace toolbox

RgnHandle NewRgn()
{
    return RegionData::Make(QRegion());
}

void DisposeRgn(RgnHandle rgn)
{
    // erase returns 0 for a handle that is not in the set, so a second dispose or a foreign
    // pointer is ignored rather than deleted.
    if (!rgn || !LiveRegions().erase(rgn))
        return;
    delete rgn;
}

void CopyRgn(RgnHandle src, RgnHandle dst)
{
    // A bad source copies as empty; a bad destination does nothing.
    if (QRegion* d = RegionData::Mutable(dst))
        *d = RegionData::Of(src);
}

void SetEmptyRgn(RgnHandle rgn)
{
    if (QRegion* r = RegionData::Mutable(rgn))
        *r = QRegion();
}

void SetRectRgn(RgnHandle rgn, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom)
{
    // Goes through ToQRect, so the right and bottom edges are left out.
    if (QRegion* r = RegionData::Mutable(rgn))
        *r = QRegion(ToQRect(Rect{top, left, bottom, right}));
}

void RectRgn(RgnHandle rgn, const Rect* r)
{
    if (r)
        SetRectRgn(rgn, r->left, r->top, r->right, r->bottom);
}

void OffsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv)
{
    if (QRegion* r = RegionData::Mutable(rgn))
        r->translate(dh, dv);
}

void InsetRgn(RgnHandle rgn, SInt16 dh, SInt16 dv)
{
    QRegion* r = RegionData::Mutable(rgn);
    if (!r)
        return;
    // Positive amounts shrink and negative ones grow, each axis on its own. Example: dh 2 and dv
    // -3 shrink by 2 at left and right, then grow by 3 at top and bottom.
    QRegion out = Eroded(*r, std::max<int>(dh, 0), std::max<int>(dv, 0));
    *r = Dilated(out, std::max<int>(-dh, 0), std::max<int>(-dv, 0));
}

void SectRgn(RgnHandle a, RgnHandle b, RgnHandle dst)
{
    if (QRegion* d = RegionData::Mutable(dst))
        *d = RegionData::Of(a).intersected(RegionData::Of(b));
}

void UnionRgn(RgnHandle a, RgnHandle b, RgnHandle dst)
{
    if (QRegion* d = RegionData::Mutable(dst))
        *d = RegionData::Of(a).united(RegionData::Of(b));
}

void DiffRgn(RgnHandle a, RgnHandle b, RgnHandle dst)
{
    if (QRegion* d = RegionData::Mutable(dst))
        *d = RegionData::Of(a).subtracted(RegionData::Of(b));
}

void XorRgn(RgnHandle a, RgnHandle b, RgnHandle dst)
{
    if (QRegion* d = RegionData::Mutable(dst))
        *d = RegionData::Of(a).xored(RegionData::Of(b));
}

Boolean PtInRgn(Point pt, RgnHandle rgn)
{
    return RegionData::Of(rgn).contains(QPoint(pt.h, pt.v));
}

Boolean RectInRgn(const Rect* r, RgnHandle rgn)
{
    return r && RegionData::Of(rgn).intersects(ToQRect(*r));
}

Boolean EqualRgn(RgnHandle a, RgnHandle b)
{
    // Compares pixel sets, so two bad handles compare equal because both read as empty.
    return RegionData::Of(a) == RegionData::Of(b);
}

Boolean EmptyRgn(RgnHandle rgn)
{
    return RegionData::Of(rgn).isEmpty();
}

Rect* GetRegionBounds(RgnHandle rgn, Rect* bounds)
{
    if (bounds) {
        const QRegion& r = RegionData::Of(rgn);
        *bounds = r.isEmpty() ? Rect{0, 0, 0, 0} : FromQRect(r.boundingRect());
    }
    return bounds;
}

Boolean IsRegionRectangular(RgnHandle rgn)
{
    // An empty region has no rectangles and counts as rectangular.
    return RegionData::Of(rgn).rectCount() <= 1;
}
