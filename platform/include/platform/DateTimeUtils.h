// Conversions between Unix times (seconds and nanoseconds since 1970-01-01 UTC) and the
// platform's seconds since 1904-01-01 local time.
//
// Every conversion applies one UTC offset to all instants: the offset in effect at the moment
// of the conversion. The mapping is therefore monotonic and exactly invertible, and a
// daylight-saving change never makes two instants equal; after a change the whole scale moves
// by the change, as the toolbox clock did.
#pragma once

#include "platform/DateTime.h"

#include <ctime>
#include <optional>

namespace platform {

// Seconds from 1904-01-01 to 1970-01-01.
constexpr SInt64 kSecondsFrom1904To1970 = 2082844800;

// The local time's offset from UTC in seconds (east positive), in effect now, or the offset
// set for tests.
SInt32 CurrentUTCOffset();
// Makes every conversion use a fixed offset; std::nullopt goes back to the real one.
void SetUTCOffsetForTesting(std::optional<SInt32> offsetSeconds);

// 64-bit local seconds since 1904 and back.
LongDateTime LongMacSecondsFromUnix(SInt64 unixSeconds);
SInt64 UnixFromLongMacSeconds(LongDateTime macSeconds);

// 32-bit local seconds since 1904, as file dates use them: instants before 1904 give 0 and
// instants after 2040-02-06 06:28:15 give 0xFFFFFFFF, so that ordering is never reversed.
UInt32 MacSecondsFromUnix(SInt64 unixSeconds);
SInt64 UnixFromMacSeconds(UInt32 macSeconds);

// The same from and to a timespec: the fraction of a second is dropped (rounded toward the
// past), and a converted date has no fraction.
UInt32 MacSecondsFromTimespec(const timespec& t);
timespec TimespecFromMacSeconds(UInt32 macSeconds);

// Seconds since 1904-01-01 UTC (no offset), as 48-bit UTC date records count them, and the
// 1/65536-second fractions of such records (rounded toward the past).
SInt64 UTCMacSecondsFromUnix(SInt64 unixSeconds);
SInt64 UnixFromUTCMacSeconds(SInt64 utcMacSeconds);
UInt16 FractionFromNanoseconds(UInt32 nanoseconds);
UInt32 NanosecondsFromFraction(UInt16 fraction);

} // namespace platform
