/*
 * Opens a new set on Reopen Application, but only when no set window is open and the preferences
 * ask for one.
 */
#include "appleevents/TAEReopenApp.h"
#include "platform/Errors.h"

#include "application/SetWindows.h"
#include "prefs/TMirrorlanePrefsFile.h"

OSErr TAEReopenApp::HandleEvent(const AppleEvent* event, AppleEvent* reply)
{
    if (const OSErr result = TAppleEvent::HandleEvent(event, reply))
        return result;
    if (!FrontSetWindow() && gPreferences && gPreferences->newSetAtLaunch)
        NewSet();
    return noErr;
}
