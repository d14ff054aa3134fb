// The event loop's cycle: sleep times, the periodic quick return, low memory, dispatching by
// event kind, double clicks and high-level events held back.
#include "../support/WindowFixtures.h"

#include "platform/Memory.h"

#include <string>
#include <vector>

namespace classlibtest {
namespace {

// Records which handler each dispatched event reached.
class TRecordingLoop : public TEventLoop {
public:
    // Each handler records a tag instead of doing its work. Update also records whether it was
    // given a window.
    void HandleMouseDown() override { fCalls.push_back("mouse"); }
    void HandleKeyDown() override { fCalls.push_back("key"); }
    void Update(WindowRef window) override { fCalls.push_back(window ? "update" : "update-null"); }
    void Activate(WindowRef) override { fCalls.push_back("activate"); }
    void Deactivate(WindowRef) override { fCalls.push_back("deactivate"); }
    void Suspend() override { fCalls.push_back("suspend"); }
    void Resume() override { fCalls.push_back("resume"); }
    void Idle() override { fCalls.push_back("idle"); }
    void AdjustCursor() override { fCalls.push_back("cursor"); }
    void LowMemory() override { fCalls.push_back("low"); }

    std::vector<std::string> fCalls;
};

class EventLoopTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        Pump();
        fLoop = new TRecordingLoop;
        fLoop->Init();
        // The loop counts as in front; SetUpdateCheck has no effect otherwise (see
        // UpdateCheckStaysOffInTheBackground).
        fLoop->fInFront = true;
        // The whole desktop, so that no mouse-moved event wakes the loop.
        SetRectRgn(fLoop->fMouseRegion, -32000, -32000, 32000, 32000);
    }
    void TearDown() override
    {
        fLoop->Free();
        LibraryTest::TearDown();
    }

    TRecordingLoop* fLoop = nullptr;
};

// The values Init is expected to leave: all events accepted, an update check every 20 cycles while
// the check is off, a 51200-byte low-memory threshold, and a last click far off screen.
TEST_F(EventLoopTest, InitSetsTheDocumentedStartingState)
{
    EXPECT_EQ(fLoop->fEventMask, 0xFFFF);
    EXPECT_EQ(fLoop->fUpdateCheckInterval, 20);
    EXPECT_FALSE(fLoop->fUpdateCheck);
    EXPECT_EQ(fLoop->fLowMemoryThreshold, 51200u);
    EXPECT_EQ(fLoop->fLastClickWhere.h, -100);
    EXPECT_EQ(fLoop->fLastClickWhere.v, -100);
    EXPECT_EQ(fLoop->fSleepTicks, 0);
    EXPECT_TRUE(fLoop->fMouseRegion != nullptr);
}

TEST_F(EventLoopTest, SleepGrowsByOneTickPerEmptyCycleUpToASecondAndDropsAfterAnEvent)
{
    // Update events are masked out so that a pending window update cannot make a cycle non-empty.
    fLoop->fEventMask = everyEvent & ~EventMask(updateMask);
    // Each empty cycle calls Idle and adds one tick of sleep: 0 becomes 1, 59 becomes 60, and 60
    // stays 60, one second's worth of ticks.
    fLoop->DoEvent();
    EXPECT_EQ(fLoop->fSleepTicks, 1);
    fLoop->fSleepTicks = 59;
    fLoop->DoEvent();
    EXPECT_EQ(fLoop->fSleepTicks, 60);
    fLoop->DoEvent();
    EXPECT_EQ(fLoop->fSleepTicks, 60);
    EXPECT_EQ(fLoop->fCalls, (std::vector<std::string>{"idle", "idle", "idle"}));

    PostKeyDown('a');
    fLoop->DoEvent();
    // Handling an event resets the sleep to 0; fCycles counts all four DoEvent calls.
    EXPECT_EQ(fLoop->fSleepTicks, 0);
    EXPECT_EQ(fLoop->fCycles, 4u);
}

TEST_F(EventLoopTest, UpdateCheckReturnsAtOnceOnEveryIntervalCycleWithNothingWaiting)
{
    fLoop->SetUpdateCheck(true);
    ASSERT_TRUE(fLoop->fUpdateCheck);
    fLoop->fSleepTicks = 30;
    // With fCycles at 19 the next cycle is the 20th, a multiple of fUpdateCheckInterval, so it
    // returns without waiting.
    fLoop->fCycles = 19;
    const UInt32 before = TickCount();
    fLoop->DoEvent();
    // Nothing was waited for and no idle time was given.
    EXPECT_LT(TickCount() - before, 30u);
    EXPECT_TRUE(fLoop->fCalls.empty());
    EXPECT_EQ(fLoop->fSleepTicks, 30);

    // With an event waiting, the interval cycle handles it.
    fLoop->fCycles = 39;
    PostKeyDown('x');
    fLoop->DoEvent();
    EXPECT_EQ(fLoop->fCalls, (std::vector<std::string>{"key"}));
}

TEST_F(EventLoopTest, UpdateCheckStaysOffInTheBackground)
{
    fLoop->fInFront = false;
    fLoop->SetUpdateCheck(true);
    EXPECT_FALSE(fLoop->fUpdateCheck);
}

TEST_F(EventLoopTest, LowMemoryIsCalledOnceWhileMemoryStaysLow)
{
    fLoop->fEventMask = everyEvent & ~EventMask(updateMask);
    // 1000 free bytes is below the 51200-byte threshold. LowMemory runs before the first key and
    // is not called again on the second while memory stays low.
    SetFreeMemForTesting(1000);
    PostKeyDown('a');
    PostKeyDown('b');
    fLoop->DoEvent();
    fLoop->DoEvent();
    // With the override set to -1 the low state ends, and the third key is handled without a
    // LowMemory call.
    SetFreeMemForTesting(-1);
    PostKeyDown('c');
    fLoop->DoEvent();
    EXPECT_EQ(fLoop->fCalls, (std::vector<std::string>{"low", "key", "key", "key"}));
    EXPECT_FALSE(fLoop->fLowMemory);
}

TEST_F(EventLoopTest, DispatchRoutesEachKindToItsHandler)
{
    Rect bounds{100, 100, 200, 200};
    WindowRef window = NewCWindow(nullptr, &bounds, reinterpret_cast<const unsigned char*>("\1W"),
        false, documentProc, kFirstWindowOfClass, false, nullptr);
    struct Case {
        EventKind what;
        unsigned long message;
        EventModifiers modifiers;
        const char* handler;   // nullptr: ignored
    };
    // Update and activate events carry the window pointer as their message.
    const auto win = reinterpret_cast<unsigned long>(window);
    const Case cases[] = {
        {mouseDown, 0, 0, "mouse"},
        {mouseUp, 0, 0, nullptr},
        {keyDown, 'a', 0, "key"},
        {autoKey, 'a', 0, "key"},
        {keyUp, 'a', 0, nullptr},
        {updateEvt, win, 0, "update"},
        {activateEvt, win, activeFlag, "activate"},
        {activateEvt, win, 0, "deactivate"},
        {osEvt, suspendResumeMessage << 24, 0, "suspend"},
        {osEvt, (suspendResumeMessage << 24) | resumeFlag, 0, "resume"},
        {osEvt, mouseMovedMessage << 24, 0, "cursor"},
        {diskEvt, 0, 0, nullptr},
        {nullEvent, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        fLoop->fCalls.clear();
        EventRecord event{};
        event.what = c.what;
        event.message = c.message;
        event.modifiers = c.modifiers;
        fLoop->DispatchEvent(event);
        if (c.handler)
            EXPECT_EQ(fLoop->fCalls, std::vector<std::string>{c.handler}) << c.what;
        else
            EXPECT_TRUE(fLoop->fCalls.empty()) << c.what;
    }
    DisposeWindow(window);
}

// A first click at (200,300) at tick 1000 is followed by a second click after the delay. It counts
// as double only when the delay is at most GetDblTime() and each offset is at most 3 pixels either
// way: 4 pixels fails, exactly GetDblTime() passes.
TEST_F(EventLoopTest, DoubleClickNeedsTheDoubleClickTimeAndThreePixels)
{
    struct Case {
        SInt16 dh, dv;
        UInt32 delay;
        bool doubleClick;
    };
    const Case cases[] = {
        {3, 3, 1, true},
        {-3, 0, 1, true},
        {4, 0, 1, false},
        {0, -4, 1, false},
        {0, 0, GetDblTime(), true},
        {0, 0, GetDblTime() + 1, false},
    };
    for (const Case& c : cases) {
        fLoop->fEvent.when = 1000;
        fLoop->fEvent.where = Point{200, 300};
        fLoop->DetectDoubleClick();
        fLoop->fEvent.when = 1000 + c.delay;
        // Point lists v before h, so dv goes first.
        fLoop->fEvent.where = Point{SInt16(200 + c.dv), SInt16(300 + c.dh)};
        fLoop->DetectDoubleClick();
        EXPECT_EQ(bool(fLoop->fDoubleClick), c.doubleClick) << c.dh << "," << c.dv << " " << c.delay;
        // The second click becomes the last click whether or not it was a double click.
        EXPECT_EQ(fLoop->fLastClickTime, 1000 + c.delay);
        // Reset so that one case's second click cannot pair with the next case's first click.
        fLoop->fLastClickTime = 0;
        fLoop->fLastClickWhere = Point{-100, -100};
    }
}

TEST_F(EventLoopTest, MouseRegionFollowsThePointAndTheRectangle)
{
    fLoop->fEvent.where = Point{40, 70};
    // The region is the single pixel at the event point: (40,70) gives top 40, left 70, bottom 41,
    // right 71.
    fLoop->SetMouseRegionToPoint();
    Rect bounds{};
    GetRegionBounds(fLoop->fMouseRegion, &bounds);
    EXPECT_EQ(bounds.top, 40);
    EXPECT_EQ(bounds.left, 70);
    EXPECT_EQ(bounds.bottom, 41);
    EXPECT_EQ(bounds.right, 71);

    Rect content{100, 100, 200, 200};
    WindowRef window = NewCWindow(nullptr, &content, reinterpret_cast<const unsigned char*>("\1W"),
        false, documentProc, kFirstWindowOfClass, false, nullptr);
    SetPortWindowPort(window);
    // The rectangle is local to the current port and is stored in global coordinates: content at
    // 100,100 shifts 10,20,30,40 to 110,120,130,140.
    fLoop->SetMouseRegionToRect(Rect{10, 20, 30, 40});
    GetRegionBounds(fLoop->fMouseRegion, &bounds);
    EXPECT_EQ(bounds.top, 110);
    EXPECT_EQ(bounds.left, 120);
    EXPECT_EQ(bounds.bottom, 130);
    EXPECT_EQ(bounds.right, 140);
    DisposeWindow(window);
}

} // namespace
} // namespace classlibtest
