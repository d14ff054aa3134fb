/*
 * Thin wrappers over the platform date conversions. ToUTC splits 1904-based UTC seconds into a
 * 16-bit high and a 32-bit low part and keeps the exact nanoseconds beside the fraction; FromUTC
 * joins them back.
 */
#include "files/FileDates.h"

#include "platform/DateTimeUtils.h"

namespace files {

long FileDates::Offset()
{
    return platform::CurrentUTCOffset();
}

UInt32 FileDates::LocalSeconds(const timespec& time)
{
    return platform::MacSecondsFromTimespec(time);
}

timespec FileDates::FromLocalSeconds(UInt32 seconds)
{
    return platform::TimespecFromMacSeconds(seconds);
}

UTCDateTime FileDates::ToUTC(const timespec& time)
{
    UTCDateTime date {};
    SInt64 seconds = platform::UTCMacSecondsFromUnix(time.tv_sec);
    // A time before the UTCDateTime epoch gives the all-zero date.
    if (seconds < 0)
        return date;
    date.highSeconds = UInt16(UInt64(seconds) >> 32);
    date.lowSeconds = UInt32(seconds);
    date.nanoseconds = UInt32(time.tv_nsec);
    date.fraction = platform::FractionFromNanoseconds(UInt32(time.tv_nsec));
    return date;
}

timespec FileDates::FromUTC(const UTCDateTime& date)
{
    // Example: highSeconds 1 and lowSeconds 5 give 2^32 + 5 seconds.
    SInt64 seconds = (SInt64(date.highSeconds) << 32) | date.lowSeconds;
    timespec time {};
    time.tv_sec = time_t(platform::UnixFromUTCMacSeconds(seconds));
    // The exact nanoseconds read earlier count as long as the fraction still says the same.
    bool exact = date.nanoseconds < 1000000000u && platform::FractionFromNanoseconds(date.nanoseconds) == date.fraction;
    time.tv_nsec = long(exact ? date.nanoseconds : platform::NanosecondsFromFraction(date.fraction));
    return time;
}

UInt32 FileDates::Now()
{
    timespec now {};
    // Wall-clock time, converted like any file time.
    clock_gettime(CLOCK_REALTIME, &now);
    return LocalSeconds(now);
}

} // namespace files
