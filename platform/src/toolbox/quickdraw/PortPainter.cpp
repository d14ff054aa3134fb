/*
 * Wraps a QPainter on a port's image for one drawing operation. The constructor maps local
 * coordinates onto the image through the origin and clips to the port's drawable region. Drawing
 * calls record the areas they change, and the destructor ends painting before reporting the union
 * of those areas to the port. A solid pattern becomes a plain colour brush; any other pattern
 * becomes an 8x8 tile of two colours aligned to the port's top-left pixel. FillPath maps QuickDraw
 * transfer modes onto these brushes, and erasing uses the theme brush or the back pattern.
 */
#include "toolbox/quickdraw/PortPainter.h"

#include "toolbox/appearance/ThemeColors.h"

#include <QPainterPath>

namespace toolbox {

// True only when all eight rows equal value; 0xFF means every bit is set.
bool IsSolid(const Pattern& pat, UInt8 value)
{
    for (UInt8 b : pat.pat)
        if (b != value)
            return false;
    return true;
}

PortPainter::PortPainter(OpaqueGrafPtr& port) : fPort(port), fPainter(&port.fImage)
{
    fPainter.translate(-port.Origin());
    // Set after the translation, so the painter reads this local-coordinate region through the
    // same mapping as the drawing.
    fPainter.setClipRegion(port.DrawableRegion());
    // No antialiasing, so shape edges fall on whole pixels; only text is smoothed.
    fPainter.setRenderHint(QPainter::Antialiasing, false);
    fPainter.setRenderHint(QPainter::TextAntialiasing, true);
    // Shapes are drawn by filling with brushes; callers that want an outline set their own pen.
    fPainter.setPen(Qt::NoPen);
}

PortPainter::~PortPainter()
{
    // Painting ends before the change is reported, so the observer sees the finished pixels.
    fPainter.end();
    if (!fTouched.isEmpty())
        fPort.Changed(fTouched);
}

void PortPainter::Touch(const QRectF& area)
{
    // Grows each area by one pixel on every side to catch edge pixels that rounding could miss.
    // The touched area is the bounding rectangle of all the areas passed in.
    fTouched |= area.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QBrush PortPainter::PatternBrush(const Pattern& pat, const QColor& ones, const QColor& zeros) const
{
    if (IsSolid(pat, 0xFF))
        return QBrush(ones);
    // Fully transparent zeros mean clear bits draw nothing, which the Or and Bic modes rely on.
    if (IsSolid(pat, 0x00))
        return zeros.alpha() ? QBrush(zeros) : QBrush(Qt::NoBrush);
    QImage tile(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixelColor(x, y, (pat.pat[y] & (0x80 >> x)) ? ones : zeros);
    QBrush brush(tile);
    // Patterns line up with the port's top-left pixel, whatever the origin.
    brush.setTransform(QTransform::fromTranslate(fPort.Origin().x(), fPort.Origin().y()));
    return brush;
}

QBrush PortPainter::BackgroundBrush() const
{
    // A theme background takes precedence over the back pattern and colours.
    if (fPort.fThemeBackground != 0)
        return QBrush(ThemeColors::BrushColor(fPort.fThemeBackground, fPort.fThemeBackgroundActive));
    return PatternBrush(fPort.fBackPat, ToQColor(fPort.fForeColor), ToQColor(fPort.fBackColor));
}

void PortPainter::FillPath(const QPainterPath& shape, const Pattern& pat, SInt16 mode)
{
    const QColor fore = ToQColor(fPort.fForeColor);
    const QColor back = ToQColor(fPort.fBackColor);
    Pattern p = pat;
    // The notPat modes invert every pattern bit and then act as the pat mode four codes lower.
    if (mode >= notPatCopy && mode <= notPatBic) {
        for (auto& b : p.pat)
            b = UInt8(~b);
        mode = SInt16(mode - 4);
    }
    switch (mode) {
    case patXor:
    case srcXor:
        // The Xor modes ignore the pattern and invert every pixel of the shape; InvertPath records
        // the change itself.
        InvertPath(shape);
        return;
    case patOr:
    case srcOr:
        // Or: set bits paint the foreground colour, clear bits leave the pixels alone.
        fPainter.fillPath(shape, PatternBrush(p, fore, Qt::transparent));
        break;
    case patBic:
    case srcBic:
        // Bic: set bits paint the background colour, clear bits leave the pixels alone.
        fPainter.fillPath(shape, PatternBrush(p, back, Qt::transparent));
        break;
    default:
        // Copy and any other mode: set bits get the foreground colour and clear bits the
        // background colour.
        fPainter.fillPath(shape, PatternBrush(p, fore, back));
        break;
    }
    Touch(shape.boundingRect());
}

void PortPainter::PaintPath(const QPainterPath& shape)
{
    FillPath(shape, fPort.fPenPat, fPort.fPenMode);
}

void PortPainter::ErasePath(const QPainterPath& shape)
{
    fPainter.fillPath(shape, BackgroundBrush());
    Touch(shape.boundingRect());
}

void PortPainter::InvertPath(const QPainterPath& shape)
{
    fPainter.save();
    fPainter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // XOR with white flips every bit of the RGB pixel, so inverting twice restores it.
    fPainter.fillPath(shape, QColor(255, 255, 255));
    fPainter.restore();
    Touch(shape.boundingRect());
}

} // namespace toolbox
