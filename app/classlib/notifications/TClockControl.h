// The platform's date-and-time control, with which the schedule dialog edits times of day.
#pragma once

#include "controls/TControl.h"

class TClockControl : public TControl {
public:
    // The time of day the clock shows, in seconds since midnight.
    virtual UInt32 GetTimeOfDay();
    virtual void SetTimeOfDay(UInt32 seconds);
    // The current time of day.
    virtual void SetToNow();
};
