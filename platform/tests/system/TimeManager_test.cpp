// Timer tasks fire from the event loop, once per priming, and never after removal.
#include "platform/Timer.h"

#include "PrivateBus.h"

#include <gtest/gtest.h>

namespace {

struct CountingTask {
    TMTask task{};
    int fired = 0;
    bool rearm = false;
    bool removeItself = false;
};

void CountFiring(TMTaskPtr task)
{
    auto* counting = reinterpret_cast<CountingTask*>(task);
    ++counting->fired;
    if (counting->rearm && counting->fired < 3)
        PrimeTime(task, 1);
    if (counting->removeItself)
        RmvTime(task);
}

} // namespace

TEST(TimeManager, PrimedTaskFiresOnceFromTheEventLoop)
{
    CountingTask t;
    t.task.tmAddr = NewTimerUPP(CountFiring);
    InsTime(&t.task);
    InsTime(&t.task);   // a second install changes nothing
    EXPECT_EQ(platform::InstalledTimerTaskCount(), 1u);
    PrimeTime(&t.task, -500);   // microseconds
    EXPECT_TRUE(t.task.qType & kTMTaskActive);
    EXPECT_EQ(t.fired, 0);   // nothing runs outside the event loop
    ASSERT_TRUE(systemtest::PumpUntil([&] { return t.fired == 1; }));
    EXPECT_FALSE(t.task.qType & kTMTaskActive);
    CountingTask probe;   // by the time a later task fires, a second firing would have come
    probe.task.tmAddr = CountFiring;
    InsTime(&probe.task);
    PrimeTime(&probe.task, 20);
    ASSERT_TRUE(systemtest::PumpUntil([&] { return probe.fired == 1; }));
    RmvTime(&probe.task);
    EXPECT_EQ(t.fired, 1);
    RmvTime(&t.task);
    EXPECT_EQ(t.task.tmCount, 0);
    EXPECT_EQ(platform::InstalledTimerTaskCount(), 0u);
}

TEST(TimeManager, TaskThatPrimesItselfAgainKeepsFiring)
{
    CountingTask t;
    t.rearm = true;
    t.task.tmAddr = CountFiring;
    InsTime(&t.task);
    PrimeTime(&t.task, 0);
    ASSERT_TRUE(systemtest::PumpUntil([&] { return t.fired == 3; }));
    RmvTime(&t.task);
}

TEST(TimeManager, RemovedTaskNeverFiresAndKeepsTheTimeThatWasLeft)
{
    CountingTask t;
    t.task.tmAddr = CountFiring;
    InsTime(&t.task);
    PrimeTime(&t.task, 60000);
    RmvTime(&t.task);
    EXPECT_GT(t.task.tmCount, 0);
    EXPECT_LE(t.task.tmCount, 60000);

    // Removal from inside the routine, and priming a task that is not installed.
    CountingTask self;
    self.removeItself = true;
    self.task.tmAddr = CountFiring;
    InsTime(&self.task);
    PrimeTime(&self.task, 0);
    PrimeTime(&t.task, 0);
    ASSERT_TRUE(systemtest::PumpUntil([&] { return self.fired == 1; }));
    EXPECT_EQ(platform::InstalledTimerTaskCount(), 0u);
    CountingTask probe;
    probe.task.tmAddr = CountFiring;
    InsTime(&probe.task);
    PrimeTime(&probe.task, 20);
    ASSERT_TRUE(systemtest::PumpUntil([&] { return probe.fired == 1; }));
    RmvTime(&probe.task);
    EXPECT_EQ(t.fired, 0);
}
