// What the periodic schedule check needs of the application around it: the clock, the state of
// the backup run, running a set as if its Start button were pressed, and the after-run actions.
// The application supplies the real one; tests supply their own clock and runs.
#pragma once

#include "platform/FilesTypes.h"
#include "platform/Types.h"

#include <functional>

class TScheduleHost {
public:
    virtual ~TScheduleHost() = default;

    // Seconds since 1904-01-01, local time.
    virtual UInt32 Now() = 0;
    // A backup run is in progress (manual or scheduled).
    virtual bool BackupRunning() = 0;
    // The engine is turning the event loop from inside a run (or a back-up-all sequence).
    virtual bool InNestedEventLoop() = 0;
    // The last run ended without a failure or a stop.
    virtual bool RunOK() = 0;

    // Runs the set in document: finds its open window or opens it, brings it forward, calls
    // started just before pressing Start, runs the set to its end and handles the dialogs that
    // follow it. False when the document could not be read (no run took place).
    virtual bool RunScheduledSet(const FSSpec& document, const std::function<void()>& started) = 0;
    // Performs an after-run action (bring the file manager forward, quit, log out, sleep, shut
    // down), with its activity-log entry first where it has one.
    virtual void PerformAfterRunAction(SInt16 action) = 0;
};
