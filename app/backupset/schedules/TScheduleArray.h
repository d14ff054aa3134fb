// The user's schedules, in list order: an owning array of schedule blocks, kept in the
// preferences file as one "schd" resource per schedule (ids 1 to n in list order).
#pragma once

#include "objects/TArray.h"

constexpr ResType kScheduleResourceType = FOUR_CHAR("schd");

class TScheduleArray : public TArray {
public:
    // Appends the block; the array owns it from now on.
    virtual void AddSchedule(Handle schedule);
    virtual Handle GetSchedule(UInt32 index) const;

    // Replaces every "schd" resource of the current resource file by the list, in order. Each
    // resource is a copy; the list keeps its blocks. Failures go to gLastError.
    virtual void SaveSchedules();
    // Appends the "schd" resources 1 to n of the current resource file, n being how many there
    // are. A missing id is skipped; each record is brought to its full size (an older, shorter
    // one is extended with zeros, a longer one cut), its run state and last run time are
    // cleared, and an after-run action it does not know becomes "nothing".
    virtual void LoadSchedules();
};
