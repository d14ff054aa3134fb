/*
 * Folder catalog information and comments are applied after the copy pass rather than during the
 * walk. CopyFolderAttributes records the current folder pair from gRunState on deferredFolders.
 * DeferCopyFolderAttributes later pops the pairs, last first, and applies each one through
 * DoRealCopyFolderAttributes. File and folder comments share one routine that copies a desktop
 * database comment from source to destination.
 */
#include "copy/FolderAttributes.h"

#include "errors/CheckError.h"
#include "fsutils/CatalogUtils.h"
#include "fsutils/FolderUtils.h"
#include "fsutils/VolumeUtils.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "run/DebugLabel.h"
#include "run/RunSet.h"
#include "run/RunState.h"
#include "run/RunStrings.h"
#include "run/RunWindow.h"
#include "run/TRunWindow.h"
#include "run/YieldToEvents.h"
#include "scan/TFolderPairArray.h"
#include "settings/TMirrorlaneFile.h"

namespace {

const UInt8 kNoName[] = {0};

// Returns quietly when comments are off, a volume has no desktop database, a database reference
// cannot be had, or the source has no comment. Only the SetComment result is checked, and the
// destination database is flushed after each write.
void CopyComment(SInt16 sourceVolume, SInt32 sourceParent, ConstStr255Param sourceName, SInt16 destVolume,
    SInt32 destParent, ConstStr255Param destName)
{
    if (!RunSet().copyComments || !VolumeHasDesktopDB(sourceVolume) || !VolumeHasDesktopDB(destVolume))
        return;
    SInt16 sourceDB = GetDesktopDBRef(sourceVolume);
    if (sourceDB == 0)
        return;
    Str255 comment;
    if (!GetComment(sourceDB, sourceParent, sourceName, comment))
        return;
    SInt16 destDB = GetDesktopDBRef(destVolume);
    if (destDB == 0)
        return;
    CheckError(SetComment(destDB, destParent, destName, comment));
    FlushDesktopDB(destDB);
}

// An ioFDirIndex of -1 asks for the folder given by ioDrDirID itself, and its name is written into
// name; name is emptied first, so the caller never reads an uninitialized string.
void FolderName(SInt16 volume, SInt32 folder, StringPtr name)
{
    CInfoPBRec record {};
    name[0] = 0;
    record.dirInfo.ioNamePtr = name;
    record.dirInfo.ioVRefNum = volume;
    record.dirInfo.ioFDirIndex = -1;
    record.dirInfo.ioDrDirID = folder;
    CheckError(PBGetCatInfoSync(&record));
}

} // namespace

void CopyFolderAttributes()
{
    DebugLabel("CopyFolderAttributes");
    RunState& s = gRunState;
    // The pair is dropped without notice when it cannot be made or no list exists.
    FolderPairHandle pair = NewFolderPair(kNoName, s.sourceVolume, s.sourceDir, s.destVolume, s.destDir, true);
    if (pair && s.deferredFolders)
        s.deferredFolders->PushPair(pair);
}

void DeferCopyFolderAttributes()
{
    DebugLabel("DeferCopyFolderAttributes");
    RunState& s = gRunState;
    if (TRunWindow* window = GetRunWindow())
        window->ResetProgressClock();
    SetRunStatusLine2(kStatusFolderAttributesItem);
    s.itemsTotal = s.deferredFolders ? SInt32(s.deferredFolders->Count()) : 0;
    s.itemsDone = 0;
    // Stops as soon as the run stops; the pairs not reached stay on the list.
    while (s.deferredFolders && s.deferredFolders->Count() > 0 && s.backupRunning) {
        ++s.itemsDone;
        // The record is copied out before DeleteLast, so its values survive the removal.
        FolderPairRecord pair = **s.deferredFolders->TopPair();
        s.deferredFolders->DeleteLast();
        DoRealCopyFolderAttributes(pair.sourceVolume, pair.sourceDir, pair.destVolume, pair.destDir);
        UpdateRunProgress();
        YieldToEvents();
    }
}

void DoRealCopyFolderAttributes(SInt16 sourceVolume, SInt32 sourceDirectory, SInt16 destVolume, SInt32 destDirectory)
{
    DebugLabel("DoRealCopyFolderAttributes");
    Str255 sourceName;
    Str255 destName;
    FolderName(sourceVolume, sourceDirectory, sourceName);
    SetRunStatusLine1(sourceName);
    FolderName(destVolume, destDirectory, destName);
    FSSpec source {};
    FSSpec destination {};
    // An empty name makes each spec the folder itself, so the catalog information goes from folder
    // to folder.
    if (CheckResult(FSMakeFSSpec(sourceVolume, sourceDirectory, kNoName, &source)) != noErr
        || CheckResult(FSMakeFSSpec(destVolume, destDirectory, kNoName, &destination)) != noErr)
        return;
    CopyCatalogInfo(source, destination);
    // Comments are keyed by parent folder and name, hence the parent IDs and the names read above.
    CopyFolderComment(sourceVolume, ParentDirID(sourceVolume, sourceDirectory), sourceName, destVolume,
        ParentDirID(destVolume, destDirectory), destName);
}

void CopyFileComment(SInt16 sourceVolume, SInt32 sourceParent, ConstStr255Param sourceName, SInt16 destVolume,
    SInt32 destParent, ConstStr255Param destName)
{
    DebugLabel("CopyFileComment");
    CopyComment(sourceVolume, sourceParent, sourceName, destVolume, destParent, destName);
}

void CopyFolderComment(SInt16 sourceVolume, SInt32 sourceParent, ConstStr255Param sourceName, SInt16 destVolume,
    SInt32 destParent, ConstStr255Param destName)
{
    DebugLabel("CopyFolderComment");
    CopyComment(sourceVolume, sourceParent, sourceName, destVolume, destParent, destName);
}
