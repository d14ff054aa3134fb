// The periodic schedule check, made from the application's idle step every 20 seconds.
//
// A schedule is due during the minute that begins at its time of day, on its weekdays. A due
// schedule found while a run is in progress becomes pending and runs at the first check after
// the application is free, whatever the day or time; one found while the engine is inside a
// nested event loop is left alone. A schedule runs at most once a minute.
#pragma once

#include "platform/FilesTypes.h"
#include "platform/Types.h"

class TScheduleArray;
class TScheduleHost;

// A scheduled run has started and its after-run step is not yet done.
extern bool scheduledRunInProgress;

void CheckSchedules(TScheduleArray& schedules, TScheduleHost& host);

// The document exists as a file (a volume of 0 or a parent folder id of 1 never does).
bool ScheduledDocumentExists(const FSSpec& document);
// Day of the week of a date, 0 for Monday to 6 for Sunday.
int ScheduleWeekday(UInt32 seconds);
// Seconds of a date since its local midnight.
UInt32 SecondsSinceMidnight(UInt32 seconds);
