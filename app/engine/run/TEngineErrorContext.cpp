/*
 * Answers the error hooks from gRunState, turning the walk's current volume and directory numbers
 * into path text.
 */
#include "platform/Errors.h"
#include "run/TEngineErrorContext.h"

#include "fsutils/PathText.h"
#include "run/RunState.h"
#include "strings/PascalStrings.h"

Boolean TEngineErrorContext::BackupRunning()
{
    return gRunState.backupRunning;
}

void TEngineErrorContext::ClearBackupRunning()
{
    gRunState.backupRunning = false;
}

Boolean TEngineErrorContext::InDeletePass()
{
    return gRunState.deletePass;
}

void TEngineErrorContext::CurrentItemName(StringPtr name)
{
    CopyString(gRunState.currentName, name);
}

void TEngineErrorContext::CurrentSourceFolderPath(StringPtr path)
{
    // When the path cannot be built it is emptied rather than left partly written.
    if (FolderPathText(path, nullptr, gRunState.sourceVolume, gRunState.sourceDir) != noErr)
        path[0] = 0;
}

void TEngineErrorContext::CurrentDestinationFolderPath(StringPtr path)
{
    path[0] = 0;
    // Volume 0, or a directory of kNoCounterpartDir or less (which includes kDoNotWalkDir), means
    // there is no counterpart folder, so the path stays empty.
    if (gRunState.destVolume != 0 && gRunState.destDir > kNoCounterpartDir)
        FolderPathText(path, nullptr, gRunState.destVolume, gRunState.destDir);
}
