/*
 * Redraws the front backup-set window when the appearance changes, after the base check passes.
 */
#include "appleevents/TAEAppearanceChanged.h"
#include "platform/Errors.h"

#include "application/SetWindows.h"
#include "windows/TWindow.h"

OSErr TAEAppearanceChanged::HandleEvent(const AppleEvent* event, AppleEvent* reply)
{
    // A nonzero result from the base check is returned as it stands, and nothing is redrawn.
    if (const OSErr result = TAppleEvent::HandleEvent(event, reply))
        return result;
    if (TWindow* window = FrontSetWindow())
        window->InvalidateAll();
    return noErr;
}
