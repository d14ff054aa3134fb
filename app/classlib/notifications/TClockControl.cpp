/*
 * TClockControl passes each time-of-day call to the ClockTime helpers with its own control
 * reference.
 */
#include "notifications/TClockControl.h"

#include "notifications/ClockTime.h"

UInt32 TClockControl::GetTimeOfDay()
{
    return GetClockTimeOfDay(fControlRef);
}

void TClockControl::SetTimeOfDay(UInt32 seconds)
{
    SetClockTimeOfDay(fControlRef, seconds);
}

void TClockControl::SetToNow()
{
    SetClockToNow(fControlRef);
}
