// The current drawing state of the framework's views: the painter of the view that is drawing
// and the current colour, which the colour presets of BWGraphics set. A view makes its painter
// current for the time of its drawing; outside drawing there is no painter and the colour is
// only remembered.
#pragma once

#include "BWClasses/BWExport.h"

#include <QColor>

class QPainter;

class BW_EXPORT BWGraphicsContext {
public:
    // The painter of the drawing in progress, or null.
    static QPainter* currentPainter();
    static QColor currentColor();
    // Sets the colour of lines and fills, on the current painter too.
    static void setColor(const QColor& color);

    // Makes `painter` current (with black as the colour) until the matching pop; drawings nest.
    static void push(QPainter* painter);
    static void pop();
};

// Makes a painter current for the lifetime of the object.
class BWGraphicsContextScope {
public:
    explicit BWGraphicsContextScope(QPainter* painter) { BWGraphicsContext::push(painter); }
    ~BWGraphicsContextScope() { BWGraphicsContext::pop(); }
    BWGraphicsContextScope(const BWGraphicsContextScope&) = delete;
    BWGraphicsContextScope& operator=(const BWGraphicsContextScope&) = delete;
};
