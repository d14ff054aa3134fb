/*
 * Serves the schedule dialogs from the running application. It reads the schedule list from the
 * global preferences, finds the front set's schedule, opens a set document in a new window placed
 * behind a given one, and asks Gestalt about the Power Manager. One static instance is registered
 * with the dialogs at start-up and unregistered at the end.
 */
#include "application/TApplicationScheduleDialogHost.h"

#include "application/SetWindows.h"
#include "errors/LastError.h"
#include "menus/FrontSet.h"
#include "platform/Errors.h"
#include "platform/Gestalt.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "settings/TMirrorlaneFile.h"
#include "windows/TWindow.h"

TScheduleArray* TApplicationScheduleDialogHost::Schedules()
{
    return gPreferences ? gPreferences->schedules : nullptr;
}

Handle TApplicationScheduleDialogHost::FindScheduleOfFrontSet()
{
    if (!gPreferences)
        return nullptr;
    TMirrorlaneFile* document = FrontSetDocument();
    return gPreferences->FindScheduleOfFrontSet(document ? &document->fileSpec : nullptr);
}

TMirrorlaneFile* TApplicationScheduleDialogHost::FrontSetDocument()
{
    return ::FrontSetDocument();
}

OSErr TApplicationScheduleDialogHost::OpenDocumentBehind(const FSSpec& document, WindowRef behind)
{
    // gLastError is cleared before each step, so any error found afterwards came from that step.
    // When a step fails without setting it, memFullErr or ioErr is returned instead.
    gLastError = noErr;
    TWindow* window = CreateSetWindow();
    if (!window)
        return gLastError != noErr ? gLastError : OSErr(memFullErr);
    gLastError = noErr;
    if (!ReadSetDocument(window, document)) {
        // The read left its reason in gLastError.
        const OSErr result = gLastError != noErr ? gLastError : OSErr(ioErr);
        window->Free();
        return result;
    }
    if (behind)
        SendBehind(window->fWindowRef, behind);
    window->Show();
    return noErr;
}

Boolean TApplicationScheduleDialogHost::HasPowerManager()
{
    SInt32 power = 0;
    // The gestaltPMgrExists bit of the attribute word tells whether a Power Manager is present; a
    // failed Gestalt call counts as none.
    return Gestalt(gestaltPowerMgrAttr, &power) == noErr && (power & (1 << gestaltPMgrExists));
}

void InstallScheduleDialogHost()
{
    // A function-local static lives until the process ends, so the dialogs never hold a dangling
    // host, and repeated installs register the same object.
    static TApplicationScheduleDialogHost host;
    SetScheduleDialogHost(&host);
}

void RemoveScheduleDialogHost()
{
    SetScheduleDialogHost(nullptr);
}
