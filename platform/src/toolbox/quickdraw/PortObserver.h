// Tells the window that owns a port when the port's pixels changed, so that its widget shows
// them, and forgets a port that goes away (it may have been the current port).
#pragma once

#include <QRect>

struct OpaqueGrafPtr;

namespace toolbox {

class PortObserver {
public:
    // `imageArea` in image coordinates.
    static void PortChanged(OpaqueGrafPtr* port, const QRect& imageArea);
    static void PortGone(OpaqueGrafPtr* port);
};

} // namespace toolbox
