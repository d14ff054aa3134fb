// The modal loop that follows the mouse while a control is pressed: it runs over the event
// queue (StillDown, GetMouse) with the control's window port current, and takes the point
// where the button went up from the mouse-up event, which it removes.
#pragma once

#include "platform/Controls.h"

#include <functional>

namespace toolbox {

class ControlTracker {
public:
    explicit ControlTracker(ControlRef control);
    ~ControlTracker();
    ControlTracker(const ControlTracker&) = delete;
    ControlTracker& operator=(const ControlTracker&) = delete;

    // Calls `step` with the mouse location (local) as long as the button is held; then
    // returns where it was released.
    Point Follow(const std::function<void(Point)>& step);
    // Highlights `part` while the mouse is in it, calling the action routine with the part
    // under the mouse (0 outside) at every step; the part released in, or 0.
    ControlPartCode TrackPart(ControlPartCode part, ControlActionUPP action);

private:
    ControlRef fControl;
    GrafPtr fSavedPort = nullptr;
};

} // namespace toolbox
