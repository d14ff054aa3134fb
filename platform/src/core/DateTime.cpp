// Calendar arithmetic on seconds since 1904 (days counted with the civil-from-days algorithm of
// the proleptic Gregorian calendar). No time zone enters here.
#include "platform/DateTime.h"

#include "platform/DateTimeUtils.h"
#include "platform/Errors.h"

#include <cstring>
#include <ctime>

namespace {

constexpr SInt64 kSecondsPerDay = 86400;

// Rounds toward negative infinity, unlike C++ division: FloorDiv(-1, 12) is -1 where -1 / 12 is 0,
// which keeps negative days and months in the right period.
SInt64 FloorDiv(SInt64 a, SInt64 b)
{
    SInt64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days from 1970-01-01 to the given date (month 1 to 12, day may be any value).
SInt64 DaysFromCivil(SInt64 y, SInt64 m, SInt64 d)
{
    // Years count from March so the leap day falls last; for 1970-01-01, y becomes 1969, era 4,
    // yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const SInt64 era = FloorDiv(y, 400);
    const SInt64 yoe = y - era * 400;
    const SInt64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const SInt64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct CivilDate {
    SInt64 year;
    int month;
    int day;
};

CivilDate CivilFromDays(SInt64 z)
{
    // Inverse of DaysFromCivil: adding 719468 moves day 0 to 0000-03-01, and a month index of 10
    // or 11 (January or February) belongs to the following year.
    z += 719468;
    const SInt64 era = FloorDiv(z, 146097);
    const SInt64 doe = z - era * 146097;
    const SInt64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const SInt64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const SInt64 mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

// -24107: the 66 years from 1904 to 1970 hold 17 leap days.
const SInt64 kDays1904 = DaysFromCivil(1904, 1, 1);

// Seconds since 1904 of a calendar moment whose fields may be out of range.
SInt64 SecondsFromFields(SInt64 year, SInt64 month, SInt64 day, SInt64 hour, SInt64 minute,
    SInt64 second)
{
    // Out-of-range months carry into the year: month 13 becomes January of the next year, and
    // month 0 becomes December of the year before; extra days, hours, minutes and seconds simply
    // add on, so day 0 is the previous month's last day.
    const SInt64 monthIndex = month - 1;
    year += FloorDiv(monthIndex, 12);
    month = monthIndex - FloorDiv(monthIndex, 12) * 12 + 1;
    const SInt64 days = DaysFromCivil(year, month, 1) + (day - 1) - kDays1904;
    return days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

struct Breakdown {
    CivilDate date;
    int hour, minute, second;
    int dayOfWeek;   // 1 Sunday
    int dayOfYear;
    int weekOfYear;
};

Breakdown BreakDown(SInt64 secs)
{
    // Flooring keeps rest between 0 and 86399 even before 1904.
    const SInt64 days = FloorDiv(secs, kSecondsPerDay);
    const SInt64 rest = secs - days * kSecondsPerDay;
    const SInt64 unixDays = days + kDays1904;
    Breakdown b{};
    b.date = CivilFromDays(unixDays);
    b.hour = int(rest / 3600);
    b.minute = int(rest / 60 % 60);
    b.second = int(rest % 60);
    // 1970-01-01 was a Thursday (5 counting Sunday as 1).
    b.dayOfWeek = int((unixDays + 4) - FloorDiv(unixDays + 4, 7) * 7) + 1;
    const SInt64 jan1 = DaysFromCivil(b.date.year, 1, 1);
    b.dayOfYear = int(unixDays - jan1) + 1;
    const int jan1Weekday = int((jan1 + 4) - FloorDiv(jan1 + 4, 7) * 7);   // 0 Sunday
    // Weeks start on Sunday and week 1 holds January 1: if January 1 is a Saturday (jan1Weekday
    // 6), January 2 already falls in week 2.
    b.weekOfYear = (b.dayOfYear - 1 + jan1Weekday) / 7 + 1;
    return b;
}

} // namespace

void SecondsToDate(UInt32 secs, DateTimeRec* d)
{
    if (!d)
        return;
    // A UInt32 only reaches moments from 1904 onward, so the year here is never below 1904.
    const Breakdown b = BreakDown(SInt64(secs));
    d->year = SInt16(b.date.year);
    d->month = SInt16(b.date.month);
    d->day = SInt16(b.date.day);
    d->hour = SInt16(b.hour);
    d->minute = SInt16(b.minute);
    d->second = SInt16(b.second);
    d->dayOfWeek = SInt16(b.dayOfWeek);
}

void DateToSeconds(const DateTimeRec* d, UInt32* secs)
{
    if (!d || !secs)
        return;
    *secs = UInt32(SecondsFromFields(d->year, d->month, d->day, d->hour, d->minute, d->second));
}

void LongSecondsToDate(const LongDateTime* lSecs, LongDateRec* lDate)
{
    if (!lSecs || !lDate)
        return;
    const Breakdown b = BreakDown(*lSecs);
    std::memset(lDate, 0, sizeof *lDate);
    // Years before 1 get era -1 and are stored as 1 minus the astronomical year, so year 0 becomes
    // 1 and year -1 becomes 2; fields not set below stay zero from the memset.
    lDate->era = b.date.year >= 1 ? 0 : -1;
    lDate->year = SInt16(b.date.year >= 1 ? b.date.year : 1 - b.date.year);
    lDate->month = SInt16(b.date.month);
    lDate->day = SInt16(b.date.day);
    lDate->hour = SInt16(b.hour);
    lDate->minute = SInt16(b.minute);
    lDate->second = SInt16(b.second);
    lDate->dayOfWeek = SInt16(b.dayOfWeek);
    lDate->dayOfYear = SInt16(b.dayOfYear);
    lDate->weekOfYear = SInt16(b.weekOfYear);
    lDate->pm = b.hour >= 12 ? 1 : 0;
}

void LongDateToSeconds(const LongDateRec* lDate, LongDateTime* lSecs)
{
    if (!lDate || !lSecs)
        return;
    // Reverses the era mapping of LongSecondsToDate.
    const SInt64 year = lDate->era < 0 ? 1 - SInt64(lDate->year) : SInt64(lDate->year);
    *lSecs = SecondsFromFields(year, lDate->month, lDate->day, lDate->hour, lDate->minute,
        lDate->second);
}

void GetDateTime(UInt32* secs)
{
    if (!secs)
        return;
    timespec now{};
    // The reading becomes local seconds since 1904 through LongMacSecondsFromUnix, which adds the
    // current UTC offset.
    clock_gettime(CLOCK_REALTIME, &now);
    *secs = UInt32(platform::LongMacSecondsFromUnix(now.tv_sec));
}

void GetTime(DateTimeRec* d)
{
    UInt32 now = 0;
    GetDateTime(&now);
    SecondsToDate(now, d);
}

OSErr InitDateCache(DateCachePtr theCache)
{
    if (!theCache)
        return paramErr;
    // The calendar functions here never read the cache; zeroing it is all the setup done.
    std::memset(theCache, 0, sizeof *theCache);
    return noErr;
}
