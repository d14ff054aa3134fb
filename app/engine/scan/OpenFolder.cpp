/*
 * Finds or creates the destination folder that matches the folder the walk is entering, and
 * rewrites the caller's volume, directory and name in place to point at it. OpenFolder first
 * checks what stands at the name: a file, a folder or an alias file. It follows an alias when the
 * settings allow, then branches on two run flags. In the first walk of a copy pass, a newly made
 * folder is recorded in folderItems. In the deletion pass, a missing folder gets the
 * no-counterpart marker instead of being created.
 */
#include "scan/OpenFolder.h"

#include "copy/FolderAttributes.h"
#include "errors/CheckError.h"
#include "errors/RunErrorHooks.h"
#include "fsutils/FolderUtils.h"
#include "fsutils/ItemQueries.h"
#include "platform/Aliases.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "run/DebugLabel.h"
#include "run/RunSet.h"
#include "run/RunState.h"
#include "run/RunStrings.h"
#include "run/TRunRecords.h"
#include "run/YieldToEvents.h"
#include "scan/TFSSpecDataArray.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/PascalStrings.h"

namespace {

// The (0, kNoCounterpartDir) pair is the marker that OpenFolder and MakeFolder test for, so every
// folder below this one is skipped as well.
void NoCounterpart(SInt16* volume, SInt32* directory)
{
    *volume = 0;
    *directory = kNoCounterpartDir;
}

// Creates or finds the folder; a folder that cannot be made (a file of that name is in the
// way, a read-only volume) is not walked, so that nothing lands in its parent instead.
OSErr MakeFolder(SInt16 volume, SInt32* directory, StringPtr name)
{
    // The directory is left as the no-counterpart marker, so the children of this folder see the
    // same marker.
    if (volume == 0 && *directory == kNoCounterpartDir)
        return dirNFErr;  // the parent has no counterpart: neither has the folder
    OSErr err = CreateFolder(volume, directory, name);
    // A failed create sets the do-not-walk marker, so the caller never walks the parent's id by
    // mistake.
    if (err != noErr)
        *directory = kDoNotWalkDir;
    return err;
}

// Follows an alias file that stands where the folder should be. False when the walk must not
// go on below it (the values have been set).
Boolean FollowDestinationAlias(SInt16* volume, SInt32* directory, StringPtr name, Boolean* isRoot)
{
    UInt16 handling = RunSet().aliasHandling;
    // With kAliasesFollowedAtTop, only an alias directly inside the destination root is followed;
    // any deeper alias stops the walk.
    if (!(handling == kAliasesAlwaysFollowed
            || (handling == kAliasesFollowedAtTop && *directory == gRunState.destRootDir))) {
        name[0] = 0;
        *volume = 0;
        *directory = kDoNotWalkDir;
        return false;
    }
    FSSpec spec {};
    CheckError(FSMakeFSSpec(*volume, *directory, name, &spec));
    Boolean isFolder = false;
    Boolean wasAliased = false;
    // The true argument resolves chains of aliases. A target that cannot be resolved, or that is a
    // file, leaves no counterpart rather than a blocked walk.
    OSErr err = CheckResult(ResolveAliasFile(&spec, true, &isFolder, &wasAliased));
    DiscardEvents(20);
    if (err != noErr || !isFolder) {
        name[0] = 0;
        NoCounterpart(volume, directory);
        return false;
    }
    // The spec names the target by its parent and name, so the later MakeFolder call finds the
    // target folder and returns its id.
    CopyString(spec.name, name);
    *volume = spec.vRefNum;
    *directory = spec.parID;
    // The target is a volume root, which has no parent folder, so the root's own id is used and
    // isRoot stops MakeFolder from running on it.
    if (*directory == fsRtParID) {
        *directory = fsRtDirID;
        *isRoot = true;
    }
    return true;
}

Boolean CollectingFolder(SInt16* volume, SInt32* directory, StringPtr name, Boolean folderThere, Boolean isRoot)
{
    if (folderThere) {
        // An existing folder is only found, and the function returns false because nothing new was
        // made.
        if (!isRoot)
            MakeFolder(*volume, directory, name);
        return false;
    }
    // In the deletion pass, a missing folder is not created; PopFolders later treats it as having
    // no counterpart.
    if (gRunState.deletePass) {
        NoCounterpart(volume, directory);
        return false;
    }
    // MakeFolder replaces *directory with the new folder's id, so the parent is saved first to
    // build the spec of what was made.
    SInt32 parent = *directory;
    if (CheckResult(MakeFolder(*volume, directory, name)) != noErr)
        return false;
    FSSpec made {};
    FSMakeFSSpec(*volume, parent, name, &made);
    // The record is added at depth 0.
    gRunState.folderItems->Add(made, 0);
    return true;
}

} // namespace

Boolean OpenFolder(SInt16* volume, SInt32* directory, StringPtr name)
{
    DebugLabel("OpenFolder");
    Boolean collecting = gRunState.collecting;
    // When the parent has no counterpart, there is nothing to find or create below it.
    if (collecting && *volume == 0 && *directory == kNoCounterpartDir)
        return false;
    if (collecting)
        UpdateRunProgress();
    Boolean fileThere = FileExists(name, *volume, *directory);
    Boolean folderThere = FolderExists(name, *volume, *directory);
    Boolean aliasThere = fileThere && IsAliasFile(name, *volume, *directory);
    // A plain file where a folder belongs is only reported here; MakeFolder's failure then blocks
    // the walk into it.
    if (collecting && fileThere && !aliasThere) {
        gRunState.warningsRaised = true;
        RunRecords().ReportFileInTheWay();
    }
    Boolean isRoot = false;
    if (aliasThere) {
        if (!FollowDestinationAlias(volume, directory, name, &isRoot))
            return false;
        // A followed alias counts as an existing folder, so no new folder is created beside it.
        folderThere = true;
    }

    // While finding or creating the folder, failures go to IgnoreError, and ReportRunError is put
    // back before returning.
    SetErrorReportHook(IgnoreError);
    Boolean created = false;
    if (collecting) {
        created = CollectingFolder(volume, directory, name, folderThere, isRoot);
    } else {
        // Outside the first walk, the same rules apply except that nothing is recorded.
        if (gRunState.deletePass && !folderThere)
            NoCounterpart(volume, directory);
        else if (!isRoot)
            MakeFolder(*volume, directory, name);
        // Folder attributes are copied only in a copy pass, after the counterpart has been found
        // or made.
        if (!gRunState.deletePass)
            CopyFolderAttributes();
    }
    SetErrorReportHook(ReportRunError);
    return created;
}
