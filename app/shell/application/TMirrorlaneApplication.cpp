/*
 * Drives the application's start-up and orderly end. InitMiscellaneous publishes gApplication and
 * checks the system date, stopping there if the user quits. It then brings up the activity log,
 * Apple event handlers, help book, Internet Config, preferences, run wiring, window calls,
 * schedule host and default stationery. The activity-log setting is read from the preferences, so
 * it follows OpenPreferences. Terminate writes the preferences and removes the hosts and handlers
 * before the library's own Terminate.
 */
#include "application/TMirrorlaneApplication.h"
#include "platform/Errors.h"

#include "activity/ActivityLog.h"
#include "application/ApplicationGlobals.h"
#include "application/DefaultBackupSet.h"
#include "application/LifecycleState.h"
#include "application/MainWindowCalls.h"
#include "application/TApplicationScheduleDialogHost.h"
#include "application/TMirrorlaneEvent.h"
#include "appleevents/AppleEventHandlers.h"
#include "drawing/InfoDialogs.h"
#include "drawing/WebAddresses.h"
#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "objects/ReportResult.h"
#include "MLVersion.h"
#include "menus/TMirrorlaneMenuBar.h"
#include "platform/DateTime.h"
#include "platform/DateTimeUtils.h"
#include "platform/Dialogs.h"
#include "platform/Gestalt.h"
#include "platform/Resources.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "run/DebugLabel.h"
#include "runwiring/TShellRunEnvironment.h"
#include "windows/DialogHelpers.h"
#include "windows/WindowLayering.h"

#include <QCoreApplication>
#include <QFileInfo>

TMirrorlaneApplication* gApplication = nullptr;

namespace {

constexpr OSType kCreator = FOUR_CHAR("MrLk");

} // namespace

Boolean SystemDateIsBehind(UInt32 now, UInt32 applicationCreated)
{
    // An unknown creation date (0), or one within the first day of the clock's range, never counts
    // as behind; this also keeps the subtraction below from wrapping.
    if (applicationCreated <= kSystemDateTolerance)
        return false;
    // Example: with the file made at 1,000,000 seconds, the clock must read below 913,600 to count
    // as behind.
    return now < applicationCreated - kSystemDateTolerance;
}

UInt32 ApplicationCreationDate()
{
    const QFileInfo info(QCoreApplication::applicationFilePath());
    // birthTime is invalid where the file system keeps no creation time, so the modification time
    // is used instead.
    QDateTime made = info.birthTime();
    if (!made.isValid())
        made = info.lastModified();
    if (!made.isValid())
        return 0;
    // Converts Unix seconds to seconds since 1904, the base GetDateTime uses, so the two values
    // can be compared.
    return platform::MacSecondsFromUnix(made.toSecsSinceEpoch());
}

SInt16 AskWithDialog(SInt16 dialogId)
{
    DialogRef dialog = GetNewDialog(dialogId, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        // ResError may be noErr even though no dialog was made; resNotFound is reported in that
        // case.
        CheckResult(ResError() != noErr ? ResError() : OSErr(resNotFound));
        return 0;
    }
    StopBusyCursor();
    ShowWindowLayered(GetDialogWindow(dialog));
    DialogItemIndex item = 0;
    // A result of 0 names no item, so the loop keeps running until an item is chosen.
    do
        item = RunModal();
    while (item == 0);
    HideWindowLayered(GetDialogWindow(dialog));
    DisposeDialog(dialog);
    return item;
}

void TMirrorlaneApplication::InitEventLoop()
{
    auto* loop = new TMirrorlaneEvent;
    CheckMemError();
    loop->Init();
    // The old loop is freed only after the new one is initialised, and gEventLoop is already set
    // when the base InitEventLoop runs.
    if (gEventLoop)
        gEventLoop->Free();
    gEventLoop = loop;
    TApplication::InitEventLoop();
}

void TMirrorlaneApplication::InitMenus()
{
    // The library's menus come first, and the application's menu bar is built on top of them.
    TApplication::InitMenus();
    InitMirrorlaneMenuBar();
}

void TMirrorlaneApplication::InitMiscellaneous()
{
    // Set first so that code reached during the rest of start-up, such as CloseAllAndQuit, can
    // find the application object.
    gApplication = this;
    TApplication::InitMiscellaneous();
    DebugLabel("CheckSystemDate");
    CheckSystemDate();
    // The user chose to quit at the date question, so nothing else is set up.
    if (fQuit)
        return;
    DebugLabel("InitActivityLog");
    InitActivityLog();
    InstallAppleEventHandlers();
    RegisterHelpBook();
    DebugLabel("InitURLAccess");
    StartInternetConfig(kCreator);
    DebugLabel("OpenPreferences");
    gPreferences = new TMirrorlanePrefsFile;
    CheckMemError();
    gPreferences->OpenPreferences();
    SetKeepActivityLog(gPreferences->keepActivityLog);
    InstallRunWiring();
    InstallMainWindowCalls();
    InstallScheduleDialogHost();
    gHaveDefaultSet = FindDefaultBackupSet(&gDefaultSet);
    // When Gestalt fails or the Aqua menu layout bit is clear, an information dialog shows string
    // 2 of list 142 and Quit is requested. The rest of start-up still runs afterwards.
    SInt32 menuAttributes = 0;
    if (Gestalt(gestaltMenuMgrAttr, &menuAttributes) != noErr
        || (menuAttributes & gestaltMenuMgrAquaLayoutMask) == 0) {
        Str255 text;
        GetIndString(text, kAquaMenuStringsId, kAquaMenuItem);
        ParamText(text, nullptr, nullptr, nullptr);
        ShowInfoDialog();
        Quit();
    }
    if (gPreferences->checkVersionAtStartUp)
        CheckVersionPeriodically();
    DebugLabel("ExitInitMiscellaneous");
}

void TMirrorlaneApplication::Terminate()
{
    StopInternetConfig();
    CloseActivityLog();
    if (gPreferences) {
        gPreferences->ClosePreferences();   // writes the preferences and frees the object
        // Cleared so that nothing later in the shutdown touches the freed preferences.
        gPreferences = nullptr;
    }
    RemoveScheduleDialogHost();
    RemoveRunWiring();
    RemoveAppleEventHandlers();
    FreeMirrorlaneMenuBar();
    TApplication::Terminate();
}

void TMirrorlaneApplication::CheckSystemDate()
{
    UInt32 now = 0;
    GetDateTime(&now);
    if (!SystemDateIsBehind(now, ApplicationCreationDate()))
        return;
    if (AskWithDialog(kSystemDateDialogId) == 1)
        Quit();
}
