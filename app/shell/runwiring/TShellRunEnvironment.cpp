/*
 * Answers the run engine's questions from the application's state. The three run options come from
 * gPreferences, or from the base class's answers while no preferences object exists. The menu bar
 * is disabled or enabled only when it exists. InstallRunWiring hands the engine the file-scope
 * instances of this environment and of TShellRunRecords, plus the report window's event step, and
 * RemoveRunWiring hands back null for all three.
 */
#include "runwiring/TShellRunEnvironment.h"

#include "application/ApplicationGlobals.h"
#include "application/LifecycleState.h"
#include "application/TEventLoop.h"
#include "menus/TMenuBar.h"
#include "report/ReportWindowWait.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "run/TRunRecords.h"
#include "runwiring/TShellRunRecords.h"

#include <QCoreApplication>
#include <QEventLoop>

Boolean TShellRunEnvironment::BeepWhenDone()
{
    return gPreferences ? gPreferences->beepWhenDone : TRunEnvironment::BeepWhenDone();
}

Boolean TShellRunEnvironment::UnmountAfterRun()
{
    return gPreferences ? gPreferences->unmountAfterRun : TRunEnvironment::UnmountAfterRun();
}

Boolean TShellRunEnvironment::MoveReplacedToTrash()
{
    return gPreferences ? gPreferences->moveReplacedToTrash : TRunEnvironment::MoveReplacedToTrash();
}

Boolean TShellRunEnvironment::OpeningDocuments()
{
    // The answer is the global lifecycle flag openingDocuments, not a stored preference.
    return openingDocuments;
}

void TShellRunEnvironment::DisableMenus()
{
    if (gMenuBar)
        gMenuBar->DisableMenus();
}

void TShellRunEnvironment::EnableMenus()
{
    if (gMenuBar)
        gMenuBar->EnableMenus();
}

namespace {

TShellRunRecords gShellRecords;
TShellRunEnvironment gShellEnvironment;

// While the report window is open the application's own loop handles the events.
void ReportWindowTurn()
{
    // Before the application's event loop exists, Qt's queue is processed instead, blocking until
    // an event arrives, so the report window's wait still advances.
    if (gEventLoop)
        gEventLoop->DoEvent();
    else
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

void InstallRunWiring()
{
    SetRunRecords(&gShellRecords);
    SetRunEnvironment(&gShellEnvironment);
    SetReportEventStep(ReportWindowTurn);
}

void RemoveRunWiring()
{
    SetRunRecords(nullptr);
    SetRunEnvironment(nullptr);
    SetReportEventStep(nullptr);
}
