// What the error hooks of a backup run need to know about the run, supplied by the backup engine
// (which owns the run state) for as long as a run lasts. The hooks only read it, except StopRun,
// which asks the run to stop.
#pragma once

#include "platform/FilesTypes.h"

class TRunErrorContext {
public:
    virtual ~TRunErrorContext() = default;

    // The run may go on (backupRunning).
    virtual Boolean BackupRunning() = 0;
    // Clears backupRunning: the run stops at its next check.
    virtual void ClearBackupRunning() = 0;
    // The run is in its pass that deletes obsolete items.
    virtual Boolean InDeletePass() = 0;
    // The name of the item being handled.
    virtual void CurrentItemName(StringPtr name) = 0;
    // Full paths of the run's current source and destination folders.
    virtual void CurrentSourceFolderPath(StringPtr path) = 0;
    virtual void CurrentDestinationFolderPath(StringPtr path) = 0;
};

// The context of the run in progress, or null outside runs.
extern TRunErrorContext* gRunErrorContext;
