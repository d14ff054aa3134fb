/*
 * Checks the class library's date and time helpers against the platform. Moments are built from
 * calendar fields with DateToSeconds. The date and time strings must equal the platform's
 * DateString and TimeString output for the same moment and form. The current-moment helpers are
 * checked by reading the clock on either side of them. The date cache must be allocated only once.
 */
#include "strings/DateTimeStrings.h"

#include "StringsTestSupport.h"
#include "platform/DateStrings.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

using namespace stringstest;

namespace {

UInt32 Moment(SInt16 year, SInt16 month, SInt16 day, SInt16 hour, SInt16 minute, SInt16 second)
{
    // The final field is zero. The other six are passed through unchanged.
    DateTimeRec date{year, month, day, hour, minute, second, 0};
    UInt32 seconds = 0;
    DateToSeconds(&date, &seconds);
    return seconds;
}

} // namespace

TEST(SecondsSinceMidnight, KeepsTheTimeOfDay)
{
    struct Case {
        UInt32 moment;
        UInt32 expected;
    };
    for (const Case& c : {
             // 13:05:09 gives 13*3600 + 5*60 + 9 = 47109. The last second of a day gives 86399,
             // and moment 0 stays 0.
             Case{Moment(2024, 3, 15, 13, 5, 9), 47109},
             Case{Moment(2024, 3, 15, 0, 0, 0), 0},
             Case{Moment(1999, 12, 31, 23, 59, 59), 86399},
             Case{0, 0},
         }) {
        UInt32 seconds = c.moment;
        // The function rewrites its argument in place, so the test keeps a copy of the moment to
        // pass in.
        SecondsSinceMidnight(seconds);
        EXPECT_EQ(seconds, c.expected);
    }
}

TEST(DateTimeStrings, UseThePlatformsForms)
{
    const UInt32 moment = Moment(2024, 1, 2, 13, 5, 9);
    // Each form number is cast to the platform's DateForm. The library's output is then compared
    // with the platform's output for that form.
    for (SInt16 form : {0, 1, 2}) {
        PStr ours, platforms;
        DateStringOf(moment, form, ours);
        DateString(moment, DateForm(form), platforms);
        EXPECT_FALSE(ours.Text().empty());
        EXPECT_EQ(ours.Text(), platforms.Text()) << "form " << form;
    }
    for (bool seconds : {true, false}) {
        PStr ours, platforms;
        TimeStringOf(moment, seconds, ours);
        TimeString(moment, seconds, platforms);
        EXPECT_EQ(ours.Text(), platforms.Text());
    }
    PStr withSeconds;
    TimeStringOf(moment, true, withSeconds);
    // Nine seconds must show with a leading zero when seconds are asked for.
    EXPECT_NE(withSeconds.Text().find("09"), std::string::npos);
}

TEST(DateTimeStrings, CurrentMomentComesFromTheClock)
{
    UInt32 before = 0, after = 0;
    GetDateTime(&before);
    // Two clock reads bracket this call. It passes only if CurrentSeconds reads the same clock as
    // GetDateTime.
    UInt32 now = CurrentSeconds();
    GetDateTime(&after);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    PStr date;
    CurrentDateString(date, 1);
    EXPECT_FALSE(date.Text().empty());
    PStr time;
    CurrentTimeString(time, true);
    EXPECT_FALSE(time.Text().empty());
}

TEST(DateTimeStrings, InitDateCacheAllocatesOnce)
{
    InitDateCache();
    ASSERT_NE(gDateCache, nullptr);
    Ptr first = gDateCache;
    // A second call must keep the pointer from the first call rather than allocate again.
    InitDateCache();
    EXPECT_EQ(gDateCache, first);
}
