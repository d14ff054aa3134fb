// The Time Manager: timer tasks whose routine runs once the time they were primed with has
// passed. Tasks run from the event loop (a Qt timer each), so they fire while WaitNextEvent,
// a modal loop or any other turn of the event loop runs, on the main thread.
#pragma once

#include "platform/Types.h"

struct TMTask;
using TMTaskPtr = TMTask*;
using TimerProcPtr = void (*)(TMTaskPtr task);
using TimerUPP = TimerProcPtr;
using QElemPtr = void*;

struct TMTask {
    QElemPtr qLink;
    SInt16 qType;        // kTMTaskActive is set while the task waits to fire
    TimerUPP tmAddr;
    SInt32 tmCount;      // after RmvTime: the milliseconds that were left, 0 when it fired
    SInt32 tmWakeUp;
    SInt32 tmReserved;
};

enum : SInt16 { kTMTaskActive = SInt16(0x8000) };

TimerUPP NewTimerUPP(TimerProcPtr proc);
void DisposeTimerUPP(TimerUPP upp);

// Installs the task (not yet primed). Installing an installed task does nothing.
void InsTime(QElemPtr tmTaskPtr);
void InsXTime(QElemPtr tmTaskPtr);
// Fires the task once after `count` milliseconds (a negative count: -count microseconds,
// rounded up to whole milliseconds). Priming a waiting task starts it again. A task that was
// not installed is left alone.
void PrimeTime(QElemPtr tmTaskPtr, SInt32 count);
// Removes the task; it does not fire afterwards. Safe from inside the task's own routine.
void RmvTime(QElemPtr tmTaskPtr);

namespace platform {

// How many tasks are installed (for tests).
size_t InstalledTimerTaskCount();

} // namespace platform
