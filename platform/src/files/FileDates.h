// Converts the kernel's times (seconds and nanoseconds since 1970 UTC) into the File Manager's:
// 32-bit local seconds since 1904 for the classic calls, and UTCDateTime for the catalog
// information. Local time uses one UTC offset for every instant (the offset in force when the
// conversion is made, from platform/DateTimeUtils.h), so the mapping is monotonic and exactly
// invertible.
#pragma once

#include "platform/FilesTypes.h"

#include <ctime>

namespace files {

class FileDates {
public:
    static UInt32 LocalSeconds(const timespec& time);
    static timespec FromLocalSeconds(UInt32 seconds);
    static UTCDateTime ToUTC(const timespec& time);
    static timespec FromUTC(const UTCDateTime& date);
    // Local seconds of now.
    static UInt32 Now();
    // The UTC offset in seconds used by every conversion.
    static long Offset();
};

} // namespace files
