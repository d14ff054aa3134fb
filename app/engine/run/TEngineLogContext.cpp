/*
 * Answers the activity log and the update report from the run set and gRunState: the set's name,
 * its source and destination aliases as path text, item paths, the last backup date and the walk's
 * relative folder path.
 */
#include "run/TEngineLogContext.h"

#include "fsutils/AliasUtils.h"
#include "fsutils/PathText.h"
#include "platform/Errors.h"
#include "run/RunSet.h"
#include "run/RunState.h"
#include "scan/TFolderPairArray.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/PascalStrings.h"

void TEngineLogContext::RunDocumentName(StringPtr name)
{
    CopyString(RunSet().fileSpec.name, name);
}

void TEngineLogContext::SourceDisplayPath(StringPtr path)
{
    AliasPathText(RunSet().sourceAlias, path, true);
}

void TEngineLogContext::DestinationDisplayPath(StringPtr path)
{
    AliasPathText(RunSet().destinationAlias, path, true);
}

void TEngineLogContext::ItemPath(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, StringPtr path)
{
    // When the folder path cannot be built, the bare item name is used as the path instead.
    if (FolderPathText(path, name, vRefNum, dirID) != noErr)
        CopyString(name, path);
}

Boolean TEngineLogContext::InDeletePass()
{
    return gRunState.deletePass;
}

UInt32 TEngineLogContext::LastBackupDate()
{
    return RunSet().lastBackupDate;
}

void TEngineLogContext::RelativeFolderPath(StringPtr path)
{
    path[0] = 0;
    // With no folder-pair list the path stays empty instead of being built.
    if (gRunState.folderPairs)
        gRunState.folderPairs->BuildRelativePath(path);
}

UInt32 TEngineLogContext::FilesToCopy()
{
    return gRunState.filesToCopy;
}
