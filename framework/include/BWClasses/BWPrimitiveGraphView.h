// A two-dimensional graph view: maps data values onto a plot area, draws the x and y axes with
// major and minor tick marks and numeric labels, three titles, and point marks of five shapes.
//
// Geometry is in the view's own coordinates with the origin at the bottom left and y growing
// upwards. A one-pixel line at an integer coordinate c covers the pixel column (or row) whose
// left (or lower) edge is c.
#pragma once

#include "BWClasses/BWExport.h"
#include "BWClasses/BWGeometry.h"

#include <QString>
#include <QWidget>

class QFont;
class QPainter;
class QSizeF;

class BW_EXPORT BWPrimitiveGraphView : public QWidget {
public:
    explicit BWPrimitiveGraphView(QWidget* parent = nullptr);
    ~BWPrimitiveGraphView() override;

    // The view position of a data point, and its inverse.
    BWPoint pointForX(float x, float y) const;
    BWPoint coordinateForPoint(BWPoint point) const;

    // Draws the rectangle being redrawn: sets the plot area from it, then both axes and the graph.
    virtual void drawRect(BWRect rect);
    // The plot area: `rect` moved 50 right and 40 up, 60 narrower and 50 lower.
    void setGraphRect(BWRect rect);
    BWRect graphRectangle() const { return graphRect; }
    // Clips further drawing to the plot area grown by 10 on every side but the right.
    virtual void drawGraph();

    virtual void drawXAxis();
    virtual void drawYAxis();
    virtual void drawMajorXTickMarks();
    virtual void drawMinorXTickMarks();
    virtual void drawMajorYTickMarks();
    virtual void drawMinorYTickMarks();
    virtual void drawXTitle();
    virtual void drawYTitle();
    virtual void drawReferenceTitle();

    // Marks 10 x 10 around a view point.
    void plotCrossAtPoint(BWPoint point);
    void plotXAtPoint(BWPoint point);
    void plotTriangleAtPoint(BWPoint point);
    void plotCircleAtPoint(BWPoint point);
    void plotSquareAtPoint(BWPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;

    // Drawing helpers, in view coordinates; they do nothing outside drawing.
    void strokeLine(BWPoint from, BWPoint to);
    void drawString(const QString& text, int fontSize, BWPoint origin);
    static QFont labelFont(int size);
    static QSizeF sizeOfString(const QString& text, int fontSize);

    BWRect graphRect;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    float majorXInterval = 0;
    float minorXInterval = 0;
    float majorYInterval = 0;
    float minorYInterval = 0;
    QString xTitle;
    QString yTitle;
    QString referenceTitle;

private:
    void DrawXTicks(float interval, bool labelled);
    void DrawYTicks(float interval, bool labelled);
    void StrokePath(const class QPainterPath& path);
};
