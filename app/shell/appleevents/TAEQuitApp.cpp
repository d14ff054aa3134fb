/*
 * Quits on Quit Application, unless a run or an Open Documents sequence is under way. In that case
 * the user is first asked whether to stop it.
 */
#include "appleevents/TAEQuitApp.h"

#include "application/LifecycleState.h"
#include "application/TMirrorlaneApplication.h"
#include "application/CloseAllAndQuit.h"
#include "platform/Errors.h"
#include "run/RunState.h"

namespace {

constexpr SInt16 kStopItem = 1;

} // namespace

OSErr TAEQuitApp::HandleEvent(const AppleEvent* event, AppleEvent* reply)
{
    if (const OSErr result = TAppleEvent::HandleEvent(event, reply))
        return result;
    if (!gRunState.backupRunning && !openingDocuments) {
        CloseAllAndQuit();
        return noErr;
    }
    // Item 1 is Stop. The run flag is cleared and the quit countdown starts, so the application
    // leaves after the run winds down.
    if (AskWithDialog(kStopRunDialogId) == kStopItem) {
        // The Stop button's action: the run ends at the engine's next test of the flag.
        gRunState.backupRunning = false;
        quitCountdown = kQuitCountdownTurns;
        return noErr;
    }
    const SInt16 canceled = userCanceledErr;
    // Declining puts -128 in the reply's error number and also returns it.
    if (reply)
        AEPutParamPtr(reply, keyErrorNumber, typeSInt16, &canceled, sizeof canceled);
    return userCanceledErr;
}
