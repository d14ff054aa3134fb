/*
 * Removes files or sets them aside for the run. DeleteOldFile deletes or trashes a file.
 * MoveToTrash and MoveFileToDateStampedFolder both end in MoveFileToFolder, a catalog move within
 * one volume that unlocks the file and first renames aside any item already using its name in the
 * target. gLastError holds the last Trash lookup or move result.
 */
#include "delete/FileMoves.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "fsutils/FolderUtils.h"
#include "fsutils/ItemQueries.h"
#include "fsutils/NameUtils.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "run/DebugLabel.h"
#include "run/TRunEnvironment.h"
#include "run/TRunRecords.h"
#include "strings/DateTimeStrings.h"
#include "strings/PascalStrings.h"
#include "strings/SafeName.h"

namespace {

const UInt8 kNoName[] = {0};

OSErr TrashAndLog(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    OSErr err = MoveToTrash(name, volume, directory);
    if (err == noErr)
        RunRecords().LogMovedToTrash(volume, directory, name);
    return err;
}

} // namespace

OSErr DeleteOldFile(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    DebugLabel("DeleteOldFile");
    // When the environment prefers the Trash, the Trash is tried first, and a failed move there
    // falls back to deleting.
    if (RunEnvironment().MoveReplacedToTrash() && TrashAndLog(name, volume, directory) == noErr)
        return noErr;
    OSErr err = HDelete(volume, directory, name);
    if (err == noErr) {
        RunRecords().LogDeleted(volume, directory, name);
        return noErr;
    }
    // A busy file is not moved to the Trash either; other delete failures try the Trash last.
    if (err == fBsyErr)
        return err;
    return TrashAndLog(name, volume, directory);
}

OSErr MoveToTrash(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    SInt16 trashVolume = 0;
    SInt32 trash = 0;
    gLastError = FindFolder(volume, kTrashFolderType, kDontCreateFolder, &trashVolume, &trash);
    if (gLastError != noErr) {
        // The creating call's result is ignored; the second lookup decides.
        FindFolder(volume, kTrashFolderType, kCreateFolder, &trashVolume, &trash);
        gLastError = FindFolder(volume, kTrashFolderType, kDontCreateFolder, &trashVolume, &trash);
        if (gLastError != noErr)
            return gLastError;
    }
    // A catalog move cannot leave the volume, so a Trash on another volume gives diffVolErr.
    if (trashVolume != volume)
        return diffVolErr;
    return MoveFileToFolder(name, volume, directory, trash);
}

OSErr MoveFileToFolder(ConstStr255Param name, SInt16 volume, SInt32 fromDirectory, SInt32 toDirectory)
{
    DebugLabel("MoveFileToFolder");
    FSSpec target {};
    OSErr err = FSMakeFSSpec(volume, toDirectory, kNoName, &target);
    if (err != noErr)
        return err;
    // A locked file is unlocked before the move; an unlock failure is reported, but the move is
    // still tried.
    if (IsFileLocked(name, volume, fromDirectory))
        CheckError(HRstFLock(volume, fromDirectory, name));
    if (FileExists(name, volume, toDirectory) || FolderExists(name, volume, toDirectory))
        RenameAside(name, volume, toDirectory);
    FSSpec file {};
    err = FSMakeFSSpec(volume, fromDirectory, name, &file);
    if (err != noErr)
        return err;
    gLastError = FSpCatMove(&file, &target);
    DebugLabel("Exiting MoveFileToFolder");
    return gLastError;
}

void MoveFileToDateStampedFolder(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    DebugLabel("MoveFileToDateStampedFolder");
    Str255 folderName;
    CurrentDateString(folderName, 0);
    MakeSafeName(folderName);
    // archive goes in as the parent folder and is used afterwards as the new folder's ID.
    SInt32 archive = directory;
    if (CheckResult(CreateFolder(volume, &archive, folderName)) == noErr)
        CheckError(MoveFileToFolder(name, volume, directory, archive));
    DebugLabel("Exiting MoveFileToDateStampedFolder");
}

void RenameAside(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    Str255 aside;
    CopyString(name, aside);
    // MakeUniqueName changes aside to a name not yet used in the folder.
    MakeUniqueName(aside, volume, directory);
    CheckError(HRename(volume, directory, name, aside));
}
