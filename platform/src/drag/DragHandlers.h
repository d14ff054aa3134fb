// The tracking and receive handlers installed per window (or for every window).
#pragma once

#include "platform/Drag.h"

#include <vector>

namespace drag {

template <typename Proc>
struct Installed {
    Proc fProc;
    WindowRef fWindow;   // null: every window
    void* fRefCon;
};

class DragHandlers {
public:
    static DragHandlers& Shared();

    OSErr AddTracking(DragTrackingHandlerUPP proc, WindowRef window, void* refCon);
    OSErr AddReceive(DragReceiveHandlerUPP proc, WindowRef window, void* refCon);
    OSErr RemoveTracking(DragTrackingHandlerUPP proc, WindowRef window);
    OSErr RemoveReceive(DragReceiveHandlerUPP proc, WindowRef window);

    // The handlers that apply to a window, its own first.
    std::vector<Installed<DragTrackingHandlerUPP>> TrackingFor(WindowRef window) const;
    std::vector<Installed<DragReceiveHandlerUPP>> ReceiveFor(WindowRef window) const;

private:
    std::vector<Installed<DragTrackingHandlerUPP>> fTracking;
    std::vector<Installed<DragReceiveHandlerUPP>> fReceive;
};

} // namespace drag
