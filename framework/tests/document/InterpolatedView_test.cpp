/*
 * Checks the two-step drawing cycle of BWInterpolatedView: a first drawing is done without smooth
 * pixmap scaling and starts one quality timer, and when that timer fires the next drawing is
 * smoothed and the view returns to idle. RecordingView wraps drawRect to log the painter's
 * smoothing hint for each drawing, and wraps qualityTimerFired to count the firings. WaitForTimer
 * turns the event loop until that count is reached. The second test leaves the redraw after the
 * timer to the event loop instead of calling Draw.
 */
#include "BWClasses/BWGraphicsContext.h"
#include "BWClasses/BWInterpolatedView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <vector>

namespace {

// Records, for each drawing, whether images were to be drawn smoothly.
class RecordingView : public BWInterpolatedView {
public:
    // One entry per drawing, appended after the base drawRect has run, so it holds the hint the
    // base class left on the painter.
    std::vector<bool> smooth;
    // Raised before the base handler runs, so WaitForTimer sees the firing even while the base is
    // still reacting to it.
    int fired = 0;

    void drawRect(BWRect rect) override
    {
        BWInterpolatedView::drawRect(rect);
        // The painter is only reachable through BWGraphicsContext while a drawing is in progress.
        smooth.push_back(BWGraphicsContext::currentPainter()->testRenderHint(QPainter::SmoothPixmapTransform));
    }
    void qualityTimerFired() override
    {
        ++fired;
        BWInterpolatedView::qualityTimerFired();
    }
    void Draw()
    {
        QImage image(size(), QImage::Format_ARGB32);
        // Rendering offscreen drives a drawing without showing the view, so each call appends
        // exactly one entry to smooth.
        render(&image);
    }
    int ActiveTimers() const
    {
        int active = 0;
        // Counts only the running QTimer children; a timer that has stopped is not counted.
        for (QTimer* timer : findChildren<QTimer*>())
            active += timer->isActive() ? 1 : 0;
        return active;
    }
};

// Turns the event loop until the view's quality timer has fired; false if it never does.
bool WaitForTimer(RecordingView& view, int fired)
{
    // A 30 second ceiling makes a timer that never fires fail the test instead of hanging it.
    QDeadlineTimer deadline(30000);
    while (view.fired < fired && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return view.fired >= fired;
}

} // namespace

TEST(InterpolatedView, FastDrawsFirstThenOneHighQualityDraw)
{
    RecordingView view;
    view.resize(40, 30);
    EXPECT_EQ(view.currentQuality(), BWInterpolatedView::kIdle);

    view.Draw();
    EXPECT_EQ(view.currentQuality(), BWInterpolatedView::kFastDrawn);
    view.Draw();  // within the 0.2 seconds: still fast, no second timer
    EXPECT_EQ(view.currentQuality(), BWInterpolatedView::kFastDrawn);
    EXPECT_EQ(view.ActiveTimers(), 1);

    ASSERT_TRUE(WaitForTimer(view, 1));
    EXPECT_EQ(view.currentQuality(), BWInterpolatedView::kHighQualityDue);
    EXPECT_EQ(view.ActiveTimers(), 0);
    view.Draw();
    EXPECT_EQ(view.currentQuality(), BWInterpolatedView::kIdle);
    // Two fast drawings without smoothing, then the one drawing after the timer with smoothing.
    EXPECT_EQ(view.smooth, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(view.fired, 1);

    // The next burst starts the cycle again.
    view.Draw();
    EXPECT_EQ(view.currentQuality(), BWInterpolatedView::kFastDrawn);
    EXPECT_EQ(view.ActiveTimers(), 1);
    EXPECT_FALSE(view.smooth.back());
}

TEST(InterpolatedView, TheTimerAsksForARedraw)
{
    RecordingView view;
    view.resize(40, 30);
    // The view is shown so that the redraw the timer asks for can become a real paint event.
    view.show();
    view.Draw();
    ASSERT_TRUE(WaitForTimer(view, 1));
    // The redraw it asked for arrives through the event loop.
    QDeadlineTimer deadline(30000);
    // No Draw is called here, so the state reaches idle only if the timer's requested redraw is
    // delivered.
    while (view.currentQuality() != BWInterpolatedView::kIdle && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(view.currentQuality(), BWInterpolatedView::kIdle);
    ASSERT_FALSE(view.smooth.empty());
    EXPECT_TRUE(view.smooth.back());
}
