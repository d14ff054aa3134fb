// The Date and Time Utilities: the clock in seconds since 1904-01-01 00:00:00 local time, and
// conversions between such seconds and calendar records. The conversions are plain calendar
// arithmetic (proleptic Gregorian calendar, days of 86400 seconds): they involve no time zone,
// so that they are exact inverses of each other. Only reading the clock and converting Unix
// times (DateTimeUtils.h) apply the UTC offset.
#pragma once

#include "platform/Types.h"

using LongDateTime = SInt64;   // seconds since 1904-01-01 local time, negative before

struct DateTimeRec {
    SInt16 year;        // e.g. 2024
    SInt16 month;       // 1 to 12
    SInt16 day;         // 1 to 31
    SInt16 hour;        // 0 to 23
    SInt16 minute;      // 0 to 59
    SInt16 second;      // 0 to 59
    SInt16 dayOfWeek;   // 1 Sunday to 7 Saturday
};

struct LongDateRec {
    SInt16 era;         // 0 for years of the common era, -1 before (year counts back from 1)
    SInt16 year;
    SInt16 month;
    SInt16 day;
    SInt16 hour;
    SInt16 minute;
    SInt16 second;
    SInt16 dayOfWeek;   // 1 Sunday to 7 Saturday
    SInt16 dayOfYear;   // 1 to 366
    SInt16 weekOfYear;  // 1 to 54; weeks begin on Sunday, week 1 holds January 1
    SInt16 pm;          // 1 from noon on
    SInt16 res1;
    SInt16 res2;
    SInt16 res3;
};
static_assert(sizeof(LongDateRec) == 28, "a long date record is 28 bytes");

// The current local date and time. The 32-bit count wraps on 2040-02-06 06:28:16 as the
// toolbox clock does, so that differences of readings (unsigned) stay right across the wrap.
void GetDateTime(UInt32* secs);
// The current date and time as a record.
void GetTime(DateTimeRec* d);

void SecondsToDate(UInt32 secs, DateTimeRec* d);
// Fields out of their range carry into the next larger one (month 13 is January of the next
// year, day 0 the last day of the previous month, hour 24 the next day). A moment outside
// 1904-01-01 to 2040-02-06 06:28:15 wraps modulo 2^32.
void DateToSeconds(const DateTimeRec* d, UInt32* secs);

void LongSecondsToDate(const LongDateTime* lSecs, LongDateRec* lDate);
// Carries fields out of range like DateToSeconds; dayOfWeek, dayOfYear, weekOfYear and pm are
// ignored.
void LongDateToSeconds(const LongDateRec* lDate, LongDateTime* lSecs);

// The toolbox's date cache. Conversions here need no cache; the record is kept for callers
// that allocate and initialise one.
struct DateCacheRecord {
    SInt16 hidden[256];
};
using DateCachePtr = DateCacheRecord*;
// Clears the cache record: noErr, or paramErr for a null pointer.
OSErr InitDateCache(DateCachePtr theCache);
