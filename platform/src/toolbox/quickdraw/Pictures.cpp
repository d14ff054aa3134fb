// Pictures: 'PICT' resources that hold PNG images, drawn scaled into a rectangle.
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Resources.h"

#include "toolbox/quickdraw/PngImage.h"
#include "toolbox/quickdraw/PortPainter.h"
#include "toolbox/quickdraw/PortRegistry.h"

using namespace toolbox;

PicHandle GetPicture(SInt16 pictureID)
{
    return reinterpret_cast<PicHandle>(GetResource(FOUR_CHAR("PICT"), pictureID));
}

// The last error is paramErr when the handle holds no PNG, and noErr otherwise, even when a null
// or empty rectangle means nothing is drawn. The image is stretched to the rectangle without
// keeping its aspect ratio.
void DrawPicture(PicHandle pic, const Rect* dstRect)
{
    const QImage image = PngImage::FromHandle(reinterpret_cast<Handle>(pic));
    if (image.isNull()) {
        PortRegistry::SetLastError(paramErr);
        return;
    }
    PortRegistry::SetLastError(noErr);
    if (!dstRect || EmptyRect(dstRect))
        return;
    PortPainter painter(CurrentPort());
    QPainter& p = painter.Painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect target = ToQRect(*dstRect);
    p.drawImage(target, image);
    painter.Touch(target);
}

// The bounds are the image's pixel size at the origin, so data that is not PNG gives an empty
// rectangle.
Rect* QDGetPictureBounds(PicHandle pic, Rect* frame)
{
    if (!frame)
        return frame;
    const QImage image = PngImage::FromHandle(reinterpret_cast<Handle>(pic));
    *frame = Rect{0, 0, SInt16(image.height()), SInt16(image.width())};
    return frame;
}

void KillPicture(PicHandle pic)
{
    // Releasing a resource handle through DisposeHandle would leave the Resource Manager holding a
    // freed block, so the handle's origin decides the call.
    Handle h = reinterpret_cast<Handle>(pic);
    if (!h)
        return;
    // A picture from a resource is released through the Resource Manager, any other disposed.
    if (HomeResFile(h) != -1)
        ReleaseResource(h);
    else
        DisposeHandle(h);
}
