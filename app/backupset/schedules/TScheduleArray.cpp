/*
 * Keeps the schedules as handles in the array's elements and moves them to and from schedule
 * resources in the current resource file. Saving removes every existing schedule resource, then
 * adds one copy per schedule with ids 1 to Count in list order. Loading reads ids 1 up to the
 * resource count and detaches each handle so the array owns it. Errors go to gLastError, and a
 * failed save stops part way.
 */
#include "schedules/TScheduleArray.h"

#include "errors/LastError.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "schedules/ScheduleRecord.h"

#include <cstring>

void TScheduleArray::AddSchedule(Handle schedule)
{
    Add(AsElement(schedule));
}

Handle TScheduleArray::GetSchedule(UInt32 index) const
{
    return ElementAs<Handle>(Get(index));
}

void TScheduleArray::SaveSchedules()
{
    // Remove first, counting down: removing shifts the indexes of the ones after.
    for (SInt16 i = Count1Resources(kScheduleResourceType); i >= 1; --i) {
        // i is the resource's index, not its id.
        Handle old = Get1IndResource(kScheduleResourceType, i);
        if (!old)
            continue;
        RemoveResource(old);
        // RemoveResource leaves the handle in memory, so it is disposed here.
        DisposeHandle(old);
    }
    const unsigned char noName[1] = {0};
    for (UInt32 i = 0; i < Count(); ++i) {
        // A copy is added, so the block in the array never becomes a resource handle.
        Handle copy = GetSchedule(i);
        gLastError = HandToHand(&copy);
        if (gLastError != noErr)
            return;
        // Ids follow the list order: schedule 0 becomes id 1.
        AddResource(copy, kScheduleResourceType, SInt16(i + 1), noName);
        gLastError = ResError();
        if (gLastError != noErr) {
            // A copy that failed to become a resource still belongs to this code, so it is
            // disposed here.
            DisposeHandle(copy);
            return;
        }
    }
}

void TScheduleArray::LoadSchedules()
{
    SInt16 count = Count1Resources(kScheduleResourceType);
    // Ids are looked up from 1 to the number of schedule resources, as SaveSchedules numbers them;
    // an id that is missing is skipped.
    for (SInt16 id = 1; id <= count; ++id) {
        Handle schedule = Get1Resource(kScheduleResourceType, id);
        if (!schedule)
            continue;
        // Detached so that the array owns the handle and closing the resource file does not free
        // it.
        DetachResource(schedule);
        Size stored = GetHandleSize(schedule);
        // Every block is made exactly 92 bytes: a stored 88 gains 4 zeroed bytes at 88-91, and a
        // longer one is cut.
        SetHandleSize(schedule, kScheduleRecordSize);
        if (MemError() != noErr) {
            gLastError = MemError();
            DisposeHandle(schedule);
            continue;
        }
        if (stored < kScheduleRecordSize)
            std::memset(*schedule + stored, 0, size_t(kScheduleRecordSize - stored));
        ScheduleRecord record;
        ReadSchedule(schedule, record);
        // The run state and the last-run time start again at idle and never.
        record.runState = kScheduleIdle;
        record.lastRunTime = 0;
        // Only actions from -1 to 5 are kept; any other value becomes nothing.
        if (record.afterRunAction < kAfterRunNothing || record.afterRunAction > kAfterRunShutDown)
            record.afterRunAction = kAfterRunNothing;
        WriteSchedule(schedule, record);
        AddSchedule(schedule);
    }
}
