/*
 * Opens the preferences editor on Show Preferences when preferences have been loaded; otherwise
 * nothing happens.
 */
#include "appleevents/TAEShowPreferences.h"
#include "platform/Errors.h"

#include "prefs/TMirrorlanePrefsFile.h"

OSErr TAEShowPreferences::HandleEvent(const AppleEvent* event, AppleEvent* reply)
{
    if (const OSErr result = TAppleEvent::HandleEvent(event, reply))
        return result;
    if (gPreferences)
        gPreferences->EditPreferences();
    return noErr;
}
