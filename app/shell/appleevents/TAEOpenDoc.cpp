/*
 * Handles Open Documents in three stages. OpenSets opens every backup set in the list and collects
 * those to run. RunSets runs them one after another and frees each window after a successful run.
 * Last comes the after-run action, which is skipped when any opened set was left unrun or a run
 * failed. High-level events are refused, and openingDocuments stays true, for the whole sequence;
 * TAEQuitApp reads that flag.
 */
#include "appleevents/TAEOpenDoc.h"
#include "platform/Errors.h"

#include "application/AfterRunActions.h"
#include "application/ApplicationGlobals.h"
#include "application/LifecycleState.h"
#include "application/ProcessHelpers.h"
#include "application/SetWindows.h"
#include "application/TApplicationScheduleHost.h"
#include "application/TEventLoop.h"
#include "application/TMirrorlaneApplication.h"
#include "platform/Aliases.h"
#include "platform/Files.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "run/DoBackup.h"
#include "run/RunState.h"
#include "windows/TWindow.h"

namespace {

constexpr OSType kBackupSetType = FOUR_CHAR("MrLf");
constexpr int kEventsBeforeStart = 10;

// The backup set named by entry `index` of the list, resolved when it is an alias file; false
// when the entry is not a backup-set document.
Boolean BackupSetAt(const AEDescList& documents, long index, FSSpec* spec)
{
    AEKeyword keyword = 0;
    DescType type = 0;
    Size size = 0;
    // The entry, the file's info and the alias resolution must all succeed. The result is also
    // false for a folder or for any type other than MrLf.
    if (AEGetNthPtr(&documents, index, typeFSS, &keyword, &type, spec, sizeof *spec, &size) != noErr)
        return false;
    FInfo info{};
    if (FSpGetFInfo(spec, &info) != noErr)
        return false;
    Boolean isFolder = false;
    Boolean wasAlias = false;
    if (ResolveAliasFile(spec, true, &isFolder, &wasAlias) != noErr)
        return false;
    return info.fdType == kBackupSetType && !isFolder;
}

} // namespace

OSErr TAEOpenDoc::HandleEvent(const AppleEvent* event, AppleEvent* reply)
{
    fAppleEvent = event;
    fReply = reply;
    AEDescList documents{};
    AEInitializeDesc(&documents);
    // The list is read before the base check, as in Print Documents, and every return path below
    // disposes of it.
    const OSErr got = GetParamDesc(keyDirectObject, typeAEList, &documents);
    if (const OSErr result = TAppleEvent::HandleEvent(event, reply)) {
        AEDisposeDesc(&documents);
        return result;
    }
    // Once a quit has begun, the documents are ignored.
    if (gApplication && gApplication->fQuit) {
        AEDisposeDesc(&documents);
        return noErr;
    }
    if (gEventLoop)
        gEventLoop->SetAcceptHighLevelEvents(false);
    std::vector<TWindow*> toRun;
    openingDocuments = true;
    StartMountedVolumes();
    // Sets that are marked to run still run even when OpenSets returns false; only the after-run
    // action is lost. For example, with two sets where one has its box off, the other runs and no
    // action follows.
    Boolean performAction = got == noErr && OpenSets(documents, toRun);
    AEDisposeDesc(&documents);
    if (!RunSets(toRun))
        performAction = false;
    FinishMountedVolumes();
    openingDocuments = false;
    // Only runs that took place are followed by the action: a list that held no set to run
    // must not quit or shut the machine down.
    if (performAction && !toRun.empty() && gPreferences)
        PerformAfterRunAction(gPreferences->afterAutoRunAction);
    if (gEventLoop)
        gEventLoop->SetAcceptHighLevelEvents(true);
    return noErr;
}

Boolean TAEOpenDoc::OpenSets(const AEDescList& documents, std::vector<TWindow*>& toRun)
{
    Boolean allRun = true;
    long count = 0;
    AECountItems(&documents, &count);
    for (long index = 1; index <= count; ++index) {
        FSSpec spec{};
        if (!BackupSetAt(documents, index, &spec))
            continue;
        TWindow* window = CreateSetWindow();
        if (!window)
            continue;
        if (!ReadSetDocument(window, spec)) {
            window->Free();
            continue;
        }
        ShowAndSelect(window);
        // Holding Command opens the set without running it.
        if (!SetRunsWhenOpened(window) || IsKeyDown(kCommandKeyCode))
            allRun = false;
        else
            toRun.push_back(window);
    }
    return allRun;
}

Boolean TAEOpenDoc::RunSets(const std::vector<TWindow*>& toRun)
{
    for (TWindow* window : toRun) {
        window->Select();
        // Up to 10 events are handled before Start is pressed.
        HandleEvents(kEventsBeforeStart);
        PressStart(window);
        HandleEventsWhileDialogInFront();
        if (!gRunState.runOK)
            return false;
        window->Free();
    }
    return true;
}
