// Icon families as PNG images, scaled and aligned in a rectangle.
#include "platform/Icons.h"

#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include "toolbox/quickdraw/PngImage.h"
#include "toolbox/quickdraw/PortPainter.h"

#include <algorithm>

using namespace toolbox;

namespace {

// Tries each icon type in order and returns the first resource with this ID that holds PNG data; a
// resource found but not holding PNG data is skipped.
Handle IconResource(SInt16 id)
{
    for (ResType type : {FOUR_CHAR("icns"), FOUR_CHAR("ICN#"), FOUR_CHAR("ics#"),
             FOUR_CHAR("cicn")}) {
        Handle h = GetResource(type, id);
        if (h && PngImage::IsPng(h))
            return h;
    }
    return nullptr;
}

// Scales the image to fit the box keeping its aspect ratio, centres it, then moves it to an edge
// as the alignment asks; the low two bits pick the vertical edge and the next two the horizontal.
// A 32×32 image in a 64×48 box scales to 48×48 at x = left + 8.
QRect Placed(const QImage& image, const QRect& box, IconAlignmentType align)
{
    QSize size = image.size().scaled(box.size(), Qt::KeepAspectRatio);
    QRect r(QPoint(), size);
    int x = box.left() + (box.width() - size.width()) / 2;
    int y = box.top() + (box.height() - size.height()) / 2;
    const int vertical = align & 0x03;
    const int horizontal = align & 0x0C;
    if (vertical == kAlignTop)
        y = box.top();
    else if (vertical == kAlignBottom)
        y = box.bottom() + 1 - size.height();
    if (horizontal == kAlignLeft)
        x = box.left();
    else if (horizontal == kAlignRight)
        x = box.right() + 1 - size.width();
    r.moveTopLeft(QPoint(x, y));
    return r;
}

// The requested size is the box's larger side, which picks a PNG from icon families. Undecodable
// data gives noMaskFoundErr before the rectangle is checked; a missing or empty rectangle gives
// paramErr and draws nothing.
OSErr Plot(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
    Handle png)
{
    const QRect box = theRect ? ToQRect(*theRect) : QRect();
    const QImage image = PngImage::FromHandle(png, std::max(box.width(), box.height()));
    if (image.isNull())
        return noMaskFoundErr;
    if (!theRect || EmptyRect(theRect))
        return paramErr;
    PortPainter painter(CurrentPort());
    QPainter& p = painter.Painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect target = Placed(image, box, align);
    // Only the low byte holds the transform kind; disabled and offline icons are drawn at half
    // opacity.
    if ((transform & 0xFF) == kTransformDisabled || (transform & 0xFF) == kTransformOffline)
        p.setOpacity(0.5);
    p.drawImage(target, image);
    // Tints the target with 35% black in SourceAtop mode, which keeps the destination's alpha, so
    // the tint adds no coverage where the port is transparent.
    if (transform & kTransformSelected) {
        p.setOpacity(0.35);
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(target, Qt::black);
    }
    painter.Touch(target);
    return noErr;
}

} // namespace

OSErr PlotIconID(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
    SInt16 theResID)
{
    Handle h = IconResource(theResID);
    return h ? Plot(theRect, align, transform, h) : OSErr(resNotFound);
}

// The suite is a copy of the resource handle, so disposing it leaves the resource alone; the out
// value is cleared first, so it is null on every failure.
OSErr GetIconSuite(IconSuiteRef* theIconSuite, SInt16 theResID, IconSelectorValue)
{
    if (!theIconSuite)
        return paramErr;
    *theIconSuite = nullptr;
    Handle h = IconResource(theResID);
    if (!h)
        return resNotFound;
    Handle copy = h;
    if (OSErr err = HandToHand(&copy))
        return err;
    *theIconSuite = copy;
    return noErr;
}

OSErr PlotIconSuite(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
    IconSuiteRef theIconSuite)
{
    if (!theIconSuite)
        return invalidIconRefErr;
    // A suite is plotted straight from its PNG data, just as a resource is.
    return Plot(theRect, align, transform, theIconSuite);
}

OSErr DisposeIconSuite(IconSuiteRef theIconSuite, Boolean)
{
    if (theIconSuite)
        DisposeHandle(theIconSuite);
    return noErr;
}
