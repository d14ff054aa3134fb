#include "files/FileDates.h"

namespace files {

namespace {

constexpr SInt64 kSeconds1904To1970 = 2082844800;

long ComputeOffset()
{
    time_t now = time(nullptr);
    tm local {};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

} // namespace

long FileDates::Offset()
{
    static const long offset = ComputeOffset();
    return offset;
}

UInt32 FileDates::LocalSeconds(const timespec& time)
{
    SInt64 seconds = SInt64(time.tv_sec) + kSeconds1904To1970 + Offset();
    if (seconds <= 0)
        return 0;
    if (seconds > SInt64(0xFFFFFFFF))
        return 0xFFFFFFFF;
    return UInt32(seconds);
}

timespec FileDates::FromLocalSeconds(UInt32 seconds)
{
    timespec time {};
    time.tv_sec = time_t(SInt64(seconds) - kSeconds1904To1970 - Offset());
    return time;
}

UTCDateTime FileDates::ToUTC(const timespec& time)
{
    UTCDateTime date {};
    SInt64 seconds = SInt64(time.tv_sec) + kSeconds1904To1970;
    if (seconds < 0)
        return date;
    date.highSeconds = UInt16(UInt64(seconds) >> 32);
    date.lowSeconds = UInt32(seconds);
    date.nanoseconds = UInt32(time.tv_nsec);
    date.fraction = UInt16((UInt64(time.tv_nsec) << 16) / 1000000000u);
    return date;
}

timespec FileDates::FromUTC(const UTCDateTime& date)
{
    SInt64 seconds = (SInt64(date.highSeconds) << 32) | date.lowSeconds;
    timespec time {};
    time.tv_sec = time_t(seconds - kSeconds1904To1970);
    UInt16 fromNanoseconds = date.nanoseconds < 1000000000u
        ? UInt16((UInt64(date.nanoseconds) << 16) / 1000000000u) : 0;
    if (date.nanoseconds < 1000000000u && fromNanoseconds == date.fraction)
        time.tv_nsec = long(date.nanoseconds);
    else
        time.tv_nsec = long((UInt64(date.fraction) * 1000000000u) >> 16);
    return time;
}

UInt32 FileDates::Now()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return LocalSeconds(now);
}

} // namespace files
