// One schedule: on the chosen weekdays, at a time of day, run a backup-set document and then
// perform an after-run action.
//
// A schedule lives in a relocatable block of exactly kScheduleRecordSize bytes laid out as it is
// stored in the preferences file (big-endian, the document's specification packed at offset 12),
// so that saving is a copy of the block. ScheduleRecord is the same record with its fields
// decoded; ReadSchedule and WriteSchedule move between the two.
#pragma once

#include "platform/FilesTypes.h"
#include "platform/Types.h"

constexpr Size kScheduleRecordSize = 92;

// Byte offsets of the stored fields.
enum : int {
    kScheduleIsActiveOffset = 0,
    kScheduleWeekdaysOffset = 1,
    kScheduleTimeOfDayOffset = 8,
    kScheduleDocumentOffset = 12,   // volume (2), parent folder id (4), name (64)
    kScheduleAfterRunActionOffset = 82,
    kScheduleRunStateOffset = 84,
    kScheduleLastRunTimeOffset = 88,
};

// afterRunAction values. 2 is the separator of the menu that offers them and does nothing.
enum : SInt16 {
    kAfterRunNothing = -1,
    kAfterRunBringFinderForward = 0,
    kAfterRunQuit = 1,
    kAfterRunSeparator = 2,
    kAfterRunLogOut = 3,
    kAfterRunSleep = 4,
    kAfterRunShutDown = 5,
};

// runState values; kept only in memory.
enum : UInt16 {
    kScheduleIdle = 0,
    kSchedulePending = 1,   // came due while the application was busy
    kScheduleRunning = 2,
    kScheduleDone = 3,
};

struct ScheduleRecord {
    UInt8 isActive = 1;
    UInt8 weekdays[7] = {1, 1, 1, 1, 1, 1, 1};   // Monday first
    UInt32 timeOfDay = 0;                        // seconds since local midnight
    FSSpec document{};
    SInt16 afterRunAction = kAfterRunNothing;
    UInt16 runState = kScheduleIdle;
    UInt32 lastRunTime = 0;                      // seconds since 1904; 0 = never
};

// Decodes the block (which must hold kScheduleRecordSize bytes) into record.
void ReadSchedule(Handle block, ScheduleRecord& record);
// Encodes record into the block, which must hold kScheduleRecordSize bytes. The reserved
// bytes 86-87 are left as they are.
void WriteSchedule(Handle block, const ScheduleRecord& record);
// A new block holding record, or null (with the memory error in gLastError).
Handle NewScheduleBlock(const ScheduleRecord& record);
