// The graph view programs subclass: BWPrimitiveGraphView with defaults (x from 0 to 30, y from 0
// to 25, major ticks every 5, no minor ticks, empty titles), setters and the mark-plotting entry.
// A subclass draws its data by overriding drawRect: it calls the base and then plots marks.
#pragma once

#include "BWClasses/BWExport.h"
#include "BWClasses/BWPrimitiveGraphView.h"

#include <QtGlobal>

class BW_EXPORT BWGraphView : public BWPrimitiveGraphView {
public:
    // Mark types of plotMark; any other type draws a cross.
    enum { kCross = 1, kX = 2, kTriangle = 3, kCircle = 4, kSquare = 5 };

    explicit BWGraphView(QWidget* parent = nullptr);
    // The view with a frame (origin and size in the parent's coordinates).
    explicit BWGraphView(const QRect& frame, QWidget* parent = nullptr);

    void setMinX(qint32 value);
    void setMaxX(qint32 value);
    void setMajorXInterval(qint32 value);
    void setMinorXInterval(qint32 value);
    void setMinY(qint32 value);
    void setMaxY(qint32 value);
    void setMajorYInterval(qint32 value);
    void setMinorYInterval(qint32 value);
    void setXTitle(const QString& title);
    void setYTitle(const QString& title);
    void setReferenceTitle(const QString& title);

    // Draws the mark of `type` at the view position of the data point (x, y).
    void plotMark(int type, float x, float y);

private:
    void SetDefaults();
};
