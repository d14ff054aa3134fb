// The schedule check's view of the running application: the real clock and run state, scheduled
// sets run in backup-set windows, and the application's after-run actions.
#pragma once

#include "schedules/TScheduleHost.h"

class TWindow;

class TApplicationScheduleHost : public TScheduleHost {
public:
    UInt32 Now() override;
    bool BackupRunning() override;
    bool InNestedEventLoop() override;
    bool RunOK() override;
    bool RunScheduledSet(const FSSpec& document, const std::function<void()>& started) override;
    void PerformAfterRunAction(SInt16 action) override;

private:
    // Brings the window and the application forward, presses Start (the whole run happens in
    // the call) and answers the dialogs that follow the run.
    void RunInWindow(TWindow* window, const std::function<void()>& started);
};

// The one the event loop uses.
TApplicationScheduleHost& ApplicationScheduleHost();

// Turns the event loop while the front window is one of the library's modal dialogs (platform
// window kinds 10 and 11), so that the dialogs that follow a run are answered before going on.
void HandleEventsWhileDialogInFront();
// Turns the event loop `count` times.
void HandleEvents(int count);
