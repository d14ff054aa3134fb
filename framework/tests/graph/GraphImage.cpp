/*
 * Renders widgets onto white images and reads pixels with y counted up from the bottom row, while
 * InkBounds works in plain image rows. Text helpers use the application font at a given pixel size
 * to draw and measure labels.
 */
#include "GraphImage.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

namespace graphtest {

namespace {

QFont LabelFont(int pixelSize)
{
    // Starts from the application font and only changes the pixel size.
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // The white fill shows wherever nothing is painted; without the background flag, the widget's
    // own background is not drawn.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QColor PixelAt(const QImage& image, int x, int y)
{
    // Flips y: with height 300, view y 0 reads image row 299.
    return image.pixelColor(x, image.height() - 1 - y);
}

bool IsInk(const QImage& image, int x, int y)
{
    // A gray level below 200 counts as ink.
    return qGray(PixelAt(image, x, y).rgb()) < 200;
}

std::optional<QRect> InkBounds(const QImage& image, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Points outside the image are skipped, so the area may overhang the image edges.
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 200)
                bounds = bounds.united(QRect(x, y, 1, 1));
        }
    }
    // Uniting onto a null rectangle leaves it null when no pixel is inked.
    if (bounds.isNull())
        return std::nullopt;
    return bounds;
}

QSizeF TextSize(const QString& text, int pixelSize)
{
    QFontMetricsF metrics(LabelFont(pixelSize));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

QImage TextAlone(QSize size, const QString& text, int pixelSize, double x, double y)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(LabelFont(pixelSize));
    QSizeF box = TextSize(text, pixelSize);
    // The box top is placed at height - y - box height, so the box's bottom edge lands at view y.
    painter.drawText(QRectF(x, size.height() - y - box.height(), box.width(), box.height()),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    return image;
}

} // namespace graphtest
