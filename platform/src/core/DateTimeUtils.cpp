/*
 * Converts between Unix seconds and seconds since 1904, either in local time through the current
 * UTC offset or in UTC without it. It also converts between nanoseconds and 16-bit fractions of a
 * second. The offset comes from localtime_r unless a test has forced one, which is then read from
 * an atomic on every conversion.
 */
#include "platform/DateTimeUtils.h"

#include <atomic>
#include <limits>

namespace platform {

namespace {

// A real offset, widened from SInt32, can never equal the SInt64 minimum, so that value marks "no
// override".
constexpr SInt64 kNoOverride = std::numeric_limits<SInt64>::min();
std::atomic<SInt64> gUTCOffsetOverride{kNoOverride};

} // namespace

SInt32 CurrentUTCOffset()
{
    const SInt64 forced = gUTCOffsetOverride.load(std::memory_order_relaxed);
    if (forced != kNoOverride)
        return SInt32(forced);
    const time_t now = time(nullptr);
    struct tm local {};
    // If local time cannot be computed, the offset falls back to 0.
    if (!localtime_r(&now, &local))
        return 0;
    return SInt32(local.tm_gmtoff);
}

void SetUTCOffsetForTesting(std::optional<SInt32> offsetSeconds)
{
    gUTCOffsetOverride.store(offsetSeconds ? SInt64(*offsetSeconds) : kNoOverride,
        std::memory_order_relaxed);
}

LongDateTime LongMacSecondsFromUnix(SInt64 unixSeconds)
{
    // Applies the offset in force now, not the one at unixSeconds.
    return unixSeconds + kSecondsFrom1904To1970 + CurrentUTCOffset();
}

SInt64 UnixFromLongMacSeconds(LongDateTime macSeconds)
{
    return macSeconds - kSecondsFrom1904To1970 - CurrentUTCOffset();
}

UInt32 MacSecondsFromUnix(SInt64 unixSeconds)
{
    const LongDateTime mac = LongMacSecondsFromUnix(unixSeconds);
    if (mac < 0)
        return 0;
    if (mac > LongDateTime(0xFFFFFFFFu))
        return 0xFFFFFFFFu;
    return UInt32(mac);
}

SInt64 UnixFromMacSeconds(UInt32 macSeconds)
{
    return UnixFromLongMacSeconds(LongDateTime(macSeconds));
}

UInt32 MacSecondsFromTimespec(const timespec& t)
{
    // A normalised timespec has 0 <= tv_nsec < 1e9, so tv_sec already rounds toward the past.
    return MacSecondsFromUnix(SInt64(t.tv_sec));
}

timespec TimespecFromMacSeconds(UInt32 macSeconds)
{
    timespec t{};
    t.tv_sec = time_t(UnixFromMacSeconds(macSeconds));
    t.tv_nsec = 0;
    return t;
}

SInt64 UTCMacSecondsFromUnix(SInt64 unixSeconds)
{
    return unixSeconds + kSecondsFrom1904To1970;
}

SInt64 UnixFromUTCMacSeconds(SInt64 utcMacSeconds)
{
    return utcMacSeconds - kSecondsFrom1904To1970;
}

UInt16 FractionFromNanoseconds(UInt32 nanoseconds)
{
    if (nanoseconds >= 1000000000u)
        return 0xFFFF;
    // Scales to 1/65536 of a second, rounding down: 500000000 ns gives 32768.
    return UInt16((UInt64(nanoseconds) << 16) / 1000000000u);
}

// Fraction 1 gives 15259 ns, which converts back to 1; truncating instead would give 15258, which
// converts back to 0.
UInt32 NanosecondsFromFraction(UInt16 fraction)
{
    // Rounded up, so that converting the result back gives the same fraction.
    return UInt32((UInt64(fraction) * 1000000000u + 0xFFFF) >> 16);
}

} // namespace platform
