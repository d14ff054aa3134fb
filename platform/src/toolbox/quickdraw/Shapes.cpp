// Lines, rectangles, ovals, rounded rectangles and scrolling in the current port. Shapes are
// drawn without antialiasing on whole pixels: a rectangle (l, t, r, b) covers the pixels from
// l to r - 1 and t to b - 1; a frame lies inside its rectangle; the pen hangs below and to the
// right of the line it draws.
#include "platform/QuickDraw.h"

#include "toolbox/quickdraw/PortPainter.h"
#include "toolbox/quickdraw/RegionData.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>

using namespace toolbox;

namespace {

// Frame and Paint use the pen's pattern and mode, Erase the background, Invert flips pixels, and
// Fill takes a pattern in copy mode.
enum class Verb { Frame, Paint, Erase, Invert, Fill };

bool PenHidden()
{
    // A negative pen visibility count hides the pen; zero or more shows it.
    return CurrentPort().fPenVis < 0;
}

QPainterPath RectPath(const Rect& r)
{
    QPainterPath p;
    // ToQRect leaves out the right and bottom edges, so (0, 0, 10, 10) fills pixels 0 through 9.
    p.addRect(ToQRect(r));
    return p;
}

// Ovals are pixel regions, so that a frame, a paint and an erase of one oval cover the same
// pixels.
QPainterPath OvalPath(const QRectF& r)
{
    QPainterPath p;
    // toRect rounds to whole pixels, and the ellipse region is made of the whole pixels inside
    // that rectangle.
    p.addRegion(QRegion(r.toRect(), QRegion::Ellipse));
    return p;
}

QPainterPath RoundPath(const QRectF& r, double ow, double oh)
{
    QPainterPath p;
    // Corner diameters are clamped to the rectangle's size and halved into the radii
    // addRoundedRect takes.
    p.addRoundedRect(r, std::min(ow, r.width()) / 2, std::min(oh, r.height()) / 2);
    return p;
}

// The band of pen width inside a shape: the shape less the shape made on the inset rectangle.
template <typename MakePath>
QPainterPath FramePath(const Rect& r, MakePath make)
{
    OpaqueGrafPtr& port = CurrentPort();
    QRectF outer = ToQRect(r);
    // Inset by the pen size on each side. Example: (0, 0, 20, 10) with a 2x1 pen leaves an inner
    // 16x8 at (2, 1), so the band is 2 pixels wide at the sides and 1 at top and bottom.
    QRectF inner = outer.adjusted(port.fPenSize.h, port.fPenSize.v, -port.fPenSize.h,
        -port.fPenSize.v);
    QPainterPath path = make(outer, 0, 0);
    // When the pen covers the whole shape there is no inner part, and the whole shape is painted.
    if (inner.width() > 0 && inner.height() > 0)
        path = path.subtracted(make(inner, port.fPenSize.h * 2, port.fPenSize.v * 2));
    return path.simplified();
}

void Apply(Verb verb, const QPainterPath& path, const Pattern* pat = nullptr)
{
    // A hidden pen stops only Frame and Paint; erasing, inverting and filling still draw.
    if ((verb == Verb::Frame || verb == Verb::Paint) && PenHidden())
        return;
    OpaqueGrafPtr& port = CurrentPort();
    // The painter is a local, so its destructor reports the changed area when Apply returns.
    PortPainter painter(port);
    switch (verb) {
    case Verb::Frame:
    case Verb::Paint:
        painter.PaintPath(path);
        break;
    case Verb::Erase:
        painter.ErasePath(path);
        break;
    case Verb::Invert:
        painter.InvertPath(path);
        break;
    case Verb::Fill:
        // A null pattern falls back to the pen pattern.
        painter.FillPath(path, pat ? *pat : port.fPenPat, patCopy);
        break;
    }
}

void Oval(Verb verb, const Rect* r, const Pattern* pat = nullptr)
{
    if (!r || EmptyRect(r))
        return;
    auto make = [](const QRectF& rect, double, double) { return OvalPath(rect); };
    // The oval lambda ignores the corner arguments FramePath passes.
    Apply(verb, verb == Verb::Frame ? FramePath(*r, make) : OvalPath(ToQRect(*r)), pat);
}

void Round(Verb verb, const Rect* r, SInt16 ow, SInt16 oh, const Pattern* pat = nullptr)
{
    if (!r || EmptyRect(r))
        return;
    auto make = [ow, oh](const QRectF& rect, double shrinkW, double shrinkH) {
        return RoundPath(rect, std::max(0.0, ow - shrinkW), std::max(0.0, oh - shrinkH));
    };
    Apply(verb, verb == Verb::Frame ? FramePath(*r, make) : RoundPath(ToQRect(*r), ow, oh),
        pat);
}

void RectShape(Verb verb, const Rect* r, const Pattern* pat = nullptr)
{
    if (!r || EmptyRect(r))
        return;
    auto make = [](const QRectF& rect, double, double) {
        QPainterPath p;
        p.addRect(rect);
        return p;
    };
    Apply(verb, verb == Verb::Frame ? FramePath(*r, make) : RectPath(*r), pat);
}

// The pixels a w x h pen covers moving from a to b.
QPainterPath LinePath(QPoint a, QPoint b, int w, int h)
{
    // The pen's top-left pixel sits on each point; these are the offsets to the pen's four
    // corners.
    const QPoint corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    QPainterPath path;
    // Winding fill, so overlapping pieces add up instead of cancelling.
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRect(a, QSize(w, h)));
    path.addRect(QRect(b, QSize(w, h)));
    // The band between the two pen rectangles: the two corners that face across the line.
    QPoint d = b - a;
    // When dx and dy share a sign the line runs down-right or up-left, and the band joins the
    // pens' top-right and bottom-left corners; opposite signs join the top-left and bottom-right
    // corners.
    if (d.x() * d.y() > 0) {
        path.addPolygon(QPolygon({a + corners[1], b + corners[1], b + corners[3], a + corners[3]}));
    } else if (d.x() * d.y() < 0) {
        path.addPolygon(QPolygon({a + corners[0], b + corners[0], b + corners[2], a + corners[2]}));
    } else {
        // A horizontal or vertical line, or a single point, is one rectangle spanning both pens.
        // Example: (0, 0) to (5, 0) with a 2x2 pen covers x 0 to 6 and y 0 to 1.
        path.addRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()) + w - 1, std::max(a.y(), b.y()) + h - 1)));
    }
    return path.simplified();
}

void DrawLineTo(QPoint to)
{
    OpaqueGrafPtr& port = CurrentPort();
    QPoint from(port.fPenLoc.h, port.fPenLoc.v);
    // The pen moves to the end point even when nothing is drawn.
    port.fPenLoc = Point{SInt16(to.y()), SInt16(to.x())};
    // A hidden pen, or one with no width or height, draws nothing.
    if (PenHidden() || port.fPenSize.h <= 0 || port.fPenSize.v <= 0)
        return;
    PortPainter painter(port);
    // A 1x1 solid pen in copy or or mode is drawn as a one-pixel cosmetic line instead of a
    // polygon.
    if (port.fPenSize.h == 1 && port.fPenSize.v == 1 && IsSolid(port.fPenPat, 0xFF)
        && (port.fPenMode == patCopy || port.fPenMode == patOr)) {
        QPainter& p = painter.Painter();
        p.setPen(QPen(ToQColor(port.fForeColor), 0));
        p.drawLine(from, to);
        // A line of zero length is drawn as a single point.
        if (from == to)
            p.drawPoint(from);
        // normalized orders the corners whatever the line's direction, and Touch adds a pixel of
        // margin.
        painter.Touch(QRectF(from, to).normalized());
        return;
    }
    painter.PaintPath(LinePath(from, to, port.fPenSize.h, port.fPenSize.v));
}

} // namespace

void MoveTo(SInt16 h, SInt16 v)
{
    CurrentPort().fPenLoc = Point{v, h};
}

void Move(SInt16 dh, SInt16 dv)
{
    Point& p = CurrentPort().fPenLoc;
    // Point stores v before h, and each sum is cast back to SInt16.
    p = Point{SInt16(p.v + dv), SInt16(p.h + dh)};
}

void LineTo(SInt16 h, SInt16 v)
{
    DrawLineTo(QPoint(h, v));
}

void Line(SInt16 dh, SInt16 dv)
{
    Point p = CurrentPort().fPenLoc;
    // The end point is relative to the current pen location.
    DrawLineTo(QPoint(p.h + dh, p.v + dv));
}

void FrameRect(const Rect* r) { RectShape(Verb::Frame, r); }
void PaintRect(const Rect* r) { RectShape(Verb::Paint, r); }
void EraseRect(const Rect* r) { RectShape(Verb::Erase, r); }
void InvertRect(const Rect* r) { RectShape(Verb::Invert, r); }
void FillRect(const Rect* r, const Pattern* pat) { RectShape(Verb::Fill, r, pat); }
void FrameOval(const Rect* r) { Oval(Verb::Frame, r); }
void PaintOval(const Rect* r) { Oval(Verb::Paint, r); }
void EraseOval(const Rect* r) { Oval(Verb::Erase, r); }
void InvertOval(const Rect* r) { Oval(Verb::Invert, r); }
void FillOval(const Rect* r, const Pattern* pat) { Oval(Verb::Fill, r, pat); }
void FrameRoundRect(const Rect* r, SInt16 w, SInt16 h) { Round(Verb::Frame, r, w, h); }
void PaintRoundRect(const Rect* r, SInt16 w, SInt16 h) { Round(Verb::Paint, r, w, h); }
void EraseRoundRect(const Rect* r, SInt16 w, SInt16 h) { Round(Verb::Erase, r, w, h); }
void InvertRoundRect(const Rect* r, SInt16 w, SInt16 h) { Round(Verb::Invert, r, w, h); }

void FillRoundRect(const Rect* r, SInt16 w, SInt16 h, const Pattern* pat)
{
    Round(Verb::Fill, r, w, h, pat);
}

void FrameRgn(RgnHandle rgn)
{
    const QRegion& r = RegionData::Of(rgn);
    OpaqueGrafPtr& port = CurrentPort();
    const int w = port.fPenSize.h, h = port.fPenSize.v;
    // A pixel is inner when the pixels w away horizontally and h away vertically are all in the
    // region; the frame is the rest. Example: a 10x10 square with a 1x1 pen leaves a ring one
    // pixel wide.
    QRegion inner = r.intersected(r.translated(w, 0)).intersected(r.translated(-w, 0))
                        .intersected(r.translated(0, h)).intersected(r.translated(0, -h));
    QPainterPath path;
    path.addRegion(r.subtracted(inner));
    // Goes through Frame, so a hidden pen draws nothing and the pen's pattern and mode apply.
    Apply(Verb::Frame, path);
}

void PaintRgn(RgnHandle rgn)
{
    QPainterPath path;
    path.addRegion(RegionData::Of(rgn));
    Apply(Verb::Paint, path);
}

void EraseRgn(RgnHandle rgn)
{
    QPainterPath path;
    path.addRegion(RegionData::Of(rgn));
    Apply(Verb::Erase, path);
}

void InvertRgn(RgnHandle rgn)
{
    QPainterPath path;
    path.addRegion(RegionData::Of(rgn));
    Apply(Verb::Invert, path);
}

void FillRgn(RgnHandle rgn, const Pattern* pat)
{
    QPainterPath path;
    path.addRegion(RegionData::Of(rgn));
    Apply(Verb::Fill, path, pat);
}

void ScrollRect(const Rect* r, SInt16 dh, SInt16 dv, RgnHandle updateRgn)
{
    // Cleared first, so the update region stays empty when the rectangle is null or empty.
    if (QRegion* u = RegionData::Mutable(updateRgn))
        *u = QRegion();
    if (!r || EmptyRect(r))
        return;
    OpaqueGrafPtr& port = CurrentPort();
    // Only pixels inside both the rectangle and the drawable region move.
    const QRegion area = QRegion(ToQRect(*r)).intersected(port.DrawableRegion());
    // moved is where shifted pixels land inside the area. Example: area (0, 0, 100x100) scrolled
    // by dv 10 gives moved y 10 to 99 and vacated y 0 to 9.
    const QRegion moved = area.translated(dh, dv).intersected(area);
    const QRect source = area.boundingRect();
    // source is in local coordinates; shifting by minus the origin picks the same pixels from the
    // image. The copy is taken before any painting, so the drawing never reads its own output.
    const QImage pixels = port.fImage.copy(source.translated(-port.Origin()));
    const QRegion vacated = area.subtracted(moved);
    {
        PortPainter painter(port);
        QPainter& p = painter.Painter();
        // Replaces the painter's drawable clip with moved, which already lies inside it.
        p.setClipRegion(moved);
        p.drawImage(source.topLeft() + QPoint(dh, dv), pixels);
        // Clipping is turned off for erasing; vacated lies inside the area, which is inside the
        // drawable region.
        p.setClipping(false);
        QPainterPath path;
        path.addRegion(vacated);
        painter.ErasePath(path);
        // The whole source rectangle is reported, covering both moved and erased pixels.
        painter.Touch(source);
    }
    if (QRegion* u = RegionData::Mutable(updateRgn))
        *u = vacated;
}
