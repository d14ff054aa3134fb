/*
 * Checks the conversions between Unix time, timespecs and Mac seconds counted from 1904, in local
 * time at a forced test offset or in a TZ zone, along with 16-bit fractions and the readers of the
 * current clock. Two scoped helpers set the offset for one test and put it back when they go out
 * of scope: TimeZone through the TZ variable, FixedOffset through SetUTCOffsetForTesting. Most
 * expectations run a table both ways, so each conversion is checked together with its inverse.
 */
#include "platform/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace platform;

namespace {

// Sets TZ for the test and puts the previous value back afterwards.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        const char* old = std::getenv("TZ");
        // fHadOld tells an unset TZ apart from one set to an empty string, so the destructor can
        // unset it instead of setting it empty.
        fHadOld = old != nullptr;
        if (old)
            fOld = old;
        setenv("TZ", zone, 1);
        // tzset makes the C library reread TZ after the change, so the new zone takes effect.
        tzset();
    }
    ~TimeZone()
    {
        if (fHadOld)
            setenv("TZ", fOld.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool fHadOld = false;
    std::string fOld;
};

// Forces the offset that the local conversions use; the destructor passes nullopt to drop the
// override again.
class FixedOffset {
public:
    explicit FixedOffset(SInt32 seconds) { SetUTCOffsetForTesting(seconds); }
    ~FixedOffset() { SetUTCOffsetForTesting(std::nullopt); }
};

} // namespace

TEST(DateTimeUtils, UnixEpochInLocalSecondsSince1904)
{
    struct Case {
        SInt32 offset;
        SInt64 unix;
        UInt32 mac;
    };
    // Local Mac seconds are Unix seconds plus kSecondsFrom1904To1970 (2082844800, the first row)
    // plus the offset: 2082844800 + 3600 = 2082848400, and 1704067200 + 2082844800 + 19800 =
    // 3786931800.
    const Case cases[] = {
        {0, 0, 2082844800u},
        {3600, 0, 2082848400u},              // an hour east of UTC: local 01:00
        {-5 * 3600, 0, 2082826800u},
        {0, 1704067200, 3786912000u},        // 2024-01-01 00:00:00 UTC
        {19800, 1704067200, 3786931800u},    // the same instant at UTC+5:30
    };
    for (const auto& c : cases) {
        // A fresh FixedOffset for each case; its destructor clears the override before the next
        // case sets its own.
        FixedOffset offset(c.offset);
        EXPECT_EQ(MacSecondsFromUnix(c.unix), c.mac);
        EXPECT_EQ(UnixFromMacSeconds(c.mac), c.unix);
        EXPECT_EQ(LongMacSecondsFromUnix(c.unix), LongDateTime(c.mac));
        EXPECT_EQ(UnixFromLongMacSeconds(c.mac), c.unix);
    }
}

TEST(DateTimeUtils, ThirtyTwoBitDatesSaturateAtBothEnds)
{
    FixedOffset offset(0);
    // The Unix second that maps to the largest 32-bit value at offset 0; anything later saturates
    // at 0xFFFFFFFF and anything before 1904 at 0.
    const SInt64 last = 0xFFFFFFFFll - kSecondsFrom1904To1970;   // 2040-02-06 06:28:15 UTC
    EXPECT_EQ(MacSecondsFromUnix(last), 0xFFFFFFFFu);
    EXPECT_EQ(MacSecondsFromUnix(last + 1), 0xFFFFFFFFu);
    EXPECT_EQ(MacSecondsFromUnix(SInt64(1) << 40), 0xFFFFFFFFu);
    EXPECT_EQ(MacSecondsFromUnix(-kSecondsFrom1904To1970), 0u);
    EXPECT_EQ(MacSecondsFromUnix(-kSecondsFrom1904To1970 - 1), 0u);
    // One second after the 1904 epoch gives 1, so the clamp touches only values out of range.
    EXPECT_EQ(MacSecondsFromUnix(-kSecondsFrom1904To1970 + 1), 1u);
    // The 64-bit form does not saturate.
    EXPECT_EQ(LongMacSecondsFromUnix(last + 1), LongDateTime(0x100000000));
    EXPECT_EQ(LongMacSecondsFromUnix(-kSecondsFrom1904To1970 - 1), -1);
}

TEST(DateTimeUtils, TimespecsDropTheFractionTowardThePast)
{
    FixedOffset offset(0);
    // Nanoseconds are dropped: 0.999999999 s still counts as second 0, and -0.5 s ({-1,
    // 500000000}) falls to second -1, one below 2082844800.
    EXPECT_EQ(MacSecondsFromTimespec(timespec{0, 999999999}), 2082844800u);
    EXPECT_EQ(MacSecondsFromTimespec(timespec{-1, 500000000}), 2082844799u);   // -0.5 s
    const timespec t = TimespecFromMacSeconds(2082844801u);
    EXPECT_EQ(t.tv_sec, 1);
    EXPECT_EQ(t.tv_nsec, 0);
}

TEST(DateTimeUtils, UTCSecondsAndFractions)
{
    // The UTC forms ignore the offset, so this test needs no FixedOffset.
    EXPECT_EQ(UTCMacSecondsFromUnix(0), kSecondsFrom1904To1970);
    EXPECT_EQ(UnixFromUTCMacSeconds(kSecondsFrom1904To1970 + 5), 5);
    EXPECT_EQ(FractionFromNanoseconds(0), 0);
    // A fraction is a share of 65536: half a second gives 0x8000, 999999999 ns stays at 0xFFFF
    // instead of carrying to 0x10000, and 2 s is held at 0xFFFF.
    EXPECT_EQ(FractionFromNanoseconds(500000000), 0x8000);
    EXPECT_EQ(FractionFromNanoseconds(999999999), 0xFFFF);
    EXPECT_EQ(FractionFromNanoseconds(2000000000u), 0xFFFF);
    // All 65536 fractions go to nanoseconds and back, and each must come back unchanged.
    for (UInt32 f = 0; f <= 0xFFFF; ++f)
        ASSERT_EQ(FractionFromNanoseconds(NanosecondsFromFraction(UInt16(f))), f);
}

TEST(DateTimeUtils, OffsetComesFromTheTimeZone)
{
    struct Case {
        const char* zone;
        SInt32 offset;
    };
    // POSIX TZ strings give hours west of UTC, so "IST-5:30" is 5.5 hours east, 19800 s, and
    // "NPT-5:45" gives 5 * 3600 + 45 * 60 = 20700.
    const Case cases[] = {{"UTC0", 0}, {"IST-5:30", 19800}, {"EST5", -18000}, {"NPT-5:45", 20700}};
    for (const auto& c : cases) {
        TimeZone zone(c.zone);
        EXPECT_EQ(CurrentUTCOffset(), c.offset) << c.zone;
        EXPECT_EQ(MacSecondsFromUnix(0), UInt32(kSecondsFrom1904To1970 + c.offset));
    }
}

TEST(DateTimeUtils, DaylightSavingChangesNeverMergeOrReorderInstants)
{
    // Berlin leaves summer time at 01:00 UTC on 2021-10-31: the local hour 02:00-03:00 happens
    // twice, and enters it at 01:00 UTC on 2021-03-28, when local 02:00-03:00 never happens.
    // Whatever the offset in effect now, every instant keeps its own value and its order.
    TimeZone zone("Europe/Berlin");
    // The offset is read once, and every instant below is expected to use this one value,
    // whichever side of a change it lies on.
    const SInt32 offset = CurrentUTCOffset();
    EXPECT_TRUE(offset == 3600 || offset == 7200) << offset;
    const SInt64 changes[] = {1616893200, 1635642000};
    for (SInt64 change : changes) {
        UInt32 previous = 0;
        // Seventeen samples fifteen minutes apart, from two hours before each change to two hours
        // after; each must map to t plus the same offset, rise strictly and convert back to t.
        for (SInt64 t = change - 2 * 3600; t <= change + 2 * 3600; t += 15 * 60) {
            const UInt32 mac = MacSecondsFromUnix(t);
            EXPECT_EQ(mac, UInt32(t + kSecondsFrom1904To1970 + offset));
            EXPECT_GT(mac, previous);
            EXPECT_EQ(UnixFromMacSeconds(mac), t);
            previous = mac;
        }
        // Across the change itself, consecutive seconds stay exactly one apart.
        EXPECT_EQ(MacSecondsFromUnix(change) - MacSecondsFromUnix(change - 1), 1u);
    }
}

TEST(DateTimeUtils, ClockReadsTheCurrentLocalTime)
{
    FixedOffset offset(7200);
    // GetDateTime runs between two reads of time(), so its result must lie between them once the
    // 1904 shift and the 7200 s offset are added.
    const time_t before = time(nullptr);
    UInt32 now = 0;
    GetDateTime(&now);
    const time_t after = time(nullptr);
    EXPECT_GE(now, UInt32(before + kSecondsFrom1904To1970 + 7200));
    EXPECT_LE(now, UInt32(after + kSecondsFrom1904To1970 + 7200));

    DateTimeRec d{};
    GetTime(&d);
    UInt32 fromRecord = 0;
    // GetTime fills a calendar record a little later; turned back into seconds, it may be later
    // than now, but by no more than the time passed since before.
    DateToSeconds(&d, &fromRecord);
    EXPECT_GE(fromRecord, now);
    EXPECT_LE(fromRecord - now, UInt32(time(nullptr) - before));
}
