/*
 * Keeps each graphics port's backing image and QuickDraw drawing state, and records every
 * constructed port in a set so that IsLive can tell a live port from a freed or foreign pointer.
 * Construction fills the image white, makes the visible region the whole image and resets the
 * drawing state. Destruction removes the port from the set and calls PortObserver, which passes
 * pixel changes and port removals on to the owning window. Local and image coordinates differ by
 * the origin: image pixel (0, 0) is local point Origin(). The functions at the end convert colours
 * and rectangles between QuickDraw and Qt.
 */
#include "toolbox/quickdraw/Port.h"

#include "toolbox/quickdraw/PortObserver.h"

#include <QPainter>

#include <unordered_set>

namespace {

// A function-local static, so the set exists before the first port is built, whatever order static
// initialisation runs in.
std::unordered_set<const OpaqueGrafPtr*>& LivePorts()
{
    static std::unordered_set<const OpaqueGrafPtr*> ports;
    return ports;
}

// Clipping that lets everything through: the classic wide-open clip region.
const QRegion& WideOpen()
{
    // Starts at -32767 and spans 65534 pixels, so it covers -32767 through 32766, nearly the whole
    // SInt16 range.
    static const QRegion wide(-32767, -32767, 65534, 65534);
    return wide;
}

} // namespace

OpaqueGrafPtr::OpaqueGrafPtr(int width, int height, WindowRef owner)
    : fWindow(owner),
      fImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32)
{
    fImage.fill(Qt::white);
    // Uses the requested size, not the clamped image size, so a port asked for 0 pixels wide gets
    // an empty visible region even though its image is 1 pixel wide.
    fVisRgn = QRegion(0, 0, width, height);
    ResetState();
    LivePorts().insert(this);
}

OpaqueGrafPtr::~OpaqueGrafPtr()
{
    LivePorts().erase(this);
    toolbox::PortObserver::PortGone(this);
}

bool OpaqueGrafPtr::IsLive(const OpaqueGrafPtr* port)
{
    return port && LivePorts().count(port) > 0;
}

// Pen: all pattern bits set, 1x1, copy mode, visible; back pattern all zeros; black on white. The
// theme background fields are not touched here.
void OpaqueGrafPtr::ResetState()
{
    fClipRgn = WideOpen();
    fPenLoc = {0, 0};
    fPenSize = {1, 1};
    fPenMode = patCopy;
    for (auto& b : fPenPat.pat)
        b = 0xFF;
    for (auto& b : fBackPat.pat)
        b = 0;
    fPenVis = 0;
    fForeColor = {0, 0, 0};
    fBackColor = {0xFFFF, 0xFFFF, 0xFFFF};
    fTextFont = 0;
    fTextFace = 0;
    fTextMode = srcOr;
    fTextSize = 0;
}

void OpaqueGrafPtr::Resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Same size after clamping: the image and the visible region are kept as they are.
    if (width == fImage.width() && height == fImage.height())
        return;
    // The old image is drawn at (0, 0), so pixels inside both sizes keep their place; shrinking
    // crops at the right and bottom.
    QImage larger(width, height, QImage::Format_RGB32);
    larger.fill(Qt::white);
    {
        QPainter p(&larger);
        p.drawImage(0, 0, fImage);
    }
    fImage = larger;
    // Replaces any narrower visible region with the whole new image.
    fVisRgn = QRegion(0, 0, width, height);
}

Rect OpaqueGrafPtr::Bounds() const
{
    return toolbox::FromQRect(LocalBounds());
}

QRect OpaqueGrafPtr::LocalBounds() const
{
    return QRect(Origin(), fImage.size());
}

QRegion OpaqueGrafPtr::DrawableRegion() const
{
    // fVisRgn is kept in image coordinates, so it is shifted by the origin into local coordinates
    // before meeting the clip. Example: origin (10, 20) moves the visible image rect (0, 0,
    // 100x50) to local (10, 20, 100x50).
    return fClipRgn.intersected(fVisRgn.translated(Origin()));
}

void OpaqueGrafPtr::Changed(const QRect& localArea)
{
    // Observers take image coordinates, so the local area is shifted by minus the origin.
    toolbox::PortObserver::PortChanged(this, localArea.translated(-Origin()));
}

namespace toolbox {

QColor ToQColor(const RGBColor& c)
{
    // Each 16-bit channel keeps its high byte: 0xFFFF gives 255 and 0x8000 gives 128.
    return QColor(c.red >> 8, c.green >> 8, c.blue >> 8);
}

RGBColor FromQColor(const QColor& c)
{
    QRgba64 v = c.rgba64();
    // rgba64 widens an 8-bit channel by repeating the byte, so 255 comes back as 0xFFFF and black
    // and white survive a round trip through ToQColor.
    return RGBColor{v.red(), v.green(), v.blue()};
}

QRect ToQRect(const Rect& r)
{
    // QuickDraw's right and bottom edges lie outside the rectangle, while QRect's corner form
    // includes them, hence the -1: (left 0, top 0, right 10, bottom 5) becomes a 10x5 QRect.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

Rect FromQRect(const QRect& r)
{
    // The exclusive edges are rebuilt from width and height, because QRect::right() is one less
    // than left plus width.
    return Rect{SInt16(r.top()), SInt16(r.left()), SInt16(r.top() + r.height()),
        SInt16(r.left() + r.width())};
}

} // namespace toolbox
