// A QPainter on a port's image set up for local coordinates and the port's clipping, with the
// brushes that QuickDraw's patterns and transfer modes call for. Tells the port's window what
// changed when it goes away.
#pragma once

#include "toolbox/quickdraw/Port.h"

#include <QPainter>

namespace toolbox {

class PortPainter {
public:
    explicit PortPainter(OpaqueGrafPtr& port);
    ~PortPainter();
    PortPainter(const PortPainter&) = delete;
    PortPainter& operator=(const PortPainter&) = delete;

    QPainter& Painter() { return fPainter; }
    OpaqueGrafPtr& Port() { return fPort; }

    // Fills `shape` (local coordinates) with a pattern in a transfer mode.
    void FillPath(const QPainterPath& shape, const Pattern& pat, SInt16 mode);
    // The pen's pattern and mode; the back pattern and background for erasing; inverting.
    void PaintPath(const QPainterPath& shape);
    void ErasePath(const QPainterPath& shape);
    void InvertPath(const QPainterPath& shape);
    // Marks an area (local coordinates) as changed.
    void Touch(const QRectF& area);

private:
    QBrush PatternBrush(const Pattern& pat, const QColor& ones, const QColor& zeros) const;
    QBrush BackgroundBrush() const;

    OpaqueGrafPtr& fPort;
    QPainter fPainter;
    QRect fTouched;
};

bool IsSolid(const Pattern& pat, UInt8 value);

} // namespace toolbox
