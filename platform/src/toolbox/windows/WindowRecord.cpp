/*
 * Builds window records and works out their frame geometry in global coordinates. The constructor
 * adds each record to a set of live records and the destructor removes it; IsLive checks that set,
 * so a stale WindowRef is rejected by membership alone. The procID fixes the features once, at
 * construction. The part rects derive from the content rect and those features, and PartAt tests
 * them in turn to answer hit tests. InvalidateAndErase grows the update region and paints the
 * background through the port, with its vis and clip regions temporarily replaced.
 */
#include "toolbox/windows/WindowRecord.h"

#include "toolbox/quickdraw/PortPainter.h"
#include "toolbox/windows/ScreenList.h"
#include "toolbox/windows/WindowWidget.h"

#include <QPainterPath>

#include <unordered_set>

namespace {

std::unordered_set<const OpaqueWindowPtr*>& LiveWindows()
{
    static std::unordered_set<const OpaqueWindowPtr*> windows;
    return windows;
}

} // namespace

OpaqueWindowPtr::OpaqueWindowPtr(const QRect& content, SInt16 procID, bool goAway)
    : fPort(content.width(), content.height(), this), fProcID(procID), fGoAway(goAway),
      fContent(content)
{
    SetFeaturesFromProcID();
    fUserState = content;
    // Until the caller sets one, zooming out fills the main screen's usable area, a few pixels
    // in from its edges and with room for the title bar, so that a new window starts in its
    // user state and its zoom box zooms out.
    const QRect usable = toolbox::ScreenList::Shared().MainUsable();
    fStandardState = usable.adjusted(3, 3 + kTitleBarHeight, -3, -3);
    LiveWindows().insert(this);
}

OpaqueWindowPtr::~OpaqueWindowPtr()
{
    LiveWindows().erase(this);
    // The record deletes any widget still attached to it; DisposeWindow clears fWidget before
    // handing deletion to Qt.
    delete fWidget;
}

bool OpaqueWindowPtr::IsLive(const OpaqueWindowPtr* window)
{
    return window && LiveWindows().count(window) > 0;
}

void OpaqueWindowPtr::SetFeaturesFromProcID()
{
    // The procID splits into a definition and a variation. For example, procID 8 is definition 0,
    // variation 8, which gives a title bar, grow and zoom. procID 1986 is definition 124,
    // variation 2, which gives a floating window that can grow.
    const int def = fProcID / 16;
    const int variation = fProcID % 16;
    WindowFeatures f = kWindowCanGetWindowRegion;
    bool title = true;
    if (def == 0) {
        title = variation == 0 || variation == 4 || variation == 5 || variation == 8
            || variation == 12;
        // In definition 0, variations 1 to 3 and 5 are modal.
        fModalClass = variation >= 1 && variation <= 3;
        if (variation == 5)
            fModalClass = true;
        if (variation == 0 || variation == 8)
            f |= kWindowCanGrow;
        // The 8 bit of the variation adds zoom, so variations 8 and 12 both zoom, but only 8
        // grows.
        if (variation & 8)
            f |= kWindowCanZoom;
    } else if (def == 124) {
        fFloatingClass = true;
        if (variation & 2)
            f |= kWindowCanGrow;
        if (variation & 4)
            f |= kWindowCanZoom;
    } else if (def == 64) {
        if (variation & 1)
            f |= kWindowCanGrow;
        if (variation & 6)
            f |= kWindowCanZoom;
    } else if (def == 65) {
        fModalClass = true;
        title = variation == 3 || variation == 5 || variation == 6;
        if (variation == 6)
            f |= kWindowCanGrow;
        if (variation == 4 || variation == 5)
            f |= kWindowIsAlert;
    } else if (def == 66) {
        fFloatingClass = true;
        if (variation & 2)
            f |= kWindowCanGrow;
    }
    if (fModalClass)
        f |= kWindowIsModal;
    if (title)
        f |= kWindowHasTitleBar;
    fFeatures = f;
}

void OpaqueWindowPtr::SetContentRect(const QRect& content)
{
    fContent = content;
}

QRect OpaqueWindowPtr::StructureRect() const
{
    // The frame adds one pixel at the sides and bottom, and at the top either the title bar or one
    // pixel. For example, content at x 100 that is 200 wide spans x 99 to 300 inclusive.
    return fContent.adjusted(-1, HasTitleBar() ? -kTitleBarHeight : -1, 1, 1);
}

QRect OpaqueWindowPtr::TitleBarRect() const
{
    if (!HasTitleBar())
        return QRect();
    return QRect(fContent.left() - 1, fContent.top() - kTitleBarHeight, fContent.width() + 2,
        kTitleBarHeight);
}

QRect OpaqueWindowPtr::CloseBoxRect() const
{
    if (!HasCloseBox())
        return QRect();
    QRect bar = TitleBarRect();
    return QRect(bar.left() + 8, bar.top() + 4, kBoxSize, kBoxSize);
}

QRect OpaqueWindowPtr::ZoomBoxRect() const
{
    if (!CanZoom() || !HasTitleBar())
        return QRect();
    QRect bar = TitleBarRect();
    // QRect's right() is inclusive, hence the +1; the box's right edge sits 8 pixels in from the
    // bar's right edge.
    return QRect(bar.right() - 8 - kBoxSize + 1, bar.top() + 4, kBoxSize, kBoxSize);
}

QRect OpaqueWindowPtr::GrowBoxRect() const
{
    if (!CanGrow())
        return QRect();
    // The grow box is the bottom-right corner square of the content, inside the content.
    return QRect(fContent.right() - kGrowBoxSize + 1, fContent.bottom() - kGrowBoxSize + 1,
        kGrowBoxSize, kGrowBoxSize);
}

WindowPartCode OpaqueWindowPtr::PartAt(QPoint p) const
{
    // Order matters here. The grow box lies inside the content, so it is tested there. Any
    // remaining frame point counts as inDrag once the close and zoom boxes miss.
    if (!StructureRect().contains(p))
        return inNoWindow;
    if (fContent.contains(p))
        return GrowBoxRect().contains(p) ? inGrow : inContent;
    if (CloseBoxRect().contains(p))
        return inGoAway;
    if (ZoomBoxRect().contains(p))
        return fContent == fStandardState ? inZoomIn : inZoomOut;
    return inDrag;
}

void OpaqueWindowPtr::InvalidateAndErase(const QRegion& imageArea)
{
    // The area is clipped to the image; an area lying wholly outside it changes nothing, not even
    // fUpdate.
    QRegion area = imageArea.intersected(fPort.fImage.rect());
    if (area.isEmpty())
        return;
    fUpdate |= area;
    const QRegion savedVis = fPort.fVisRgn;
    const QRegion savedClip = fPort.fClipRgn;
    // The vis region is widened to the whole image and the clip narrowed to the area, so the erase
    // covers exactly that area even where the window is covered. Both regions are restored
    // afterwards. The clip is in port coordinates, hence the origin shift.
    fPort.fVisRgn = QRegion(fPort.fImage.rect());
    fPort.fClipRgn = area.translated(fPort.Origin());
    {
        toolbox::PortPainter painter(fPort);
        QPainterPath path;
        path.addRegion(area.translated(fPort.Origin()));
        painter.ErasePath(path);
    }
    fPort.fVisRgn = savedVis;
    fPort.fClipRgn = savedClip;
}
