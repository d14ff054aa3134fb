// The time of day a clock control shows (its 'date' data, a long date record), as seconds
// since midnight. TClockControl's operations are made of these.
#pragma once

#include "platform/Controls.h"
#include "platform/Types.h"

// Reads the control's date record, sets its era, year, month and day to 0, 1904, 1 and 1 (day
// of the week 0) and converts it: the time of day in seconds since midnight. The control data
// call's result goes to CheckError (and 0 is returned).
UInt32 GetClockTimeOfDay(ControlRef clock);
// Converts the seconds to a long date record and stores it in the control.
void SetClockTimeOfDay(ControlRef clock, UInt32 seconds);
// The current time of day.
void SetClockToNow(ControlRef clock);
