/*
 * Checks that TickCount counts sixtieths of a second of CLOCK_MONOTONIC modulo 2^32, and that
 * Delay waits.
 */
#include "platform/Ticks.h"

#include <gtest/gtest.h>

#include <ctime>

using platform::TicksFromMonotonic;

TEST(Ticks, SixtiethsOfASecondOfTheMonotonicClock)
{
    struct Case {
        SInt64 seconds;
        SInt64 nanoseconds;
        UInt32 ticks;
    };
    // A tick is 16666666.67 ns, so 16666666 ns is still tick 0. The count wraps after
    // 71582788.2666 s, and 71582789 s gives 71582789 * 60 - 2^32 = 44.
    const Case cases[] = {
        {0, 0, 0},
        {0, 16666666, 0},
        {0, 16666667, 1},
        {1, 0, 60},
        {1, 999999999, 119},
        {20, 0, 1200},
        {71582788, 266666666, 0xFFFFFFFFu},   // the last tick before the 32-bit wrap
        {71582788, 266666667, 0},             // wraps to 0
        {71582789, 0, 44},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TicksFromMonotonic(c.seconds, c.nanoseconds), c.ticks) << c.seconds;
}

TEST(Ticks, TickCountReadsTheMonotonicClock)
{
    timespec before{}, after{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    const UInt32 ticks = TickCount();
    clock_gettime(CLOCK_MONOTONIC, &after);
    const UInt32 low = TicksFromMonotonic(before.tv_sec, before.tv_nsec);
    const UInt32 high = TicksFromMonotonic(after.tv_sec, after.tv_nsec);
    // Unsigned differences from low keep the check valid even if the count wraps between the
    // reads.
    EXPECT_LE(UInt32(ticks - low), UInt32(high - low));
}

TEST(Ticks, DelayWaitsAtLeastTheTicksAsked)
{
    const UInt32 start = TickCount();
    UInt32 final = 0;
    Delay(3, &final);
    EXPECT_GE(UInt32(final - start), 3u);
    // A wrapped difference below 2^31 means final is not after the current tick.
    EXPECT_LT(UInt32(TickCount() - final), 0x80000000u);   // final is no later than now
    Delay(0, nullptr);
}
