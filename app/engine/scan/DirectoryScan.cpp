/*
 * Walks a source folder tree depth-first, copying each file into the current destination folder
 * and walking each copied folder inside its counterpart. ScanDirectory reads one folder by index
 * through the single gScanRecord, whose name buffer is currentName. FolderEntry and resolved
 * folder aliases recurse into ScanDirectory. Each descent saves the location with PushFolders and
 * restores it with PopFolders, which in the delete pass also deletes or lists folders that had no
 * counterpart. SetUpDirectoryScan must run before the first walk.
 */
#include "scan/DirectoryScan.h"

#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "fsutils/ItemQueries.h"
#include "fsutils/NameUtils.h"
#include "fsutils/PackageTest.h"
#include "platform/Aliases.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "rules/CopyFileToFile.h"
#include "rules/SelectionRules.h"
#include "run/DebugLabel.h"
#include "run/RunSet.h"
#include "run/RunState.h"
#include "run/YieldToEvents.h"
#include "scan/OpenFolder.h"
#include "scan/TFSSpecDataArray.h"
#include "scan/TFolderPairArray.h"
#include "scan/TScanDirectoryStack.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/PascalStrings.h"

#include <cstring>

namespace {

const UInt8 kNoName[] = {0};

// The one enumeration record of the walk; its name buffer is currentName.
CInfoPBRec gScanRecord {};

// The entry's name overwrites currentName; the caller must set ioVRefNum first, which is why
// ScanDirectory sets it before every read.
OSErr ReadEntry(SInt32 directory, SInt16 index)
{
    gScanRecord.hFileInfo.ioNamePtr = gRunState.currentName;
    gScanRecord.hFileInfo.ioFDirIndex = index;
    gScanRecord.hFileInfo.ioDirID = directory;
    return PBGetCatInfoSync(&gScanRecord);
}

// The same entry read again gives the same bytes: a sensitive comparison is a byte comparison.
Boolean SameName(ConstStr255Param first, ConstStr255Param second)
{
    // Lengths are compared first, so memcmp reads only as many bytes as both names hold; "ab" and
    // "abc" differ without any byte comparison.
    return first[0] == second[0] && std::memcmp(first + 1, second + 1, first[0]) == 0;
}

// After the entry was handled (and events ran), the folder may have changed: find the entry
// again so that the next index names the entry after it.
SInt16 NextIndex(SInt32 directory, SInt16 index)
{
    Str255 saved;
    CopyString(gRunState.currentName, saved);
    // Fast path: when index 3 still names the saved entry, the next index is 4.
    if (ReadEntry(directory, index) == noErr && SameName(gRunState.currentName, saved))
        return SInt16(index + 1);
    // Otherwise the folder is searched again from 1; a name found at position 5 gives 6.
    for (SInt16 i = 1; ReadEntry(directory, i) == noErr; ++i) {
        if (SameName(gRunState.currentName, saved))
            return SInt16(i + 1);
    }
    return index;  // the entry is gone: the one after it moved into its place
}

// Inside a package each further level only deepens packageDepth. Outside one, the folder about to
// be entered (currentName in parent) is tested, and a package starts depth 1.
void EnterPackageLevel(SInt32 parent)
{
    if (gRunState.insidePackage) {
        ++gRunState.packageDepth;
        return;
    }
    FSSpec spec {};
    CheckError(FSMakeFSSpec(gRunState.sourceVolume, parent, gRunState.currentName, &spec));
    if (IsPackage(spec)) {
        gRunState.insidePackage = true;
        gRunState.packageDepth = 1;
    } else {
        gRunState.packageDepth = 0;
    }
}

void LeavePackageLevel()
{
    // Each Enter is paired with one Leave. For a package with one subfolder, Enter gives 1 then 2,
    // and Leave gives 1 then 0, which clears insidePackage.
    if (gRunState.insidePackage && --gRunState.packageDepth <= 0) {
        gRunState.packageDepth = 0;
        gRunState.insidePackage = false;
    }
}

// An existing counterpart whose short name differs is found by the source folder's long name.
void MatchCounterpartByLongName(SInt32 folder)
{
    FSSpec self {};
    FSRef ref;
    HFSUniStr255 longName {};
    if (FSMakeFSSpec(gRunState.sourceVolume, folder, kNoName, &self) != noErr || FSpMakeFSRef(&self, &ref) != noErr)
        return;
    if (FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, &longName, nullptr, nullptr) != noErr)
        return;
    FindByLongName(longName, gRunState.destVolume, gRunState.destDir, gRunState.currentName);
}

// Opens the counterpart of the folder the walk is now in (sourceDir) and walks it.
void OpenAndWalk(Boolean matchLongName)
{
    RunState& s = gRunState;
    if (matchLongName)
        MatchCounterpartByLongName(s.sourceDir);
    if (OpenFolder(&s.destVolume, &s.destDir, s.currentName)) {
        FSSpec source {};
        FSSpec destination {};
        CheckError(FSMakeFSSpec(s.sourceVolume, s.sourceDir, kNoName, &source));
        CheckError(FSMakeFSSpec(s.destVolume, s.destDir, kNoName, &destination));
        CopyLongName(source, destination);
    }
    // A destination of kDoNotWalkDir marks a counterpart that must not be walked, so the source
    // folder is skipped.
    if (s.destDir != kDoNotWalkDir)
        ScanDirectory(s.sourceDir);
}

void PopCurrent()
{
    RunState& s = gRunState;
    PopFolders(s.currentName, &s.sourceVolume, &s.sourceDir, &s.destVolume, &s.destDir);
}

// EnterPackageLevel runs before sourceDir is replaced because it looks up currentName in the
// parent. The location and package depth are always restored, whether or not the folder is copied.
// The test spec keeps only 63 characters of the name, the size of FSSpec's name, and the function
// always returns noErr.
OSErr FolderEntry(SInt32 folder)
{
    RunState& s = gRunState;
    EnterPackageLevel(s.sourceDir);
    PushFolders(s.currentName, s.sourceVolume, s.sourceDir, s.destVolume, s.destDir, true);
    s.sourceDir = folder;
    FSSpec test {};
    test.vRefNum = s.sourceVolume;
    test.parID = folder;
    CopySubString(s.currentName, 1, 63, test.name);
    if (FolderShouldBeCopied(test))
        OpenAndWalk(true);
    PopCurrent();
    LeavePackageLevel();
    return noErr;
}

// Walks the folder an alias resolved to as if it were a subfolder, without a package-level step or
// a long-name match. A lookup by name (ioFDirIndex 0) returns the folder's own ID in ioDrDirID.
// gScanRecord's volume is set back after the pop because the caller's next read uses it.
OSErr AliasToFolder(const FSSpec& target)
{
    RunState& s = gRunState;
    PushFolders(s.currentName, s.sourceVolume, s.sourceDir, s.destVolume, s.destDir, true);
    CopyString(target.name, s.currentName);
    s.sourceVolume = target.vRefNum;
    CInfoPBRec lookup {};
    lookup.dirInfo.ioNamePtr = s.currentName;
    lookup.dirInfo.ioVRefNum = target.vRefNum;
    lookup.dirInfo.ioFDirIndex = 0;
    lookup.dirInfo.ioDrDirID = target.parID;
    if (CheckResult(PBGetCatInfoSync(&lookup)) == noErr) {
        s.sourceDir = lookup.dirInfo.ioDrDirID;
        FSSpec test = target;
        test.parID = s.sourceDir;
        gScanRecord.hFileInfo.ioVRefNum = s.sourceVolume;
        if (FolderShouldBeCopied(test))
            OpenAndWalk(false);
    }
    PopCurrent();
    gScanRecord.hFileInfo.ioVRefNum = s.sourceVolume;
    return noErr;
}

OSErr AliasToFile(const FSSpec& target)
{
    RunState& s = gRunState;
    PushFolders(s.currentName, s.sourceVolume, s.sourceDir, s.destVolume, s.destDir, false);
    CopyString(target.name, s.currentName);
    s.sourceVolume = target.vRefNum;
    s.sourceDir = target.parID == fsRtParID ? fsRtDirID : target.parID;
    OSErr result = CopyFileToFile(s.currentName, s.sourceDir, s.destDir);
    PopCurrent();
    return result;
}

// Plain files and every file inside a package are copied directly, and that path always returns
// noErr. An alias is resolved only when aliasHandling is always-followed, or followed-at-top while
// the walk is in sourceRootDir. A failed resolution skips the entry with noErr. A copy error from
// an aliased file is returned and ends the folder's loop.
OSErr FileEntry()
{
    RunState& s = gRunState;
    if (!IsAliasFile(s.currentName, s.sourceVolume, s.sourceDir) || s.insidePackage) {
        CopyFileToFile(s.currentName, s.sourceDir, s.destDir);
        return noErr;
    }
    UInt16 handling = RunSet().aliasHandling;
    Boolean follow = handling == kAliasesAlwaysFollowed
        || (handling == kAliasesFollowedAtTop && s.sourceDir == s.sourceRootDir);
    if (!follow) {
        CopyFileToFile(s.currentName, s.sourceDir, s.destDir);
        return noErr;
    }
    FSSpec target {};
    CheckError(FSMakeFSSpec(s.sourceVolume, s.sourceDir, s.currentName, &target));
    Boolean isFolder = false;
    Boolean wasAliased = false;
    if (CheckResult(ResolveAliasFile(&target, true, &isFolder, &wasAliased)) != noErr)
        return noErr;
    // Resolving can mount the target's volume, so twenty rounds of discarded events let it settle
    // first.
    DiscardEvents(20);
    return isFolder ? AliasToFolder(target) : AliasToFile(target);
}

} // namespace

// Zeroes gScanRecord, points its name buffer at currentName, starts both directories at their
// roots and allocates a fresh scan stack, passing MemError to CheckError.
void SetUpDirectoryScan(SInt16 sourceVolume)
{
    DebugLabel("SetUpDirectoryScan");
    std::memset(&gScanRecord, 0, sizeof gScanRecord);
    gScanRecord.hFileInfo.ioVRefNum = sourceVolume;
    gScanRecord.hFileInfo.ioCompletion = nullptr;
    gScanRecord.hFileInfo.ioNamePtr = gRunState.currentName;
    gRunState.sourceDir = gRunState.sourceRootDir;
    gRunState.destDir = gRunState.destRootDir;
    gRunState.scanStack = new TScanDirectoryStack;
    CheckError(MemError());
    if (gRunState.scanStack)
        gRunState.scanStack->Init();
}

// The loop ends at fnfErr (the end of the folder, not reported), at any other read error
// (reported), when an entry returns an error, or once Stop has cleared backupRunning.
void ScanDirectory(SInt32 directory)
{
    DebugLabel("ScanDirectory");
    RunState& s = gRunState;
    s.scanStack->PushLong(directory);
    if (s.folderLoopFound)
        return;
    SInt16 index = 1;
    OSErr result = noErr;
    do {
        KeepCursorBusy(180);
        gScanRecord.hFileInfo.ioVRefNum = s.sourceVolume;
        OSErr err = ReadEntry(directory, index);
        if (err != noErr) {
            if (err != fnfErr)
                CheckError(err);  // a folder that cannot be listed; the end of a folder is no error
            break;
        }
        Boolean isFolder = (gScanRecord.hFileInfo.ioFlAttrib & kioFlAttribDirMask) != 0;
        result = isFolder ? FolderEntry(gScanRecord.dirInfo.ioDrDirID) : FileEntry();
        YieldToEvents();
        // Nested walks and alias handling use the same record, so its volume is set again before
        // NextIndex reads.
        gScanRecord.hFileInfo.ioVRefNum = s.sourceVolume;
        index = NextIndex(directory, index);
        if (!s.backupRunning)
            result = userCanceledErr;
    } while (result == noErr);
    s.scanStack->PopLong();
    DebugLabel("Exit ScanDirectory");
}

void PushFolders(ConstStr255Param name, SInt16 sourceVolume, SInt32 sourceDirectory, SInt16 destVolume,
    SInt32 destDirectory, Boolean isFolderLevel)
{
    DebugLabel("PushFolders");
    FolderPairHandle pair = NewFolderPair(name, sourceVolume, sourceDirectory, destVolume, destDirectory, isFolderLevel);
    if (pair)
        gRunState.folderPairs->PushPair(pair);
}

// In the delete pass, a level left without a counterpart marks the popped folder (the popped name
// in the popped source directory) as obsolete. If the lists overflowed and collecting is off, that
// folder is deleted at once with HDelete; otherwise it is added to folderItems and
// obsoleteFoldersFound is set.
void PopFolders(StringPtr name, SInt16* sourceVolume, SInt32* sourceDirectory, SInt16* destVolume,
    SInt32* destDirectory)
{
    DebugLabel("PopFolders");
    RunState& s = gRunState;
    // This is judged from the caller's values before the pop overwrites them.
    Boolean noCounterpart = *destVolume == 0 && (*destDirectory == kNoCounterpartDir || *destDirectory == kDoNotWalkDir);
    FolderPairHandle pair = s.folderPairs->TopPair();
    if (!pair)
        return;
    CopyString((*pair)->name, name);
    *sourceVolume = (*pair)->sourceVolume;
    *sourceDirectory = (*pair)->sourceDir;
    *destVolume = (*pair)->destVolume;
    *destDirectory = (*pair)->destDir;
    s.folderPairs->DeleteLast();
    if (!(s.deletePass && noCounterpart && RunMayGoOn()))
        return;
    if (!s.collecting && s.listsOverflowed) {
        CheckError(HDelete(*sourceVolume, *sourceDirectory, name));
        return;
    }
    FSSpec folder {};
    CheckError(FSMakeFSSpec(*sourceVolume, *sourceDirectory, name, &folder));
    s.folderItems->Add(folder, 0);
    s.obsoleteFoldersFound = true;
}
