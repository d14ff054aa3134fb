#include "application/TApplicationScheduleHost.h"

#include "application/AfterRunActions.h"
#include "application/ApplicationGlobals.h"
#include "application/ProcessHelpers.h"
#include "application/SetWindows.h"
#include "application/TEventLoop.h"
#include "platform/DateTime.h"
#include "platform/Windows.h"
#include "run/RunState.h"
#include "windows/TWindow.h"
#include "windows/WindowLayering.h"

namespace {

constexpr SInt16 kDialogWindowKind = 10;
constexpr SInt16 kAlertWindowKind = 11;

Boolean DialogInFront()
{
    WindowRef front = FrontLayerWindow();
    if (!front)
        return false;
    const SInt16 kind = GetWindowKind(front);
    return kind == kDialogWindowKind || kind == kAlertWindowKind;
}

} // namespace

void HandleEvents(int count)
{
    for (int i = 0; i < count && gEventLoop; ++i)
        gEventLoop->DoEvent();
}

void HandleEventsWhileDialogInFront()
{
    while (gEventLoop && DialogInFront())
        gEventLoop->DoEvent();
}

UInt32 TApplicationScheduleHost::Now()
{
    UInt32 seconds = 0;
    GetDateTime(&seconds);
    return seconds;
}

bool TApplicationScheduleHost::BackupRunning()
{
    return gRunState.backupRunning;
}

bool TApplicationScheduleHost::InNestedEventLoop()
{
    return gRunState.inNestedEventLoop;
}

bool TApplicationScheduleHost::RunOK()
{
    return gRunState.runOK;
}

bool TApplicationScheduleHost::RunScheduledSet(const FSSpec& document, const std::function<void()>& started)
{
    // A set that is open runs in its window, which stays open: a second window could not even
    // read it, since an open set holds its document.
    if (TWindow* open = FindWindowForDocument(document)) {
        RunInWindow(open, started);
        return true;
    }
    TWindow* window = CreateSetWindow();
    if (!window)
        return false;
    if (!ReadSetDocument(window, document)) {
        window->Free();
        return false;
    }
    RunInWindow(window, started);
    // Freeing the window records the set's last-run date. The user may have closed it while
    // the dialogs after the run were answered.
    if (SetWindowIsListed(window))
        window->Free();
    return true;
}

void TApplicationScheduleHost::RunInWindow(TWindow* window, const std::function<void()>& started)
{
    ShowAndSelect(window);
    BringToFront();
    if (started)
        started();
    PressStart(window);
    HandleEventsWhileDialogInFront();
}

void TApplicationScheduleHost::PerformAfterRunAction(SInt16 action)
{
    ::PerformAfterRunAction(action);
}

TApplicationScheduleHost& ApplicationScheduleHost()
{
    static TApplicationScheduleHost host;
    return host;
}
