// What the run's error hooks learn about the run in progress: the engine's answers from the run
// state, installed by DoBackup for as long as the run lasts.
#pragma once

#include "errors/TRunErrorContext.h"

class TEngineErrorContext : public TRunErrorContext {
public:
    Boolean BackupRunning() override;
    void ClearBackupRunning() override;
    Boolean InDeletePass() override;
    void CurrentItemName(StringPtr name) override;
    void CurrentSourceFolderPath(StringPtr path) override;
    void CurrentDestinationFolderPath(StringPtr path) override;
};
