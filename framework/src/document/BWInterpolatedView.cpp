/*
 * A widget that draws with a bottom-left origin and switches between fast and smooth image
 * scaling. The first draw is fast and starts a single-shot timer. When the timer fires it asks for
 * one smooth repaint, and after that repaint the state goes back to idle.
 */
#include "BWClasses/BWInterpolatedView.h"

#include "BWClasses/BWGraphicsContext.h"

#include <QPaintEvent>
#include <QPainter>

BWInterpolatedView::BWInterpolatedView(QWidget* parent) : QWidget(parent), fQualityTimer(this)
{
    fQualityTimer.setSingleShot(true);
    fQualityTimer.setInterval(kQualityDelayMs);
    QObject::connect(&fQualityTimer, &QTimer::timeout, this, [this] { qualityTimerFired(); });
}

void BWInterpolatedView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Flips y so the origin is bottom left, and the dirty rect is flipped the same way: with
    // height 100, a rect at y 10 of height 20 becomes y 70.
    painter.setTransform(QTransform(1, 0, 0, -1, 0, height()));
    BWGraphicsContextScope scope(&painter);
    const QRect dirty = event->rect();
    drawRect({float(dirty.x()), float(height() - dirty.y() - dirty.height()), float(dirty.width()),
        float(dirty.height())});
}

void BWInterpolatedView::drawRect(BWRect)
{
    QPainter* painter = BWGraphicsContext::currentPainter();
    const bool smooth = quality == kHighQualityDue;
    if (painter)
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    switch (quality) {
    case kIdle:
        fQualityTimer.start();
        quality = kFastDrawn;
        break;
    case kFastDrawn:
        break;  // a further fast draw while the timer is pending
    // Any other state, such as kHighQualityDue after the smooth draw, returns to idle so the next
    // change draws fast and restarts the timer.
    default:
        quality = kIdle;
        break;
    }
}

void BWInterpolatedView::qualityTimerFired()
{
    quality = kHighQualityDue;
    update();
}
