// The busy cursor: the watch, the animated cursor's frames and its timer.
#include "../support/ClasslibFixtures.h"

#include "errors/BusyCursor.h"

#include <QCoreApplication>

using namespace classlibtest;

namespace {

// Each cursor id the display hook receives, in order, for the tests to compare.
std::vector<SInt16> gShown;
// The answer InFront gives. A test sets it false to act as if the application were in the
// background.
Boolean gInFront = true;

void RecordCursor(SInt16 id)
{
    gShown.push_back(id);
}

Boolean InFront()
{
    return gInFront;
}

class BusyCursorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gShown.clear();
        gInFront = true;
        // The hooks route cursor display and the foreground check to these globals, so no real
        // cursor changes.
        SetCursorDisplayHook(RecordCursor);
        SetForegroundHook(InFront);
    }
    void TearDown() override
    {
        // Disposing of the animation keeps a loaded cursor and its timer from carrying into the
        // next test.
        DisposeAnimatedCursor();
        SetCursorDisplayHook(nullptr);
        SetForegroundHook(nullptr);
    }
    AppResources app;
};

TEST_F(BusyCursorTest, WithoutAnimationTheWatchShows)
{
    KeepCursorBusy(1);
    EXPECT_EQ(gShown, std::vector<SInt16>{kWatchCursorId});
    EXPECT_TRUE(gBusyCursor.watch);
    EXPECT_TRUE(gBusyCursor.busy);
    StopBusyCursor();
    EXPECT_EQ(gShown.back(), kArrowCursorId);
    EXPECT_FALSE(gBusyCursor.watch);
    EXPECT_FALSE(gBusyCursor.busy);
}

TEST_F(BusyCursorTest, TwoSecondsAreTwelveFrames)
{
    ASSERT_TRUE(LoadAnimatedCursor(128));
    KeepCursorBusy(2);
    // Two seconds give 12 frames. Below, one second gives 6, and four seconds at 120 ticks a frame
    // give 2.
    EXPECT_EQ(gBusyCursor.framesToShow, 12);
    EXPECT_EQ(BusyCursorTimerInterval(), 0) << "the first frame change comes at once";
    gShown.clear();
    for (int i = 0; i < 14; ++i)
        BusyCursorTimerTask();
    // Fourteen calls show only twelve frames, because calls with no frames left show nothing. The
    // frames cycle 11, 12, 10, starting from 11.
    std::vector<SInt16> frames{11, 12, 10, 11, 12, 10, 11, 12, 10, 11, 12, 10};
    EXPECT_EQ(gShown, frames);
    EXPECT_EQ(gBusyCursor.framesToShow, 0);
    // 166 ms is the 2000 ms of two seconds shared among the 12 frames, truncated.
    EXPECT_EQ(BusyCursorTimerInterval(), 166);

    // Called again while the timer runs with no frames left: the current frame shows at once.
    KeepCursorBusy(1);
    // The last frame shown, 10, is shown again at once, and one second adds 6 frames.
    EXPECT_EQ(gShown.back(), 10);
    EXPECT_EQ(gBusyCursor.framesToShow, 6);

    StopBusyCursor();
    EXPECT_EQ(BusyCursorTimerInterval(), -1);
    EXPECT_EQ(gShown.back(), kArrowCursorId);
}

TEST_F(BusyCursorTest, FrameTicksSetTheSpeed)
{
    ASSERT_TRUE(LoadAnimatedCursor(128));
    SetCursorFrameTicks(120);
    KeepCursorBusy(4);
    EXPECT_EQ(gBusyCursor.framesToShow, 2);
    // Two frames in four seconds are 2000 ms apart.
    EXPECT_EQ(BusyCursorTimerInterval(), 2000);
    BusyCursorTimerTask();
    EXPECT_EQ(BusyCursorTimerInterval(), 2000);
    SetCursorFrameTicks(0);   // taken as one tick a frame: never a division by zero
    BusyCursorTimerTask();
    // One tick a frame gives 16 ms between frames.
    EXPECT_EQ(BusyCursorTimerInterval(), 16);
}

TEST_F(BusyCursorTest, TheTimerTurnsTheFramesFromTheEventLoop)
{
    ASSERT_TRUE(LoadAnimatedCursor(128));
    KeepCursorBusy(1);
    gShown.clear();
    QCoreApplication::processEvents();   // the zero-delay first firing
    EXPECT_EQ(gShown, std::vector<SInt16>{11});
    // The single firing showed frame 11 and used one of the 6 frames.
    EXPECT_EQ(gBusyCursor.framesToShow, 5);
}

TEST_F(BusyCursorTest, InTheBackgroundTheCursorOnlyStops)
{
    ASSERT_TRUE(LoadAnimatedCursor(128));
    // Loading the animated cursor shows the arrow.
    EXPECT_EQ(gShown, std::vector<SInt16>{kArrowCursorId});
    gShown.clear();
    gInFront = false;
    KeepCursorBusy(2);
    // In the background, KeepCursorBusy neither marks the cursor busy nor starts the timer. It
    // shows nothing beyond the arrow already there.
    EXPECT_FALSE(gBusyCursor.busy);
    EXPECT_EQ(gBusyCursor.framesToShow, 0);
    EXPECT_EQ(BusyCursorTimerInterval(), -1);
    EXPECT_EQ(gShown, std::vector<SInt16>{kArrowCursorId});
}

TEST_F(BusyCursorTest, DamagedAnimatedCursorsAreReadOnlyAsFarAsTheyGo)
{
    std::vector<ResourceSpec> resources = StandardAppResources();
    resources.push_back({FOUR_CHAR("acur"), 200, Bytes{0, 9, 0, 0, 0, 20, 0, 0}});   // claims 9, holds 1
    resources.push_back({FOUR_CHAR("acur"), 201, Bytes{0, 1}});                       // too short
    resources.push_back({FOUR_CHAR("acur"), 202, Bytes{0, 0, 0, 0}});                 // no frames
    AppResources damaged(resources);
    ASSERT_TRUE(LoadAnimatedCursor(200));
    // Only the one frame actually present, id 20, is used.
    EXPECT_EQ(CurrentCursorFrameId(), 20);
    KeepCursorBusy(1);
    BusyCursorTimerTask();
    EXPECT_EQ(gShown.back(), 20);
    EXPECT_FALSE(LoadAnimatedCursor(201));
    EXPECT_FALSE(LoadAnimatedCursor(202));
    // No acur resource 999 exists in these resources.
    EXPECT_FALSE(LoadAnimatedCursor(999));
    EXPECT_EQ(gBusyCursor.animation, nullptr);
}

} // namespace
