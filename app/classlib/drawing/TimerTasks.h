// One-shot timer tasks of the Time Manager, made and released in one call each.
#pragma once

#include "platform/Timer.h"

// Allocates a task record pointing to the procedure (other fields zero), installs it and primes
// it to fire once after the milliseconds. Null (reported through CheckError) without memory.
TMTaskPtr InstallTimerTask(TimerUPP procedure, SInt32 milliseconds);
// Removes the task and frees its record; a null task is ignored.
void RemoveTimerTask(TMTaskPtr task);
