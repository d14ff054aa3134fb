/*
 * Maps an after-run action code to what the application does next. Bringing the file manager
 * forward happens only when the event loop exists and reports the application in front. Quitting
 * goes through the close-all path. Log out, sleep and shut down are each written to the activity
 * log, when one exists, before the request. Unknown codes do nothing.
 */
#include "application/AfterRunActions.h"

#include "activity/ActivityLog.h"
#include "activity/TActivityLog.h"
#include "application/ProcessHelpers.h"
#include "application/TEventLoop.h"
#include "application/ApplicationGlobals.h"
#include "application/CloseAllAndQuit.h"
#include "prefs/TMirrorlanePrefsFile.h"

void PerformAfterRunAction(SInt16 action)
{
    switch (action) {
    case kAfterAutoRunBringFinderForward:
        if (gEventLoop && gEventLoop->fInFront)
            BringFinderToFront();
        break;
    case kAfterAutoRunQuit:
        CloseAllAndQuit();
        break;
    case kAfterAutoRunLogOut:
        if (gActivityLog)
            gActivityLog->LogLogOut();
        RequestLogOut();
        break;
    case kAfterAutoRunSleep:
        if (gActivityLog)
            gActivityLog->LogSleep();
        RequestSleep();
        break;
    case kAfterAutoRunShutDown:
        if (gActivityLog)
            gActivityLog->LogShutDown();
        RequestShutDown();
        break;
    default:
        break;
    }
}
