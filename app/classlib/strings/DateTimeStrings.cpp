/*
 * Thin wrappers over the platform clock and date formatting, plus a one-time allocation of the
 * date cache kept in gDateCache.
 */
#include "strings/DateTimeStrings.h"

#include "objects/ReportResult.h"
#include "platform/DateStrings.h"
#include "platform/DateTime.h"
#include "platform/Memory.h"

Ptr gDateCache = nullptr;

namespace {

constexpr Size kDateCacheSize = 512;
// The fixed 512-byte block must be able to hold the platform's cache record.
static_assert(sizeof(DateCacheRecord) <= kDateCacheSize);

} // namespace

UInt32 CurrentSeconds()
{
    UInt32 seconds = 0;
    GetDateTime(&seconds);
    return seconds;
}

void DateStringOf(UInt32 seconds, SInt16 form, StringPtr destination)
{
    DateString(seconds, DateForm(form), destination);
}

void TimeStringOf(UInt32 seconds, Boolean withSeconds, StringPtr destination)
{
    TimeString(seconds, withSeconds, destination);
}

void CurrentDateString(StringPtr destination, SInt16 form)
{
    DateStringOf(CurrentSeconds(), form, destination);
}

void CurrentTimeString(StringPtr destination, Boolean withSeconds)
{
    TimeStringOf(CurrentSeconds(), withSeconds, destination);
}

void SecondsSinceMidnight(UInt32& seconds)
{
    DateTimeRec date{};
    // The moment is split into its date, the clock fields are zeroed, and the result is converted
    // back to get that day's midnight.
    SecondsToDate(seconds, &date);
    date.hour = 0;
    date.minute = 0;
    date.second = 0;
    UInt32 midnight = 0;
    DateToSeconds(&date, &midnight);
    // For example, 13:30:15 on any day gives 48615.
    seconds -= midnight;
}

void InitDateCache()
{
    // Once the cache exists, a later call does nothing.
    if (gDateCache)
        return;
    gDateCache = NewPtrClear(kDateCacheSize);
    // A memory error or a null block skips initialisation; with a null block, a later call tries
    // again.
    if (CheckMemError() != 0 || !gDateCache)
        return;
    ReportResult(InitDateCache(reinterpret_cast<DateCachePtr>(gDateCache)));
}
