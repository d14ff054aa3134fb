/*
 * Converts a clock control's long date record to and from seconds since midnight. It does this by
 * pinning the date to the first day of the 1904 epoch, so only the time fields count.
 */
#include "notifications/ClockTime.h"

#include "errors/CheckError.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "strings/DateTimeStrings.h"

UInt32 GetClockTimeOfDay(ControlRef clock)
{
    LongDateRec date{};
    Size actual = 0;
    if (CheckResult(GetControlData(clock, kControlEntireControl, kControlClockLongDateTag,
            sizeof date, &date, &actual)) != noErr)
        return 0;
    // With the date fixed at the epoch's first day, the seconds count equals the time of day:
    // 13:30:00 gives 48600.
    date.era = 0;
    date.year = 1904;
    date.month = 1;
    date.day = 1;
    date.dayOfWeek = 0;
    LongDateTime seconds = 0;
    LongDateToSeconds(&date, &seconds);
    return UInt32(seconds);
}

void SetClockTimeOfDay(ControlRef clock, UInt32 seconds)
{
    LongDateTime longSeconds = seconds;
    LongDateRec date{};
    // Seconds below 86400 convert to a time on 1 January 1904, which the control shows as that
    // time of day.
    LongSecondsToDate(&longSeconds, &date);
    CheckResult(SetControlData(clock, kControlEntireControl, kControlClockLongDateTag,
        sizeof date, &date));
}

void SetClockToNow(ControlRef clock)
{
    UInt32 seconds = CurrentSeconds();
    SecondsSinceMidnight(seconds);
    SetClockTimeOfDay(clock, seconds);
}
