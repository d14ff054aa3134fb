// The current port and the layer's own screen port (used when no port was set, for measuring
// text before any window exists), the last QuickDraw error, and the link from ports to the
// global coordinates of their windows.
#pragma once

#include "platform/QuickDraw.h"

#include <QPoint>

struct OpaqueGrafPtr;

namespace toolbox {

class PortRegistry {
public:
    static OpaqueGrafPtr& Current();
    static void SetCurrent(OpaqueGrafPtr* port);
    static void Forget(OpaqueGrafPtr* port);
    static QPoint LocalToGlobal(const OpaqueGrafPtr& port, QPoint local);
    static QPoint GlobalToLocal(const OpaqueGrafPtr& port, QPoint global);
    static void SetLastError(QDErr err) { sLastError = err; }
    static QDErr LastError() { return sLastError; }

private:
    static inline QDErr sLastError = 0;
};

} // namespace toolbox
