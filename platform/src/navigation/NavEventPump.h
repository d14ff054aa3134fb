// Hands update events of the application's windows to a dialog's event routine while the dialog
// is up, so that the caller can redraw the windows under it: once as the dialog opens, then
// every few ticks until it closes.
#pragma once

#include "platform/Navigation.h"

#include <QTimer>

namespace navigation {

class NavEventPump {
public:
    NavEventPump(NavEventUPP routine, void* callBackUD);
    NavEventPump(const NavEventPump&) = delete;
    NavEventPump& operator=(const NavEventPump&) = delete;

    // Passes every pending update event to the routine.
    void PassUpdates();

private:
    NavEventUPP fRoutine;
    void* fCallBackUD;
    QTimer fTimer;
};

} // namespace navigation
