/*
 * Wraps the Time Manager's install, prime and remove calls around a zeroed task record allocated
 * in the heap.
 */
#include "drawing/TimerTasks.h"

#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/Memory.h"

TMTaskPtr InstallTimerTask(TimerUPP procedure, SInt32 milliseconds)
{
    auto task = reinterpret_cast<TMTaskPtr>(NewPtrClear(sizeof(TMTask)));
    if (CheckResult(MemError()) != noErr || !task)
        return nullptr;
    task->tmAddr = procedure;
    InsTime(task);
    PrimeTime(task, milliseconds);
    return task;
}

void RemoveTimerTask(TMTaskPtr task)
{
    if (!task)
        return;
    // The task leaves the Time Manager's queue before its record is freed.
    RmvTime(task);
    DisposePtr(reinterpret_cast<Ptr>(task));
}
