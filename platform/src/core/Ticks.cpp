#include "platform/Ticks.h"

#include <cerrno>
#include <ctime>

namespace {

constexpr SInt64 kNanosecondsPerSecond = 1000000000;

UInt64 TicksOf(SInt64 seconds, SInt64 nanoseconds)
{
    return UInt64(seconds) * 60 + UInt64(nanoseconds) * 60 / kNanosecondsPerSecond;
}

// Ticks since the monotonic clock's origin, without the 32-bit wrap.
UInt64 MonotonicTicks()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return TicksOf(now.tv_sec, now.tv_nsec);
}

} // namespace

namespace platform {

UInt32 TicksFromMonotonic(SInt64 seconds, SInt64 nanoseconds)
{
    return UInt32(TicksOf(seconds, nanoseconds));
}

} // namespace platform

UInt32 TickCount()
{
    return UInt32(MonotonicTicks());
}

void Delay(UInt32 numTicks, UInt32* finalTicks)
{
    // Sleep until the start of tick (now + numTicks) on the monotonic clock.
    const UInt64 target = MonotonicTicks() + numTicks;
    const SInt64 targetNs = SInt64((target * kNanosecondsPerSecond + 59) / 60);
    timespec until{};
    until.tv_sec = time_t(targetNs / kNanosecondsPerSecond);
    until.tv_nsec = long(targetNs % kNanosecondsPerSecond);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
    if (finalTicks)
        *finalTicks = TickCount();
}
