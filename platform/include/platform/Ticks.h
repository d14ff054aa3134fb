// Ticks: sixtieths of a second of the monotonic clock (CLOCK_MONOTONIC, the clock Qt's timers
// and event times use), counted from the system's start and unaffected by changes of the wall
// clock. The 32-bit count wraps after about 828 days; callers subtract readings as unsigned.
#pragma once

#include "platform/Types.h"

UInt32 TickCount();

// Waits at least numTicks ticks (blocking, without running the event loop) and stores the tick
// count at the end in finalTicks when it is not null.
void Delay(UInt32 numTicks, UInt32* finalTicks);

namespace platform {

// The tick count for a reading of the monotonic clock (exposed for tests of the arithmetic).
UInt32 TicksFromMonotonic(SInt64 seconds, SInt64 nanoseconds);

} // namespace platform
