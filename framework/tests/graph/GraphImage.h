// Renders framework views into images and reads them in view coordinates (origin at the bottom
// left), so that the tests can check pixels where the graph arithmetic puts them.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

#include <optional>

namespace graphtest {

// The widget drawn whole onto a white image of its size.
QImage Render(QWidget& widget);
// The pixel at view coordinates (x, y).
QColor PixelAt(const QImage& image, int x, int y);
// True for a pixel that is clearly drawn on (darker than light grey).
bool IsInk(const QImage& image, int x, int y);
// The smallest rectangle (in image coordinates) holding every inked pixel inside `area` (also in
// image coordinates), or nothing when the area is blank.
std::optional<QRect> InkBounds(const QImage& image, const QRect& area);
// `text` drawn alone on a white image of `size` in the label font of `pixelSize`, its box's
// bottom-left corner at view coordinates (x, y).
QImage TextAlone(QSize size, const QString& text, int pixelSize, double x, double y);
// Width and height of `text` in the label font of `pixelSize`.
QSizeF TextSize(const QString& text, int pixelSize);

} // namespace graphtest
