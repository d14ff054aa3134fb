/*
 * Runs the deletion pass in two stages. First comes a collecting walk,
 * CopyFolderAliasToFolderAlias with the destination alias first, while collecting and deletePass
 * are set. Then, if anything was found and the run may go on, the deletion itself follows, and the
 * update report can be shown between the two stages. The sourceItems and folderItems lists live
 * only for the pass and are freed on every path.
 */
#include "delete/DeleteObsoleteFiles.h"

#include "delete/FileMoves.h"
#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "errors/RunErrorHooks.h"
#include "passes/CopyPasses.h"
#include "passes/FolderAliases.h"
#include "passes/PassDialogs.h"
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
#include "settings/TMirrorlaneFile.h"

namespace {

const UInt8 kEmpty[] = {0};

// MemError is checked after new; a null list makes the pass fail before the walk.
TFSSpecDataArray* MakeList()
{
    auto* list = new TFSSpecDataArray;
    CheckError(MemError());
    if (list)
        list->Init();
    return list;
}

void FreeList(TFSSpecDataArray*& list)
{
    if (list)
        list->Free();
    list = nullptr;
}

void ResetForDeletion()
{
    RunState& s = gRunState;
    // The counters are cleared so that filesToCopy and obsoleteFoldersFound reflect only what this
    // pass's walk finds.
    s.bytesFreed = s.bytesToCopy = 0;
    s.itemsDone = s.itemsTotal = 0;
    s.filesToCopy = 0;
    s.warningsRaised = false;
    s.obsoleteFoldersFound = false;
    s.deletePass = true;
    s.collecting = true;
}

void Delete(TMirrorlaneFile& set)
{
    RunState& s = gRunState;
    if (TRunWindow* window = GetRunWindow())
        window->ResetProgressClock();
    SetRunStatusLine2(kStatusDeletingItem);
    SetRunStatusLine1(kEmpty);
    // With complete lists the recorded files are deleted directly; when the lists overflowed, the
    // walk is run again with collecting now off.
    if (!s.listsOverflowed) {
        DeleteSourceFSSpecArray();
        s.folderItems->DeleteAll();
    } else {
        s.runOK = CopyFolderAliasToFolderAlias(set.destinationAlias, set.sourceAlias);
    }
}

} // namespace

Boolean DeleteObsoleteFiles()
{
    DebugLabel("DeleteObsoleteFiles");
    RunState& s = gRunState;
    TMirrorlaneFile& set = RunSet();
    LoadAnimatedCursor(128);
    SetCursorFrameTicks(kDefaultCursorFrameTicks);
    RunEnvironment().DisableMenus();
    ResetForDeletion();
    SetUpInternalBufferSize();
    s.sourceItems = MakeList();
    s.folderItems = MakeList();
    s.listsOverflowed = false;
    UpdateRunProgress();
    TRunRecords& records = RunRecords();
    records.LogDeletePass();
    records.StartUpdateReport();
    records.ReportDeletePassHeader();
    SetRunStatusLine2(kStatusCollectingObsoleteItem);
    SetRunStatusLine1(kEmpty);

    if (!s.sourceItems || !s.folderItems)
        s.runOK = false;
    else
        s.runOK = CopyFolderAliasToFolderAlias(set.destinationAlias, set.sourceAlias);
    s.collecting = false;
    if (RunShowReportFirst() && s.runOK) {
        records.ShowUpdateReport();
        StopBusyCursor();
        RunEnvironment().DisableMenus();
        if (TRunWindow* window = GetRunWindow()) {
            window->SetPort();
            window->Draw();
        }
    }
    records.DiscardUpdateReport();
    if (RunMayGoOn() && (s.filesToCopy > 0 || s.obsoleteFoldersFound))
        Delete(set);

    FreeList(s.sourceItems);
    FreeList(s.folderItems);
    s.deletePass = false;
    DisposeAnimatedCursor();
    return s.runOK;
}

void DeleteSourceFSSpecArray()
{
    DebugLabel("DeleteSourceFSSpecArray");
    // File errors go to ReportFileError during the loop; the run hook is put back afterwards, also
    // after a break.
    SetErrorReportHook(ReportFileError);
    RunState& s = gRunState;
    // Requires sourceItems to exist.
    s.itemsTotal = SInt32(s.sourceItems->Count());
    s.itemsDone = 0;
    UpdateRunProgress();
    for (UInt32 i = 0; i < s.sourceItems->Count(); ++i) {
        Str255 statusLine2 = {0};
        if (TRunWindow* window = GetRunWindow())
            window->GetStatusLine2(statusLine2);
        ++s.itemsDone;
        UpdateRunProgress();
        FSSpec item {};
        UInt8 depth = 0;
        s.sourceItems->Get(i, item, depth);
        SetRunStatusLine1(item.name);
        s.lastCopyError = DeleteOldFile(item.name, item.vRefNum, item.parID);
        CheckError(s.lastCopyError);
        YieldToEvents();
        if (!ListLoopMayGoOn(depth, statusLine2))
            break;
    }
    SetErrorReportHook(ReportRunError);
}
