/*
 * Converts between a stored schedule block and a decoded ScheduleRecord, field by field at fixed
 * offsets with big-endian reads and writes, and makes new blocks from records. Both directions cut
 * the document name to 63 characters so that the 64-byte name slot is never overrun.
 */
#include "schedules/ScheduleRecord.h"

#include "errors/LastError.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"

#include <cstring>

namespace {

UInt8* Bytes(Handle block)
{
    // Dereferences the handle now; the callers here use the pointer at once, with no allocation in
    // between.
    return reinterpret_cast<UInt8*>(*block);
}

} // namespace

void ReadSchedule(Handle block, ScheduleRecord& record)
{
    const UInt8* p = Bytes(block);
    record.isActive = p[kScheduleIsActiveOffset];
    // The weekday flags are copied as raw bytes, Monday first, as they are stored.
    std::memcpy(record.weekdays, p + kScheduleWeekdaysOffset, 7);
    record.timeOfDay = platform::GetBig32(p + kScheduleTimeOfDayOffset);
    record.document.vRefNum = SInt16(platform::GetBig16(p + kScheduleDocumentOffset));
    // The name comes after the volume (2 bytes) and the parent id (4), at byte 18.
    record.document.parID = SInt32(platform::GetBig32(p + kScheduleDocumentOffset + 2));
    // The stored name is a length byte and at most 63 characters; a longer length is cut.
    const UInt8* name = p + kScheduleDocumentOffset + 6;
    UInt8 length = name[0] > 63 ? 63 : name[0];
    record.document.name[0] = length;
    std::memcpy(record.document.name + 1, name + 1, length);
    record.afterRunAction = SInt16(platform::GetBig16(p + kScheduleAfterRunActionOffset));
    record.runState = platform::GetBig16(p + kScheduleRunStateOffset);
    record.lastRunTime = platform::GetBig32(p + kScheduleLastRunTimeOffset);
}

void WriteSchedule(Handle block, const ScheduleRecord& record)
{
    UInt8* p = Bytes(block);
    p[kScheduleIsActiveOffset] = record.isActive;
    std::memcpy(p + kScheduleWeekdaysOffset, record.weekdays, 7);
    platform::PutBig32(p + kScheduleTimeOfDayOffset, record.timeOfDay);
    platform::PutBig16(p + kScheduleDocumentOffset, UInt16(record.document.vRefNum));
    platform::PutBig32(p + kScheduleDocumentOffset + 2, UInt32(record.document.parID));
    UInt8* name = p + kScheduleDocumentOffset + 6;
    // Zeroed first, so the bytes after a short name are 0 and not the tail of an earlier, longer
    // name.
    std::memset(name, 0, 64);
    // A 70-character name is stored as its first 63 characters.
    UInt8 length = record.document.name[0] > 63 ? 63 : record.document.name[0];
    name[0] = length;
    std::memcpy(name + 1, record.document.name + 1, length);
    platform::PutBig16(p + kScheduleAfterRunActionOffset, UInt16(record.afterRunAction));
    platform::PutBig16(p + kScheduleRunStateOffset, record.runState);
    platform::PutBig32(p + kScheduleLastRunTimeOffset, record.lastRunTime);
}

Handle NewScheduleBlock(const ScheduleRecord& record)
{
    // The block is cleared, so the reserved bytes 86-87 start at zero.
    Handle block = NewHandleClear(kScheduleRecordSize);
    // Set in every case, to noErr when the allocation worked.
    gLastError = MemError();
    if (block)
        WriteSchedule(block, record);
    return block;
}
