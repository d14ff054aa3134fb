// The queue as callers see it: posting, reading back in order, masks, peeking, flushing,
// sleeping, null and mouse-moved events, suspend and resume.
#include "platform/Errors.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"
#include "platform/ToolboxTesting.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

namespace {

class EventQueueTest : public ::testing::Test {
protected:
    // ResetInput before and after keeps queued events and mouse and button state from crossing
    // between tests.
    void SetUp() override { toolbox::testing::ResetInput(); }
    void TearDown() override { toolbox::testing::ResetInput(); }
};

TEST_F(EventQueueTest, PostedEventsComeBackInOrderWithTheirFields)
{
    // A Point lists v first, so where reads back as v 40 and h 30.
    toolbox::testing::SetMouse(Point{40, 30});
    ASSERT_EQ(PostEvent(keyDown, 0x2461), noErr);
    ASSERT_EQ(PostEvent(mouseDown, 0), noErr);
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, keyDown);
    EXPECT_EQ(e.message, 0x2461u);
    EXPECT_EQ(e.where.h, 30);
    EXPECT_EQ(e.where.v, 40);
    // btnState is set while the button is up.
    EXPECT_TRUE(e.modifiers & btnState);
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, mouseDown);
    EXPECT_FALSE(GetNextEvent(everyEvent, &e));
    // An empty queue returns false and fills in a null event.
    EXPECT_EQ(e.what, nullEvent);
}

TEST_F(EventQueueTest, MaskSkipsOtherKindsAndLeavesThemQueued)
{
    PostEvent(mouseDown, 0);
    PostEvent(keyDown, 'x');
    EventRecord e{};
    // The masked-out mouseDown stays queued for the later read.
    ASSERT_TRUE(GetNextEvent(keyDownMask, &e));
    EXPECT_EQ(e.what, keyDown);
    EXPECT_FALSE(GetNextEvent(keyDownMask, &e));
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    EXPECT_EQ(e.what, mouseDown);
}

TEST_F(EventQueueTest, EventAvailPeeksWithoutRemoving)
{
    PostEvent(keyDown, 'a');
    EventRecord e{};
    EXPECT_TRUE(EventAvail(everyEvent, &e));
    EXPECT_TRUE(EventAvail(everyEvent, &e));
    EXPECT_EQ(e.message, unsigned('a'));
    EXPECT_FALSE(EventAvail(mDownMask, &e));
    // A failed peek still fills in a null event.
    EXPECT_EQ(e.what, nullEvent);
    EXPECT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_FALSE(EventAvail(everyEvent, &e));
}

TEST_F(EventQueueTest, FlushEventsStopsAtTheStopMask)
{
    PostEvent(keyDown, 'a');
    PostEvent(mouseDown, 0);
    PostEvent(keyDown, 'b');
    // Key-downs are flushed only up to the first mouseDown: 'a' goes, while the mouseDown and the
    // 'b' behind it stay.
    FlushEvents(keyDownMask, mDownMask);
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, mouseDown);
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.message, unsigned('b'));
    PostEvent(keyDown, 'c');
    PostEvent(mouseUp, 0);
    // A stop mask of 0 lets the whole queue be flushed.
    FlushEvents(everyEvent, 0);
    EXPECT_FALSE(EventAvail(everyEvent, &e));
}

TEST_F(EventQueueTest, HighLevelEventsFollowTheirOwnMaskBit)
{
    EventRecord posted{};
    posted.what = kHighLevelEvent;
    posted.message = FOUR_CHAR("aevt");
    ASSERT_EQ(PostEventRecord(posted), noErr);
    EventRecord e{};
    // High-level events are part of everyEvent only through their own bit, so removing it skips
    // the event.
    EXPECT_FALSE(GetNextEvent(everyEvent & ~highLevelEventMask, &e));
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, kHighLevelEvent);
    EXPECT_EQ(e.message, FOUR_CHAR("aevt"));
}

TEST_F(EventQueueTest, NullEventsCannotBePosted)
{
    // Refused with paramErr, and nothing is queued.
    EXPECT_EQ(PostEvent(nullEvent, 0), paramErr);
    EventRecord e{};
    EXPECT_FALSE(EventAvail(everyEvent, &e));
}

TEST_F(EventQueueTest, SleepLastsAtLeastTheSleepTimeWhenNothingHappens)
{
    const UInt32 before = TickCount();
    EventRecord e{};
    // Sleeps 3 ticks, which is 3/60 of a second, then returns false with a null event stamped at
    // the end of the sleep.
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 3, nullptr));
    EXPECT_EQ(e.what, nullEvent);
    EXPECT_GE(TickCount() - before, 3u);
    EXPECT_GE(e.when, before + 3);
}

TEST_F(EventQueueTest, AnEventPostedDuringTheSleepIsReturned)
{
    // The timer fires during WaitNextEvent's sleep. The 600-tick limit is ten seconds, and the
    // call returns once the event is posted.
    QTimer::singleShot(0, [] { PostEvent(keyDown, 'z'); });
    EventRecord e{};
    ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 600, nullptr));
    EXPECT_EQ(e.what, keyDown);
    EXPECT_EQ(e.message, unsigned('z'));
}

TEST_F(EventQueueTest, MouseOutsideTheMouseRegionGivesMouseMoved)
{
    RgnHandle region = NewRgn();
    // A one-pixel region at (100, 100).
    SetRectRgn(region, 100, 100, 101, 101);
    EventRecord e{};

    // With the mouse inside the region, no event comes.
    toolbox::testing::SetMouse(Point{100, 100});
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 0, region));

    toolbox::testing::SetMouse(Point{100, 102});
    ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, region));
    EXPECT_EQ(e.what, osEvt);
    // The kind of OS event sits in the message's high byte.
    EXPECT_EQ(e.message >> 24, mouseMovedMessage);
    EXPECT_EQ(e.where.h, 102);

    // Without osMask, or without a region, no mouse-moved event.
    EXPECT_FALSE(WaitNextEvent(everyEvent & ~osMask, &e, 0, region));
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 0, nullptr));

    // An empty region is never entered: every call reports the mouse as moved.
    SetEmptyRgn(region);
    EXPECT_TRUE(WaitNextEvent(everyEvent, &e, 0, region));
    EXPECT_TRUE(WaitNextEvent(everyEvent, &e, 0, region));
    DisposeRgn(region);
}

TEST_F(EventQueueTest, QueuedEventsComeBeforeMouseMoved)
{
    RgnHandle region = NewRgn();
    PostEvent(keyDown, 'k');
    EventRecord e{};
    ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, region));
    EXPECT_EQ(e.what, keyDown);
    DisposeRgn(region);
}

TEST_F(EventQueueTest, ApplicationStateChangesBecomeSuspendAndResume)
{
    EventRecord e{};
    WaitNextEvent(everyEvent, &e, 0, nullptr);  // installs the watch
    // Clears anything the first call queued, while the state watch stays installed.
    toolbox::testing::ResetInput();
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    emit app->applicationStateChanged(Qt::ApplicationInactive);
    emit app->applicationStateChanged(Qt::ApplicationInactive);  // no change, no event
    emit app->applicationStateChanged(Qt::ApplicationActive);
    ASSERT_TRUE(GetNextEvent(osMask, &e));
    EXPECT_EQ(e.message >> 24, suspendResumeMessage);
    // The switch to inactive comes first, as a suspend with resumeFlag clear.
    EXPECT_EQ(e.message & resumeFlag, 0u);
    ASSERT_TRUE(GetNextEvent(osMask, &e));
    EXPECT_EQ(e.message >> 24, suspendResumeMessage);
    EXPECT_EQ(e.message & resumeFlag, unsigned(resumeFlag));
    EXPECT_FALSE(GetNextEvent(osMask, &e));
}

TEST_F(EventQueueTest, StillDownAndWaitMouseUpFollowTheButtonAndTheQueue)
{
    toolbox::testing::SetButton(true);
    EXPECT_TRUE(Button());
    EXPECT_TRUE(StillDown());
    PostEvent(mouseUp, 0);
    EXPECT_FALSE(StillDown());  // a mouse-up is waiting
    toolbox::testing::SetButton(false);
    // Once the button is released, WaitMouseUp returns false.
    EXPECT_FALSE(WaitMouseUp());
    EventRecord e{};
    EXPECT_FALSE(EventAvail(mUpMask, &e));  // WaitMouseUp took it
}

TEST_F(EventQueueTest, DoubleClickAndCaretTimesAreTicks)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    const int ms = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // The milliseconds are converted to ticks at 60 per second; for example, 500 ms gives 30
    // ticks.
    EXPECT_EQ(GetDblTime(), UInt32(ms) * 60 / 1000);
    EXPECT_GT(GetDblTime(), 0u);
    EXPECT_GT(GetCaretTime(), 0u);
}

TEST_F(EventQueueTest, DelayWaitsTheTicks)
{
    const UInt32 before = TickCount();
    UInt32 after = 0;
    // Delay stores the tick count at its end in after.
    Delay(2, &after);
    EXPECT_GE(after - before, 2u);
}

} // namespace
