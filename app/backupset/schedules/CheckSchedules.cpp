#include "schedules/CheckSchedules.h"

#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "schedules/ScheduleRecord.h"
#include "schedules/TScheduleArray.h"
#include "schedules/TScheduleHost.h"

bool scheduledRunInProgress = false;

namespace {

// The record runs now: it is due and idle, or pending while no run is in progress.
bool ShouldRun(const ScheduleRecord& record, UInt32 now, TScheduleHost& host)
{
    UInt32 t = SecondsSinceMidnight(now);
    bool due = UInt32(t - record.timeOfDay) <= 59;
    if (due && record.runState == kScheduleIdle)
        return true;
    return record.runState == kSchedulePending && !host.BackupRunning();
}

void StoreState(TScheduleArray& schedules, UInt32 index, UInt16 runState, UInt32 lastRunTime)
{
    // The list may have changed while the run turned the event loop; a record that is gone is
    // left alone.
    if (index >= schedules.Count())
        return;
    Handle block = schedules.GetSchedule(index);
    ScheduleRecord record;
    ReadSchedule(block, record);
    record.runState = runState;
    if (runState == kScheduleDone)
        record.lastRunTime = lastRunTime;
    WriteSchedule(block, record);
}

void RunSchedule(TScheduleArray& schedules, UInt32 index, const ScheduleRecord& record, UInt32 now,
    TScheduleHost& host)
{
    scheduledRunInProgress = true;
    bool ran = host.RunScheduledSet(record.document,
        [&] { StoreState(schedules, index, kScheduleRunning, 0); });
    if (ran)
        StoreState(schedules, index, kScheduleDone, now);
    // A document that could not be read ran nothing, so there is no run whose end the after-run
    // step would follow; it is skipped.
    if (ran && host.RunOK())
        host.PerformAfterRunAction(record.afterRunAction);
    scheduledRunInProgress = false;
}

} // namespace

bool ScheduledDocumentExists(const FSSpec& document)
{
    if (document.vRefNum == 0 || document.parID == 1)
        return false;
    FInfo info;
    return FSpGetFInfo(&document, &info) == noErr;
}

int ScheduleWeekday(UInt32 seconds)
{
    DateTimeRec date;
    SecondsToDate(seconds, &date);
    // dayOfWeek counts from 1 for Sunday.
    return (date.dayOfWeek + 5) % 7;
}

UInt32 SecondsSinceMidnight(UInt32 seconds)
{
    DateTimeRec date;
    SecondsToDate(seconds, &date);
    date.hour = 0;
    date.minute = 0;
    date.second = 0;
    UInt32 midnight = 0;
    DateToSeconds(&date, &midnight);
    return seconds - midnight;
}

void CheckSchedules(TScheduleArray& schedules, TScheduleHost& host)
{
    for (UInt32 i = 0; i < schedules.Count(); ++i) {
        ScheduleRecord record;
        ReadSchedule(schedules.GetSchedule(i), record);
        if (!record.isActive || !ScheduledDocumentExists(record.document))
            continue;
        UInt32 now = host.Now();
        if (UInt32(now - record.lastRunTime) <= 60)
            continue;
        if (!record.weekdays[ScheduleWeekday(now)] && record.runState != kSchedulePending)
            continue;
        if (record.runState == kScheduleDone) {
            record.runState = kScheduleIdle;
            WriteSchedule(schedules.GetSchedule(i), record);
        }
        if (!ShouldRun(record, now, host))
            continue;
        if (host.BackupRunning() || scheduledRunInProgress) {
            record.runState = kSchedulePending;
            WriteSchedule(schedules.GetSchedule(i), record);
            continue;
        }
        if (host.InNestedEventLoop())
            continue;
        RunSchedule(schedules, i, record, now, host);
    }
}
