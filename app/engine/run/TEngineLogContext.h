// What the activity log and the update report learn about the run in progress: the set's name
// and folders, item paths and the walk's relative folder path. DoBackup installs it for the
// length of the run.
#pragma once

#include "errors/TRunLogContext.h"

class TEngineLogContext : public TRunLogContext {
public:
    void RunDocumentName(StringPtr name) override;
    void SourceDisplayPath(StringPtr path) override;
    void DestinationDisplayPath(StringPtr path) override;
    void ItemPath(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, StringPtr path) override;
    Boolean InDeletePass() override;
    UInt32 LastBackupDate() override;
    void RelativeFolderPath(StringPtr path) override;
    UInt32 FilesToCopy() override;
};
