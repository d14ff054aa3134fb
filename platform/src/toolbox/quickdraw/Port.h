// A graphics port: the image it draws into and the drawing state of QuickDraw. A window's port
// draws into the window's backing image; the image's pixel (0, 0) is the port's top-left
// corner, which has the local coordinates of the origin.
#pragma once

#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>

struct OpaqueGrafPtr {
    OpaqueGrafPtr(int width, int height, WindowRef owner);
    ~OpaqueGrafPtr();
    OpaqueGrafPtr(const OpaqueGrafPtr&) = delete;
    OpaqueGrafPtr& operator=(const OpaqueGrafPtr&) = delete;

    static bool IsLive(const OpaqueGrafPtr* port);

    // Changes the image's size, keeping its pixels; new pixels get the background.
    void Resize(int width, int height);
    QPoint Origin() const { return QPoint(fOrigin.h, fOrigin.v); }
    // The port's bounds in local coordinates.
    Rect Bounds() const;
    QRect LocalBounds() const;
    // Where drawing may go, in local coordinates: the clip region within the visible region.
    QRegion DrawableRegion() const;
    void ResetState();
    void Changed(const QRect& localArea);

    WindowRef fWindow;      // null for a port that belongs to no window
    QImage fImage;
    Point fOrigin{0, 0};    // local coordinates of the image's top-left pixel
    QRegion fVisRgn;        // image coordinates; the whole image unless an update is drawn
    QRegion fClipRgn;       // local coordinates
    Point fPenLoc{0, 0};
    Point fPenSize{1, 1};
    SInt16 fPenMode = patCopy;
    Pattern fPenPat{};
    SInt16 fPenVis = 0;
    RGBColor fForeColor{0, 0, 0};
    RGBColor fBackColor{0xFFFF, 0xFFFF, 0xFFFF};
    Pattern fBackPat{};
    SInt16 fThemeBackground = 0;  // a theme brush for erasing, 0 when the colour is used
    bool fThemeBackgroundActive = true;
    SInt16 fTextFont = 0;
    Style fTextFace = 0;
    SInt16 fTextMode = srcOr;
    SInt16 fTextSize = 0;
};

namespace toolbox {

QColor ToQColor(const RGBColor& c);
RGBColor FromQColor(const QColor& c);
// The current port: the one SetPort chose, else the layer's own screen port.
OpaqueGrafPtr& CurrentPort();
QRect ToQRect(const Rect& r);
Rect FromQRect(const QRect& r);

} // namespace toolbox
