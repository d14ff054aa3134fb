/*
 * A graph view built on BWPrimitiveGraphView that holds axis ranges, tick intervals and titles. It
 * starts at 0 to 30 on x and 0 to 25 on y, with major ticks every 5 and no minor ticks. Integer
 * setters store their values as floats, and plotMark maps a data point to the view with pointForX
 * before drawing the requested mark.
 */
#include "BWClasses/BWGraphView.h"

BWGraphView::BWGraphView(QWidget* parent) : BWPrimitiveGraphView(parent)
{
    SetDefaults();
}

BWGraphView::BWGraphView(const QRect& frame, QWidget* parent) : BWPrimitiveGraphView(parent)
{
    setGeometry(frame);
    SetDefaults();
}

void BWGraphView::SetDefaults()
{
    minX = 0;
    maxX = 30;
    majorXInterval = 5;
    minorXInterval = 0;
    xTitle.clear();
    minY = 0;
    maxY = 25;
    majorYInterval = 5;
    minorYInterval = 0;
    yTitle.clear();
    referenceTitle.clear();
}

// Each setter only stores its value and nothing here repaints, so callers set ranges before
// drawing.
void BWGraphView::setMinX(qint32 value) { minX = float(value); }
void BWGraphView::setMaxX(qint32 value) { maxX = float(value); }
void BWGraphView::setMajorXInterval(qint32 value) { majorXInterval = float(value); }
void BWGraphView::setMinorXInterval(qint32 value) { minorXInterval = float(value); }
void BWGraphView::setMinY(qint32 value) { minY = float(value); }
void BWGraphView::setMaxY(qint32 value) { maxY = float(value); }
void BWGraphView::setMajorYInterval(qint32 value) { majorYInterval = float(value); }
void BWGraphView::setMinorYInterval(qint32 value) { minorYInterval = float(value); }
void BWGraphView::setXTitle(const QString& title) { xTitle = title; }
void BWGraphView::setYTitle(const QString& title) { yTitle = title; }
void BWGraphView::setReferenceTitle(const QString& title) { referenceTitle = title; }

void BWGraphView::plotMark(int type, float x, float y)
{
    const BWPoint p = pointForX(x, y);
    switch (type) {
    case kX: plotXAtPoint(p); break;
    case kTriangle: plotTriangleAtPoint(p); break;
    case kCircle: plotCircleAtPoint(p); break;
    case kSquare: plotSquareAtPoint(p); break;
    // Any type not listed draws a cross.
    default: plotCrossAtPoint(p); break;
    }
}
