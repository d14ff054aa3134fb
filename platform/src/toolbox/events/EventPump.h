// Runs the Qt event loop on behalf of WaitNextEvent: at least one pass over the pending Qt
// events, then, when asked to sleep, waits until the sleep time is up or an event has been
// queued. It also turns the application's coming to the front or going to the back into
// resume and suspend events.
#pragma once

#include "platform/Types.h"

class QEventLoop;

namespace toolbox {

class EventPump {
public:
    static EventPump& Shared();

    // Processes the pending Qt events and sleeps at most `ticks` (0: no sleep).
    void Run(UInt32 ticks);
    // Lets the Qt event loop run for `ticks` whatever is queued meanwhile.
    void Sleep(UInt32 ticks);
    // Ends a sleep in progress (called when an event is queued).
    void Wake();
    // Whether the application is in front, as the last suspend or resume event said.
    bool InFront() const { return fInFront; }

private:
    EventPump();
    void WatchApplicationState();

    QEventLoop* fSleeping = nullptr;
    bool fWatching = false;
    bool fInFront = true;
};

} // namespace toolbox
