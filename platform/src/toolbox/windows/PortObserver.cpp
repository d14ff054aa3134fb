/*
 * Passes port events to windows: a changed image area repaints the owning window's widget when the
 * window is live, has a widget and is shown, and a gone port leaves the registry.
 */
#include "toolbox/quickdraw/PortObserver.h"

#include "toolbox/quickdraw/Port.h"
#include "toolbox/quickdraw/PortRegistry.h"
#include "toolbox/windows/WindowRecord.h"
#include "toolbox/windows/WindowWidget.h"

namespace toolbox {

void PortObserver::PortChanged(OpaqueGrafPtr* port, const QRect& imageArea)
{
    WindowRef w = port->fWindow;
    if (w && WindowRecord::IsLive(w) && w->fWidget && w->fVisible)
        w->fWidget->update(imageArea);
}

void PortObserver::PortGone(OpaqueGrafPtr* port)
{
    PortRegistry::Forget(port);
}

} // namespace toolbox
