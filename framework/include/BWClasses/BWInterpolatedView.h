// A view base class for images that draws fast first and well later: every burst of redraws (a
// resize, a scroll) is drawn without image interpolation, and 0.2 seconds after the first of
// them the view is drawn once more with smooth interpolation. Subclasses call drawRect first and
// then draw their images with BWGraphicsContext::currentPainter().
#pragma once

#include "BWClasses/BWExport.h"
#include "BWClasses/BWGeometry.h"

#include <QTimer>
#include <QWidget>

class BW_EXPORT BWInterpolatedView : public QWidget {
public:
    // The states of `quality`.
    enum { kIdle = 0, kFastDrawn = 1, kHighQualityDue = 2 };
    static constexpr int kQualityDelayMs = 200;

    explicit BWInterpolatedView(QWidget* parent = nullptr);

    virtual void drawRect(BWRect rect);
    virtual void qualityTimerFired();
    int currentQuality() const { return quality; }

protected:
    void paintEvent(QPaintEvent* event) override;

    int quality = kIdle;

private:
    QTimer fQualityTimer;
};
