/*
 * Runs one backup. DoBackup resets the run flags, installs the log and error contexts and hooks,
 * runs the passes, then tears these down and shows the last run. RunPasses copies source to
 * destination first. It then deletes obsolete files in mode 2 or copies back in mode 4, each only
 * while the run may go on. A run that is not opening documents tracks the volumes it mounts and
 * unmounts them at the end when the environment asks for it.
 */
#include "run/DoBackup.h"

#include "delete/DeleteObsoleteFiles.h"
#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "errors/ErrorLog.h"
#include "errors/LastError.h"
#include "errors/RunErrorHooks.h"
#include "fsutils/VolumeUtils.h"
#include "objects/TShortIntArray.h"
#include "passes/CopyPasses.h"
#include "platform/DateTime.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Ticks.h"
#include "run/DebugLabel.h"
#include "run/RunSet.h"
#include "run/RunState.h"
#include "run/RunStrings.h"
#include "run/RunWindow.h"
#include "run/TEngineErrorContext.h"
#include "run/TEngineLogContext.h"
#include "run/TRunEnvironment.h"
#include "run/TRunRecords.h"
#include "run/TRunWindow.h"
#include "settings/TMirrorlaneFile.h"

namespace {

const UInt8 kEmpty[] = {0};

// Stores the date only while the run may go on, so a run stopped before the first store keeps the
// previous date.
void StoreRunDate()
{
    if (RunMayGoOn())
        GetDateTime(&RunSet().lastBackupDate);
}

void RunPasses()
{
    RunState& s = gRunState;
    DebugLabel("source to dest?");
    if (RunMayGoOn()) {
        SetRunStatusLine2(0);
        s.runOK = CopySourceToDestination();
    }
    DebugLabel("delete?");
    // runOK holds the result of the last pass that ran.
    if (RunCopyMode() == 2 && RunMayGoOn()) {
        SetRunStatusLine2(0);
        s.runOK = DeleteObsoleteFiles();
    }
    StoreRunDate();
    DebugLabel("dest to source?");
    if (RunCopyMode() == 4 && RunMayGoOn()) {
        SetRunStatusLine2(0);
        s.runOK = CopyDestinationToSource();
    }
    StoreRunDate();
}

} // namespace

void StartMountedVolumes()
{
    // A leftover list is freed before a new empty one is made.
    if (gRunState.mountedVolumes)
        gRunState.mountedVolumes->Free();
    gRunState.mountedVolumes = new TShortIntArray;
    CheckError(MemError());
    if (gRunState.mountedVolumes)
        gRunState.mountedVolumes->Init();
}

void FinishMountedVolumes()
{
    TShortIntArray* volumes = gRunState.mountedVolumes;
    // Unmounting happens only when the environment asks for it; the list is freed either way.
    if (volumes && RunEnvironment().UnmountAfterRun()) {
        SetCursorKind(kWatchCursorId);
        if (!RunEnvironment().OpeningDocuments()) {
            Str255 text;
            if (TRunWindow* window = GetRunWindow())
                window->SetStatusLine2(GetRunString(kRunMessagesListId, kUnmountingItem, text));
        }
        for (UInt32 i = 0; i < volumes->Count(); ++i) {
            SInt16 volume = volumes->GetShort(i);
            // gLastError keeps only the last call's code, and a failure does not stop the loop.
            gLastError = FlushVol(nullptr, volume);
            gLastError = UnmountVol(nullptr, volume);
        }
    }
    if (volumes)
        volumes->Free();
    gRunState.mountedVolumes = nullptr;
    StopBusyCursor();
}

void DoBackup()
{
    DebugLabel("DoBackup");
    RunState& s = gRunState;
    TRunWindow* window = GetRunWindow();
    TRunEnvironment& environment = RunEnvironment();
    TRunRecords& records = RunRecords();
    // Each run starts outside any package with the running and OK flags set.
    s.insidePackage = false;
    s.packageDepth = 0;
    s.backupRunning = true;
    s.runOK = true;
    // Both contexts live on this stack frame; the globals that point at them are cleared before
    // return.
    TEngineLogContext logContext;
    gRunLogContext = &logContext;
    records.LogRunSeparator();
    records.LogRunHeader();
    RunSet().backupRan = true;
    s.runStartTicks = TickCount();
    // Only a run not opening documents creates and finishes its own mounted-volume list.
    Boolean ownMounts = !environment.OpeningDocuments();
    if (ownMounts)
        StartMountedVolumes();
    TEngineErrorContext context;
    gRunErrorContext = &context;
    SetErrorReportHook(ReportRunError);
    SetErrorStopHook(StopRun);
    StartErrorLog();

    RunPasses();

    // Beeps only for a run that was not stopped.
    if (environment.BeepWhenDone() && RunMayGoOn())
        SysBeep(1);
    if (window)
        window->SetStatusLine1Short(kEmpty);
    environment.EnableMenus();
    FlushAllVolumes();
    if (ownMounts)
        FinishMountedVolumes();
    SetRunStatusLine2(kStatusFinishingItem);
    // The hooks are cleared before the error log is finished and its context dropped.
    ClearErrorReportHook();
    ClearErrorStopHook();
    FinishErrorLog();
    gRunErrorContext = nullptr;
    if (window)
        window->ShowLastRun();
    records.FlushActivityLog();
    gRunLogContext = nullptr;
    DebugLabel("Exit DoBackup");
    StopBusyCursor();
}
