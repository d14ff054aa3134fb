/*
 * Extends the library's event loop with the application's background duties. Idle runs the
 * schedule check every kScheduleCheckTicks, keeps the machine awake and the loop from waiting
 * during runs, and counts down a pending delayed quit. During a run, the loop also restricts mouse
 * clicks and cursor shapes. Init must run before the loop turns, so that the schedule clock starts
 * when the loop is made.
 */
#include "application/TMirrorlaneEvent.h"

#include "application/ApplicationGlobals.h"
#include "application/CloseAllAndQuit.h"
#include "application/LifecycleState.h"
#include "application/TApplicationScheduleHost.h"
#include "notifications/TPoliteNotification.h"
#include "platform/Processes.h"
#include "platform/Events.h"
#include "platform/Ticks.h"
#include "platform/Windows.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "run/RunState.h"
#include "schedules/CheckSchedules.h"
#include "windows/WindowLayering.h"

namespace {

Boolean LoopIsInFront()
{
    return gEventLoop ? gEventLoop->fInFront : false;
}

} // namespace

void TMirrorlaneEvent::Init()
{
    TEventLoop::Init();
    lastScheduleCheck = TickCount();
    SetFrontProcessTest(LoopIsInFront);
}

void TMirrorlaneEvent::HandleMouseDown()
{
    if (gRunState.backupRunning) {
        WindowRef window = nullptr;
        const WindowPartCode part = FindWindow(fEvent.where, &window);
        // Clicks in the menu bar and in the front window pass through during a run, so those stay
        // usable.
        if (window && part != inMenuBar && window != FrontLayerWindow()) {
            SysBeep(1);
            return;
        }
    }
    TEventLoop::HandleMouseDown();
}

void TMirrorlaneEvent::HandleKeyDown()
{
    TEventLoop::HandleKeyDown();
}

void TMirrorlaneEvent::Idle()
{
    TEventLoop::Idle();
    // A sleep time of 0 keeps the loop from waiting between turns while the about window is open
    // or a run is in progress.
    if (FindWindowObject(kAboutWindowKind) || gRunState.backupRunning)
        fSleepTicks = 0;
    if (gRunState.backupRunning)
        UpdateSystemActivity(UsrActivity);
    const UInt32 now = TickCount();
    // Unsigned subtraction stays correct when TickCount wraps. 1200 ticks is 20 seconds at 60
    // ticks a second.
    if (now - lastScheduleCheck > kScheduleCheckTicks) {
        if (gPreferences && gPreferences->schedules) {
            // A host installed with SetScheduleHost takes precedence; otherwise the application's
            // own host is used.
            TScheduleHost* host = fScheduleHost ? fScheduleHost : &ApplicationScheduleHost();
            CheckSchedules(*gPreferences->schedules, *host);
        }
        // The clock is read again after the check, so a long scheduled run does not trigger
        // another check on the very next turn.
        lastScheduleCheck = TickCount();
    }
    if (quitCountdown != 0) {
        --quitCountdown;
        // A quit the user confirmed is not dropped when the stopped run has not ended yet:
        // the countdown waits one more turn.
        if (quitCountdown == 0 && !CloseAllAndQuit())
            quitCountdown = 1;
    }
}

void TMirrorlaneEvent::AdjustCursor()
{
    if (gRunState.backupRunning) {
        SetMouseRegionToPoint();
        return;
    }
    TEventLoop::AdjustCursor();
}

void TMirrorlaneEvent::SetScheduleHost(TScheduleHost* host)
{
    fScheduleHost = host;
}
