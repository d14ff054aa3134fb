/*
 * Holds the current port in a file-level pointer, plus a screen port made on first use: 1x1, tied
 * to no window and never destroyed. Current checks the pointer against the live ports on every
 * call, so a destroyed current port falls back to the screen port. Converting between local and
 * global coordinates goes through the origin and the owning window's content rectangle.
 */
#include "toolbox/quickdraw/PortRegistry.h"

#include "toolbox/quickdraw/Port.h"
#include "toolbox/windows/WindowRecord.h"

namespace toolbox {
namespace {

OpaqueGrafPtr* gCurrent = nullptr;

OpaqueGrafPtr& ScreenPort()
{
    // Allocated once and never freed, so it stays usable until the program exits.
    static OpaqueGrafPtr* screen = new OpaqueGrafPtr(1, 1, nullptr);
    return *screen;
}

// Where the port's image lies in global coordinates.
QPoint ImageOrigin(const OpaqueGrafPtr& port)
{
    // A port that has no window, or whose window is gone, lies at the global origin.
    if (port.fWindow && WindowRecord::IsLive(port.fWindow))
        return port.fWindow->ContentRect().topLeft();
    return QPoint(0, 0);
}

} // namespace

OpaqueGrafPtr& CurrentPort()
{
    return PortRegistry::Current();
}

OpaqueGrafPtr& PortRegistry::Current()
{
    if (gCurrent && OpaqueGrafPtr::IsLive(gCurrent))
        return *gCurrent;
    return ScreenPort();
}

void PortRegistry::SetCurrent(OpaqueGrafPtr* port)
{
    // A null or dead port is ignored, and the current port stays as it was.
    if (OpaqueGrafPtr::IsLive(port))
        gCurrent = port;
}

void PortRegistry::Forget(OpaqueGrafPtr* port)
{
    if (gCurrent == port)
        gCurrent = nullptr;
}

QPoint PortRegistry::LocalToGlobal(const OpaqueGrafPtr& port, QPoint local)
{
    // Example: local (5, 5) with origin (0, 10) and content at (100, 40) gives global (105, 35).
    return local - port.Origin() + ImageOrigin(port);
}

QPoint PortRegistry::GlobalToLocal(const OpaqueGrafPtr& port, QPoint global)
{
    return global - ImageOrigin(port) + port.Origin();
}

} // namespace toolbox
