/*
 * Closes the backup-set windows front-most first, then quits. It refuses, returning false, while
 * opened documents are being run or a run is in progress.
 */
#include "application/CloseAllAndQuit.h"

#include "application/LifecycleState.h"
#include "application/SetWindows.h"
#include "application/TMirrorlaneApplication.h"
#include "run/RunState.h"
#include "windows/TWindow.h"

Boolean CloseAllAndQuit()
{
    if (openingDocuments || gRunState.backupRunning)
        return false;
    while (TWindow* window = FrontSetWindow()) {
        // A Cancel returns true, not false, so the delayed quit in the event loop's Idle does not
        // retry and the remaining windows stay open.
        if (!ConfirmCloseSet(window, kCloseReasonQuitting))
            return true;
        window->Free();
    }
    if (gApplication)
        gApplication->Quit();
    return true;
}
