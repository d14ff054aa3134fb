/*
 * Turns a set's two aliases into folder locations and runs the directory walk between them.
 * ResolveFolder resolves each alias quietly, falls back to MountAliasVolume, and shows the
 * not-found dialog when the folder still cannot be reached. MountAliasVolume records each volume
 * it mounts in gRunState.mountedVolumes so the run can unmount it later.
 * CopyFolderAliasToFolderAlias resolves the source, then the destination, marks each side
 * available in the run's set, and stores both volume and directory pairs in gRunState. It then
 * builds the folder-pair array and scan stack that ScanDirectory uses, and frees both afterwards.
 */
#include "passes/FolderAliases.h"

#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "fsutils/AliasUtils.h"
#include "fsutils/FolderUtils.h"
#include "objects/TShortIntArray.h"
#include "passes/PassDialogs.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Ticks.h"
#include "run/DebugLabel.h"
#include "run/RunSet.h"
#include "run/RunState.h"
#include "run/RunStrings.h"
#include "run/RunWindow.h"
#include "run/TRunWindow.h"
#include "run/YieldToEvents.h"
#include "scan/DirectoryScan.h"
#include "scan/TFolderPairArray.h"
#include "scan/TScanDirectoryStack.h"
#include "settings/TMirrorlaneFile.h"

namespace {

// A volume reference and a directory id, filled by FolderOf from an alias target.
struct FolderLocation {
    SInt16 volume = 0;
    SInt32 directory = 0;
};

// Starts from the target's volume and parent id, and lets GetFolderID replace the directory using
// the target's name; the code goes through CheckResult.
OSErr FolderOf(const FSSpec& target, FolderLocation& folder)
{
    folder.volume = target.vRefNum;
    folder.directory = target.parID;
    return CheckResult(GetFolderID(target.vRefNum, &folder.directory, target.name));
}

// Resolves the alias to a folder, trying to mount its volume once when it is not there. False
// (after the message) when the folder cannot be found.
Boolean ResolveFolder(AliasHandle alias, Boolean first, Boolean mountOnMissingVolume, FolderLocation& folder)
{
    FSSpec target {};
    OSErr err = ResolveAliasQuietly(alias, &target);
    if (err == noErr)
        err = FolderOf(target, folder);
    if (err == noErr)
        return true;
    // When mounting is not allowed, only a missing volume (nsvErr) ends here; any other failure
    // still goes on to the mount attempt.
    if (!mountOnMissingVolume && err == nsvErr) {
        ShowFolderNotFound(first);
        return false;
    }
    if (!MountAliasVolume(alias)) {
        ShowFolderNotFound(first);
        return false;
    }
    // Second attempt, made only after the mount succeeded.
    err = ResolveAliasWithMountFlags(alias, &target);
    if (err == noErr)
        err = FolderOf(target, folder);
    if (err != noErr) {
        ShowFolderNotFound(first);
        return false;
    }
    return true;
}

void Redraw(TRunWindow* window, ConstStr255Param statusLine2)
{
    if (!window)
        return;
    window->SetPort();
    window->SetStatusLine2(statusLine2);
    window->Draw();
}

} // namespace

Boolean MountAliasVolume(AliasHandle alias)
{
    SetCursorKind(kWatchCursorId);
    Str255 text;
    if (TRunWindow* window = GetRunWindow()) {
        // The status lines change even when the alias turns out to be null.
        window->SetStatusLine2(GetRunString(kRunMessagesListId, kMountingVolumeItem, text));
        window->SetStatusLine1(GetRunString(kRunMessagesListId, kMountingWaitItem, text));
    }
    if (!alias)
        return false;
    // ResolveAlias works on a duplicate made by HandToHand, so any change it makes to the record
    // stays in the duplicate, which is disposed right after.
    Handle copy = reinterpret_cast<Handle>(alias);
    if (HandToHand(&copy) != noErr)
        return false;
    FSSpec target {};
    Boolean changed = false;
    gLastError = ResolveAlias(nullptr, reinterpret_cast<AliasHandle>(copy), &target, &changed);
    DisposeHandle(copy);
    if (gLastError != noErr)
        return false;
    // The volume is remembered only while the list exists, so FinishMountedVolumes can unmount it.
    if (gRunState.mountedVolumes)
        gRunState.mountedVolumes->AddShort(target.vRefNum);
    // Waits 120 ticks, calling DiscardEvents on each turn, before reporting success.
    UInt32 until = TickCount() + 120;
    while (TickCount() < until)
        DiscardEvents(1);
    return true;
}

Boolean CopyFolderAliasToFolderAlias(AliasHandle a, AliasHandle b)
{
    DebugLabel("CopyFolderAliasToFolderAlias");
    TRunWindow* window = GetRunWindow();
    Str255 statusLine2 = {0};
    if (window)
        window->GetStatusLine2(statusLine2);
    Redraw(window, statusLine2);
    TMirrorlaneFile& set = RunSet();

    FolderLocation source;
    // The source may mount its volume. For the destination, the second call tries a mount only on
    // errors other than nsvErr.
    if (!ResolveFolder(a, true, true, source))
        return false;
    if (!set.sourceAvailable) {
        set.sourceAvailable = true;
        if (window)
            window->DrawSourceLines();
    }
    Redraw(window, statusLine2);
    // A stop that came while the source was being resolved or mounted ends the pass here with
    // false.
    if (!gRunState.backupRunning)
        return false;

    FolderLocation destination;
    if (!ResolveFolder(b, false, false, destination))
        return false;
    if (!set.destinationAvailable) {
        set.destinationAvailable = true;
        if (window)
            window->DrawDestinationLines();
    }
    Redraw(window, statusLine2);
    if (!gRunState.backupRunning)
        return false;

    RunState& s = gRunState;
    // The folder pairs exist only for the walk: they are allocated here, then freed and nulled
    // after ScanDirectory, together with the scan stack made by SetUpDirectoryScan.
    s.folderPairs = new TFolderPairArray;
    CheckError(MemError());
    if (!s.folderPairs)
        return false;
    s.folderPairs->Init();
    s.sourceVolume = source.volume;
    s.sourceRootDir = source.directory;
    s.destVolume = destination.volume;
    s.destRootDir = destination.directory;
    SetUpDirectoryScan(s.sourceVolume);
    // ScanDirectory runs only when SetUpDirectoryScan produced a scan stack.
    if (s.scanStack)
        ScanDirectory(s.sourceRootDir);
    if (s.scanStack)
        s.scanStack->Free();
    s.scanStack = nullptr;
    s.folderPairs->Free();
    s.folderPairs = nullptr;
    // The result is false if the walk was stopped.
    return s.backupRunning;
}
