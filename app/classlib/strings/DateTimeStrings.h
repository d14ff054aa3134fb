// The clock and dates and times as text, in the user's language.
#pragma once

#include "platform/Types.h"

// The clock: local seconds since 1904.
UInt32 CurrentSeconds();

// The date of a moment as text: form 0 short, 1 long, 2 abbreviated.
void DateStringOf(UInt32 seconds, SInt16 form, StringPtr destination);
// The time of day of a moment as text, with the seconds when withSeconds is set.
void TimeStringOf(UInt32 seconds, Boolean withSeconds, StringPtr destination);
void CurrentDateString(StringPtr destination, SInt16 form);
void CurrentTimeString(StringPtr destination, Boolean withSeconds);

// Replaces a moment by its time of day in seconds since midnight.
void SecondsSinceMidnight(UInt32& seconds);

// Run once at start-up: allocates and initialises the platform's date cache (gDateCache).
void InitDateCache();

// The date cache that InitDateCache made, or null before; it lives as long as the process.
extern Ptr gDateCache;
