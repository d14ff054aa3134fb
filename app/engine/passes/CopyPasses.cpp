/*
 * Runs a copy pass of a backup set in either direction, in two phases. CopyPass swaps the source
 * and destination aliases for the backward pass and allocates four lists in gRunState. It then
 * walks the folders with collecting set, checks free space and may show the update report. Next it
 * copies either from the parallel source and destination lists or, after an overflow, by walking
 * the folders again. The lists are freed at the end whatever happened.
 */
#include "platform/Errors.h"
#include "passes/CopyPasses.h"

#include "copy/FileCopy.h"
#include "copy/FolderAttributes.h"
#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "errors/RunErrorHooks.h"
#include "fsutils/VolumeUtils.h"
#include "passes/FolderAliases.h"
#include "passes/PassDialogs.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "run/DebugLabel.h"
#include "run/RunSet.h"
#include "run/RunState.h"
#include "run/RunStrings.h"
#include "run/RunWindow.h"
#include "run/TRunEnvironment.h"
#include "run/TRunRecords.h"
#include "run/TRunWindow.h"
#include "run/YieldToEvents.h"
#include "scan/TFSSpecDataArray.h"
#include "scan/TFolderPairArray.h"
#include "settings/TMirrorlaneFile.h"

namespace {

// Animated cursor resources for copying forward and copying back.
enum : SInt16 {
    kCopyCursorId = 128,
    kCopyBackCursorId = 129,
};

template <class T>
T* MakeList()
{
    // A memory error goes to CheckError, and Init runs only on a list that was allocated; CopyPass
    // tests each pointer before any walk.
    T* list = new T;
    CheckError(MemError());
    if (list)
        list->Init();
    return list;
}

template <class T>
void FreeList(T*& list)
{
    if (list)
        list->Free();
    // Nulled so gRunState no longer points at the freed list.
    list = nullptr;
}

void ResetCounters()
{
    RunState& s = gRunState;
    s.itemsDone = s.itemsTotal = 0;
    s.filesToCopy = 0;
    s.bytesToCopy = s.bytesFreed = 0;
    s.warningsRaised = false;
    // Marks the collecting phase; the copying phase clears it again.
    s.collecting = true;
}

void RedrawAfterReport()
{
    StopBusyCursor();
    RunEnvironment().DisableMenus();
    if (TRunWindow* window = GetRunWindow()) {
        window->SetPort();
        window->Draw();
    }
}

Boolean CopyPass(Boolean toDestination)
{
    RunState& s = gRunState;
    TMirrorlaneFile& set = RunSet();
    AliasHandle from = toDestination ? set.sourceAlias : set.destinationAlias;
    AliasHandle to = toDestination ? set.destinationAlias : set.sourceAlias;
    LoadAnimatedCursor(toDestination ? kCopyCursorId : kCopyBackCursorId);
    SetCursorFrameTicks(kDefaultCursorFrameTicks);
    RunEnvironment().DisableMenus();
    ResetCounters();
    SetUpInternalBufferSize();
    s.sourceItems = MakeList<TFSSpecDataArray>();
    s.destinationItems = MakeList<TFSSpecDataArray>();
    s.folderItems = MakeList<TFSSpecDataArray>();
    s.deferredFolders = MakeList<TFolderPairArray>();
    s.listsOverflowed = false;
    UpdateRunProgress();
    TRunRecords& records = RunRecords();
    if (toDestination)
        records.LogCopyToDestinationPass();
    else
        records.LogCopyToSourcePass();
    records.StartUpdateReport();
    if (toDestination)
        records.ReportCopyToDestinationHeader();
    else
        records.ReportCopyToSourceHeader();
    static const UInt8 kEmpty[] = {0};
    SetRunStatusLine2(toDestination ? kStatusCollectingItem : kStatusCollectingBackItem);
    SetRunStatusLine1(kEmpty);

    // A list that failed to allocate fails the pass before any folder is walked.
    if (!s.sourceItems || !s.destinationItems || !s.folderItems || !s.deferredFolders)
        s.runOK = false;
    else
        s.runOK = CopyFolderAliasToFolderAlias(from, to);
    SetRunStatusLine1(kEmpty);

    if (RunMayGoOn()) {
        // Bytes the pass will free count as available. With 500 MB free and 100 MB freed against
        // 700 MB to copy, the user is asked, and the pass stops when AskAboutSpace returns true.
        double available = double(FreeSpace(s.destVolume)) + double(s.bytesFreed);
        if (double(s.bytesToCopy) > available && AskAboutSpace(s.destVolume, double(s.bytesToCopy), available))
            s.runOK = false;
    }
    if ((RunShowReportFirst() || s.warningsRaised) && RunMayGoOn()) {
        records.ShowUpdateReport();
        RedrawAfterReport();
    }
    // The update report is discarded whether or not it was shown.
    records.DiscardUpdateReport();

    if (RunMayGoOn() && s.filesToCopy > 0) {
        s.collecting = false;
        if (TRunWindow* window = GetRunWindow())
            window->ResetProgressClock();
        SetRunStatusLine2(toDestination ? kStatusCopyingItem : kStatusCopyingBackItem);
        // The collected lists are used when every item fit. After an overflow, the folders are
        // walked again with collecting off.
        if (!s.listsOverflowed)
            CopySourceFSSpecArrayToDestinationFSSpecArray();
        else
            s.runOK = CopyFolderAliasToFolderAlias(from, to);
        if (s.runOK)
            DeferCopyFolderAttributes();
        // The volume's backup date is set only on a forward pass between two volume roots.
        if (toDestination && s.sourceRootDir == fsRtDirID && s.destRootDir == fsRtDirID)
            SetVolumeBackupDate(s.destVolume);
    } else if (s.filesToCopy > 0 && s.folderItems) {
        s.folderItems->DeleteAllReverse();
    }
    s.collecting = false;
    FreeList(s.sourceItems);
    FreeList(s.destinationItems);
    FreeList(s.folderItems);
    FreeList(s.deferredFolders);
    DisposeAnimatedCursor();
    // The pass succeeds only if the run stayed OK and the backup is still running.
    return s.runOK && s.backupRunning;
}

} // namespace

Boolean CopySourceToDestination()
{
    DebugLabel("CopySourceToDestination");
    return CopyPass(true);
}

Boolean CopyDestinationToSource()
{
    DebugLabel("CopyDestinationToSource");
    return CopyPass(false);
}

void CopySourceFSSpecArrayToDestinationFSSpecArray()
{
    DebugLabel("CopySourceFSSpecArrayToDestinationFSSpecArray");
    // File errors go through ReportFileError during the loop. The run hook is restored afterwards,
    // including after a break.
    SetErrorReportHook(ReportFileError);
    RunState& s = gRunState;
    s.itemsTotal = SInt32(s.sourceItems->Count());
    s.itemsDone = 0;
    UpdateRunProgress();
    for (UInt32 i = 0; i < s.sourceItems->Count(); ++i) {
        Str255 statusLine2 = {0};
        if (TRunWindow* window = GetRunWindow())
            window->GetStatusLine2(statusLine2);
        FSSpec source {};
        FSSpec destination {};
        UInt8 depth = 0;
        // The two lists are parallel: entry i of the destination list is where entry i of the
        // source list is copied.
        s.sourceItems->Get(i, source, depth);
        s.destinationItems->GetSpec(i, destination);
        CopyFSSpecToFSSpec(source, destination, RunCopyMode());
        YieldToEvents();
        // The status line saved before the copy and the item's depth are passed on; a false answer
        // ends the loop.
        if (!ListLoopMayGoOn(depth, statusLine2))
            break;
    }
    SetErrorReportHook(ReportRunError);
}

void SetUpInternalBufferSize()
{
    DebugLabel("SetUpInternalBufferSize");
    long free = FreeMem();
    if (free <= 199999) {
        gRunState.listCapacity = 50;
        return;
    }
    // 150,000 free bytes give 50 lists; 300,000 give (100,000 / 8) / 27 = 462. 10,000,000 give
    // 45,370, capped to 10,000. Above the first threshold, the result always stays between 100 and
    // 10,000.
    UInt64 capacity = UInt64((free - 200000) / 8) / 27;
    if (capacity < 100)
        capacity = 100;
    if (capacity > 10000)
        capacity = 10000;
    gRunState.listCapacity = UInt32(capacity);
}

void SetVolumeBackupDate(SInt16 volume)
{
    HParamBlockRec record {};
    record.volumeParam.ioVRefNum = volume;
    record.volumeParam.ioVolIndex = 0;
    // The volume's current parameters are read first, so the set call writes them back with only
    // the backup date changed.
    if (CheckResult(PBHGetVInfoSync(&record)) != noErr)
        return;
    // The date is in local time, in seconds since 1904.
    GetDateTime(&record.volumeParam.ioVBkUp);
    CheckError(PBSetVInfoSync(&record));
}
