/*
 * Checks the calendar conversions between seconds since 1904-01-01 and date records. The 32-bit
 * DateTimeRec forms are tested against known dates and against a sampled sweep of the whole 32-bit
 * range, and the tests also cover carrying of out-of-range fields and wrapping past 2^32. The
 * 64-bit LongDateRec forms are tested across eras and as a tool for time-of-day arithmetic, and
 * there is a test for null arguments. Each conversion that can run both ways is also checked by
 * converting back.
 */
#include "platform/DateTime.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

// A count of seconds since 1904-01-01 00:00 with its expected record; for example, 59 * 86400 is
// 31 + 28 days past 1 January, which lands on 29 February in leap 1904, and 60 * 86400 lands on 1
// March.
struct KnownMoment {
    UInt32 seconds;
    DateTimeRec date;
};

// Moments whose calendar dates are known independently (weekday 1 is Sunday).
const KnownMoment kKnownMoments[] = {
    {0, {1904, 1, 1, 0, 0, 0, 6}},                    // the epoch, a Friday
    {86399, {1904, 1, 1, 23, 59, 59, 6}},
    {59 * 86400, {1904, 2, 29, 0, 0, 0, 2}},          // 1904 is a leap year
    {60 * 86400, {1904, 3, 1, 0, 0, 0, 3}},
    {2082844800u, {1970, 1, 1, 0, 0, 0, 5}},          // the Unix epoch, a Thursday
    {3034627200u, {2000, 2, 29, 0, 0, 0, 3}},         // 2000 is a leap year (divisible by 400)
    {3786874509u, {2023, 12, 31, 13, 35, 9, 1}},
    {0xFFFFFFFFu, {2040, 2, 6, 6, 28, 15, 2}},        // the last second of the 32-bit clock
};

} // namespace

TEST(DateTime, SecondsToDateOfKnownMoments)
{
    for (const auto& m : kKnownMoments) {
        // SCOPED_TRACE tags each failure with the row's seconds, which the loop would otherwise
        // hide.
        SCOPED_TRACE(m.seconds);
        DateTimeRec d{};
        SecondsToDate(m.seconds, &d);
        EXPECT_EQ(d.year, m.date.year);
        EXPECT_EQ(d.month, m.date.month);
        EXPECT_EQ(d.day, m.date.day);
        EXPECT_EQ(d.hour, m.date.hour);
        EXPECT_EQ(d.minute, m.date.minute);
        EXPECT_EQ(d.second, m.date.second);
        EXPECT_EQ(d.dayOfWeek, m.date.dayOfWeek);
        UInt32 back = 0;
        // Converts the expected record, not d, so the reverse direction is checked independently
        // of SecondsToDate.
        DateToSeconds(&m.date, &back);
        EXPECT_EQ(back, m.seconds);
    }
}

// The step 7919 * 13 = 102947 shares no factor with 86400 = 2^7 * 3^3 * 5^2, so the samples keep
// landing on new times of day; about 41720 of them cover the 32-bit range.
TEST(DateTime, EverySampledSecondRoundTrips)
{
    // A step that is prime to the day length visits every time of day and every date kind.
    for (UInt64 s = 0; s <= 0xFFFFFFFFu; s += 7919 * 13) {
        // The counter is 64-bit so it can pass 0xFFFFFFFF and end the loop; a 32-bit counter would
        // wrap and never exceed the bound.
        DateTimeRec d{};
        SecondsToDate(UInt32(s), &d);
        UInt32 back = 0;
        DateToSeconds(&d, &back);
        ASSERT_EQ(back, UInt32(s));
    }
}

TEST(DateTime, FieldsOutOfRangeCarry)
{
    struct Case {
        DateTimeRec in;
        DateTimeRec same;
    };
    // Each out-of-range field carries into the next: month 13 is January of the next year, day 0
    // the last day of the month before (29 in 2024, 28 in 2023), month 0 the December before,
    // minute -1 the previous minute, and 32767 seconds 9 h 6 min 7 s.
    const Case cases[] = {
        {{2023, 13, 1, 0, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, 0}},
        {{2024, 3, 0, 0, 0, 0, 0}, {2024, 2, 29, 0, 0, 0, 0}},
        {{2023, 3, 0, 0, 0, 0, 0}, {2023, 2, 28, 0, 0, 0, 0}},
        {{2023, 12, 31, 24, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, 0}},
        {{2024, 1, 1, 0, -1, 0, 0}, {2023, 12, 31, 23, 59, 0, 0}},
        {{2023, 0, 15, 0, 0, 0, 0}, {2022, 12, 15, 0, 0, 0, 0}},
        {{2023, 1, 1, 0, 0, 32767, 0}, {2023, 1, 1, 9, 6, 7, 0}},
    };
    for (const auto& c : cases) {
        // The outputs start out different, so a call that left either one untouched would fail the
        // comparison.
        UInt32 a = 1, b = 2;
        DateToSeconds(&c.in, &a);
        DateToSeconds(&c.same, &b);
        EXPECT_EQ(a, b) << c.in.year << "-" << c.in.month << "-" << c.in.day;
    }
}

TEST(DateTime, MomentsPastThe32BitClockWrap)
{
    // One second after 2040-02-06 06:28:15, the moment of 0xFFFFFFFF; the 32-bit result wraps to
    // 0, while the long form below gives 2^32.
    DateTimeRec d{2040, 2, 6, 6, 28, 16, 0};
    UInt32 secs = 1;
    DateToSeconds(&d, &secs);
    EXPECT_EQ(secs, 0u);   // wraps modulo 2^32 as the toolbox's did

    LongDateRec l{};
    l.year = 2040;
    l.month = 2;
    l.day = 6;
    l.hour = 6;
    l.minute = 28;
    l.second = 16;
    LongDateTime lsecs = 0;
    LongDateToSeconds(&l, &lsecs);
    EXPECT_EQ(lsecs, LongDateTime(0x100000000));
}

TEST(DateTime, LongDatesCoverEveryEra)
{
    struct Case {
        LongDateTime seconds;
        SInt16 era, year, month, day, dayOfWeek, dayOfYear, weekOfYear;
    };
    // The day before 1904 is 1903-12-31, day 365 of a common year; before 0001-01-01 the era turns
    // to -1, and the year 1 BC is leap, so it ends on day 366 in week 54.
    const Case cases[] = {
        {0, 0, 1904, 1, 1, 6, 1, 1},
        {-86400, 0, 1903, 12, 31, 5, 365, 53},
        {LongDateTime(0xFFFFFFFFu) + 1, 0, 2040, 2, 6, 2, 37, 6},
        {LongDateTime(6311433600), 0, 2104, 1, 1, 3, 1, 1},
        {LongDateTime(3786825600), 0, 2023, 12, 31, 1, 365, 53},   // 2023 began on a Sunday
        {-LongDateTime(60052752000), 0, 1, 1, 1, 2, 1, 1},          // 0001-01-01, a Monday
        {-LongDateTime(60052752000) - 86400, -1, 1, 12, 31, 1, 366, 54},   // 1 BC was leap, began on a Saturday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        LongDateRec r{};
        LongSecondsToDate(&c.seconds, &r);
        EXPECT_EQ(r.era, c.era);
        EXPECT_EQ(r.year, c.year);
        EXPECT_EQ(r.month, c.month);
        EXPECT_EQ(r.day, c.day);
        EXPECT_EQ(r.dayOfWeek, c.dayOfWeek);
        EXPECT_EQ(r.dayOfYear, c.dayOfYear);
        EXPECT_EQ(r.weekOfYear, c.weekOfYear);
        LongDateTime back = 0;
        LongDateToSeconds(&r, &back);
        EXPECT_EQ(back, c.seconds);
    }
}

TEST(DateTime, TimeOfDayThroughTheClockControlsRecord)
{
    // The clock control keeps a long date record and sets its date to 1904-01-01 to read the
    // time of day as seconds since midnight.
    LongDateTime seconds = 47109;
    // 47109 seconds is 13 * 3600 + 5 * 60 + 9, hence 13:05:09 with pm set.
    LongDateRec r{};
    LongSecondsToDate(&seconds, &r);
    EXPECT_EQ(r.hour, 13);
    EXPECT_EQ(r.minute, 5);
    EXPECT_EQ(r.second, 9);
    EXPECT_EQ(r.pm, 1);

    // The time fields from the first conversion stay in r; only the date is replaced, first with a
    // 2031 date and then with 1904-01-01.
    r.era = 0;
    r.year = 2031;
    r.month = 7;
    r.day = 19;
    LongDateTime later = 0;
    LongDateToSeconds(&r, &later);
    r.year = 1904;
    r.month = 1;
    r.day = 1;
    r.dayOfWeek = 0;
    LongDateTime timeOfDay = 0;
    LongDateToSeconds(&r, &timeOfDay);
    // The long seconds start at midnight of 1904-01-01, so the 1904 date yields just the time of
    // day, and any other date leaves the same value as the remainder modulo 86400.
    EXPECT_EQ(timeOfDay, 47109);
    EXPECT_EQ(later % 86400, 47109);
}

TEST(DateTime, MidnightOfAMomentThroughTheDateRecord)
{
    const UInt32 moment = 3786874509u;   // 2023-12-31 13:35:09
    DateTimeRec d{};
    SecondsToDate(moment, &d);
    d.hour = d.minute = d.second = 0;
    UInt32 midnight = 0;
    DateToSeconds(&d, &midnight);
    // 13:35:09 is 48909 seconds past midnight.
    EXPECT_EQ(moment - midnight, 13u * 3600 + 35 * 60 + 9);
}

TEST(DateTime, NullArgumentsAreIgnored)
{
    SecondsToDate(0, nullptr);
    DateToSeconds(nullptr, nullptr);
    LongSecondsToDate(nullptr, nullptr);
    LongDateToSeconds(nullptr, nullptr);
    GetDateTime(nullptr);
    DateCacheRecord cache;
    // A non-zero byte shows that InitDateCache clears the record.
    cache.hidden[3] = 7;
    EXPECT_EQ(InitDateCache(&cache), noErr);
    EXPECT_EQ(cache.hidden[3], 0);
    EXPECT_EQ(InitDateCache(nullptr), paramErr);
}
