/*
 * Draws a graph frame in a widget: axes, tick marks with integer labels, titles and marker shapes,
 * all in view coordinates with the origin at the bottom left. paintEvent flips the painter's y
 * axis, makes the painter current through a BWGraphicsContextScope and calls drawRect. drawRect
 * insets graphRect from the dirty area, draws both axes and then drawGraph. Every helper gets its
 * painter from BWGraphicsContext and does nothing without one, so the helpers only draw during a
 * paint. pointForX maps minX..maxX and minY..maxY onto graphRect, and coordinateForPoint maps
 * back.
 */
#include "BWClasses/BWPrimitiveGraphView.h"

#include "BWClasses/BWGraphics.h"
#include "BWClasses/BWGraphicsContext.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// One coordinate of pointForX: a fused multiply-add in single precision, cut toward zero, 0.5
// added and cut again.
float MapToView(float value, float min, float max, float origin, float size)
{
    // Example: value 5 in 0..10 with origin 50 and size 100 gives fmaf(100, 0.5, 50) = 100, which
    // both cuts leave at 100.
    float position = std::fmaf(size, (value - min) / (max - min), origin);
    return std::truncf(std::truncf(position) + 0.5f);
}

// Calls `draw` for value = `min` cut to an integer, then (value + `step`) cut, while value is at
// most `max`. Steps that are not positive draw nothing, and the walk stops where a step no longer
// moves the value on, so that it always ends.
template <class Draw>
void ForEachTick(float min, float max, float step, Draw draw)
{
    // Written as a negation so that a NaN step also returns here.
    if (!(step > 0))
        return;
    // Example: min 0.5, max 10, step 2.5 draws 0, 2, 4, 6, 8 and 10, because each sum is cut after
    // the step is added (2.5 becomes 2, 4.5 becomes 4).
    for (float value = std::truncf(min); value <= max;) {
        draw(value);
        float next = std::truncf(value + step);
        // A step below 1 can be swallowed by the cut: from 3 with step 0.4, truncf(3.4) is 3, so
        // the walk stops after drawing 3.
        if (!(next > value))
            break;
        value = next;
    }
}

QString Label(float value)
{
    // 2147483648 is 2^31, the first float outside int's range; larger, infinite and NaN values go
    // to QString::number with no decimals instead.
    if (std::isfinite(value) && std::fabs(value) < 2147483648.0f)
        return QString::asprintf("%d", int(value));
    return QString::number(double(value), 'f', 0);
}

} // namespace

BWPrimitiveGraphView::BWPrimitiveGraphView(QWidget* parent) : QWidget(parent)
{
}

BWPrimitiveGraphView::~BWPrimitiveGraphView() = default;

BWPoint BWPrimitiveGraphView::pointForX(float x, float y) const
{
    return {MapToView(x, minX, maxX, graphRect.x, graphRect.width),
        MapToView(y, minY, maxY, graphRect.y, graphRect.height)};
}

BWPoint BWPrimitiveGraphView::coordinateForPoint(BWPoint point) const
{
    // Inverse of pointForX: it takes off the half-pixel offset rather than cutting, and divides by
    // graphRect's width and height.
    return {minX + (maxX - minX) * (point.x - 0.5f - graphRect.x) / graphRect.width,
        minY + (maxY - minY) * (point.y - 0.5f - graphRect.y) / graphRect.height};
}

void BWPrimitiveGraphView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // View coordinates: origin at the bottom left, y upwards.
    painter.setTransform(QTransform(1, 0, 0, -1, 0, height()));
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    // Declared after painter, so it pops the painter before the painter is destroyed.
    BWGraphicsContextScope scope(&painter);
    const QRect dirty = event->rect();
    // Turns Qt's top-down dirty rect into the bottom-up view frame. For example, y 0 and height
    // 300 in a 300-high widget give a bottom edge of 0.
    drawRect({float(dirty.x()), float(height() - dirty.y() - dirty.height()), float(dirty.width()),
        float(dirty.height())});
}

void BWPrimitiveGraphView::drawRect(BWRect rect)
{
    setGraphRect(rect);
    drawXAxis();
    drawYAxis();
    drawGraph();
}

void BWPrimitiveGraphView::setGraphRect(BWRect rect)
{
    // Leaves 50 px on the left and 40 px below for labels and titles, and 10 px on the right and
    // top. A rect smaller than 60 by 50 gives a negative size.
    graphRect = {rect.x + 50, rect.y + 40, rect.width - 60, rect.height - 50};
}

void BWPrimitiveGraphView::drawGraph()
{
    // Only sets the clip for what is drawn afterwards. It reaches 10 px past graphRect on the
    // left, bottom and top, and stops at graphRect's right edge.
    if (QPainter* painter = BWGraphicsContext::currentPainter())
        painter->setClipRect(QRectF(graphRect.x - 10, graphRect.y - 10, graphRect.width + 10,
            graphRect.height + 20));
}

void BWPrimitiveGraphView::drawXAxis()
{
    // Minor ticks are drawn first in gray, so the major ticks and labels drawn after them in black
    // lie on top.
    strokeLine(pointForX(minX, minY), pointForX(maxX, minY));
    drawMinorXTickMarks();
    drawMajorXTickMarks();
    drawXTitle();
    drawReferenceTitle();
}

void BWPrimitiveGraphView::drawYAxis()
{
    strokeLine(pointForX(minX, minY), pointForX(minX, maxY));
    drawMinorYTickMarks();
    drawMajorYTickMarks();
    drawYTitle();
}

void BWPrimitiveGraphView::DrawXTicks(float interval, bool labelled)
{
    ForEachTick(minX, maxX, interval, [&](float x) {
        BWPoint p = pointForX(x, minY);
        // Ticks hang 5 px below the axis, and each label is centred under its tick with a further
        // 2 px gap.
        strokeLine(p, {p.x, p.y - 5});
        if (!labelled)
            return;
        const QString label = Label(x);
        QSizeF size = sizeOfString(label, 10);
        drawString(label, 10, {float(p.x - size.width() / 2), float(p.y - 5 - (size.height() + 2))});
    });
}

void BWPrimitiveGraphView::DrawYTicks(float interval, bool labelled)
{
    ForEachTick(minY, maxY, interval, [&](float y) {
        BWPoint p = pointForX(minX, y);
        strokeLine(p, {p.x - 5, p.y});
        if (!labelled)
            return;
        const QString label = Label(y);
        QSizeF size = sizeOfString(label, 10);
        drawString(label, 10, {float(p.x - 5 - (size.width() + 2)), float(p.y - size.height() / 2)});
    });
}

void BWPrimitiveGraphView::drawMajorXTickMarks()
{
    DrawXTicks(majorXInterval, true);
}

void BWPrimitiveGraphView::drawMinorXTickMarks()
{
    // A zero, negative or NaN interval also skips the switch to gray and back.
    if (!(minorXInterval > 0))
        return;
    BWGraphics::setColorGray();
    DrawXTicks(minorXInterval, false);
    BWGraphics::setColorBlack();
}

void BWPrimitiveGraphView::drawMajorYTickMarks()
{
    DrawYTicks(majorYInterval, true);
}

void BWPrimitiveGraphView::drawMinorYTickMarks()
{
    if (!(minorYInterval > 0))
        return;
    BWGraphics::setColorGray();
    DrawYTicks(minorYInterval, false);
    BWGraphics::setColorBlack();
}

void BWPrimitiveGraphView::drawXTitle()
{
    QSizeF size = sizeOfString(xTitle, 12);
    // Placed against the widget's right edge on the bottom line of the view, not relative to
    // graphRect.
    drawString(xTitle, 12, {float(width() - size.width()), 0});
}

void BWPrimitiveGraphView::drawYTitle()
{
    QPainter* painter = BWGraphicsContext::currentPainter();
    if (!painter || yTitle.isEmpty())
        return;
    QSizeF size = sizeOfString(yTitle, 12);
    painter->save();
    // Turned 90 degrees anticlockwise, reading upwards, baseline starting at
    // (title height, view height - title width - 2).
    painter->setTransform(QTransform());
    painter->translate(size.height(), size.width() + 2);
    painter->rotate(-90);
    painter->setFont(labelFont(12));
    painter->drawText(QPointF(0, 0), yTitle);
    painter->restore();
}

void BWPrimitiveGraphView::drawReferenceTitle()
{
    drawString(referenceTitle, 10, {0, 0});
}

void BWPrimitiveGraphView::strokeLine(BWPoint from, BWPoint to)
{
    if (QPainter* painter = BWGraphicsContext::currentPainter())
        painter->drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
}

void BWPrimitiveGraphView::StrokePath(const QPainterPath& path)
{
    if (QPainter* painter = BWGraphicsContext::currentPainter())
        painter->strokePath(path.translated(0.5, 0.5), painter->pen());
}

void BWPrimitiveGraphView::drawString(const QString& text, int fontSize, BWPoint origin)
{
    QPainter* painter = BWGraphicsContext::currentPainter();
    if (!painter || text.isEmpty())
        return;
    QSizeF size = sizeOfString(text, fontSize);
    painter->save();
    // The identity transform keeps the text from being mirrored by the y flip; save and restore
    // bring the flip and the font back for later drawing.
    painter->setTransform(QTransform());
    painter->setFont(labelFont(fontSize));
    // `origin` is the bottom left of the text's box.
    QRectF box(origin.x, height() - origin.y - size.height(), size.width(), size.height());
    painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

QFont BWPrimitiveGraphView::labelFont(int size)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(size);
    return font;
}

QSizeF BWPrimitiveGraphView::sizeOfString(const QString& text, int fontSize)
{
    QFontMetricsF metrics(labelFont(fontSize));
    // The height is the font's line height, not the tight bounds of the glyphs.
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void BWPrimitiveGraphView::plotCrossAtPoint(BWPoint p)
{
    // Every marker spans 10 px, 5 px on each side of the point.
    strokeLine({p.x - 5, p.y}, {p.x + 5, p.y});
    strokeLine({p.x, p.y - 5}, {p.x, p.y + 5});
}

void BWPrimitiveGraphView::plotXAtPoint(BWPoint p)
{
    strokeLine({p.x - 5, p.y - 5}, {p.x + 5, p.y + 5});
    strokeLine({p.x + 5, p.y - 5}, {p.x - 5, p.y + 5});
}

void BWPrimitiveGraphView::plotTriangleAtPoint(BWPoint p)
{
    QPainterPath path;
    path.moveTo(p.x - 5, p.y - 5);
    path.lineTo(p.x, p.y + 5);
    path.lineTo(p.x + 5, p.y - 5);
    path.closeSubpath();
    StrokePath(path);
}

void BWPrimitiveGraphView::plotCircleAtPoint(BWPoint p)
{
    QPainterPath path;
    path.addEllipse(QRectF(p.x - 5, p.y - 5, 10, 10));
    StrokePath(path);
}

void BWPrimitiveGraphView::plotSquareAtPoint(BWPoint p)
{
    QPainterPath path;
    path.addRect(QRectF(p.x - 5, p.y - 5, 10, 10));
    StrokePath(path);
}
