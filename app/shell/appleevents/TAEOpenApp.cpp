/*
 * Opens a new set on Open Application when the preferences ask for one; without preferences
 * nothing opens.
 */
#include "appleevents/TAEOpenApp.h"
#include "platform/Errors.h"

#include "application/SetWindows.h"
#include "prefs/TMirrorlanePrefsFile.h"

OSErr TAEOpenApp::HandleEvent(const AppleEvent* event, AppleEvent* reply)
{
    if (const OSErr result = TAppleEvent::HandleEvent(event, reply))
        return result;
    if (gPreferences && gPreferences->newSetAtLaunch)
        NewSet();
    return noErr;
}
