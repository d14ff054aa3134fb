/*
 * Test hooks that read back a window's or port's pixels and drive the shared screen, mouse, key,
 * tracking and event state without real devices. Images are copies, and are null for windows or
 * ports that are not live.
 */
#include "platform/ToolboxTesting.h"

#include "platform/Events.h"

#include "toolbox/events/EventQueue.h"
#include "toolbox/events/InputState.h"
#include "toolbox/windows/ScreenList.h"
#include "toolbox/windows/TrackingPlan.h"
#include "toolbox/windows/WindowList.h"
#include "toolbox/windows/WindowWidget.h"

namespace toolbox::testing {

QImage WindowImage(WindowRef window)
{
    return WindowRecord::IsLive(window) ? window->fPort.fImage.copy() : QImage();
}

QImage PortImage(GrafPtr port)
{
    return OpaqueGrafPtr::IsLive(port) ? port->fImage.copy() : QImage();
}

bool SaveWindowImage(WindowRef window, const QString& path)
{
    QImage image = WindowImage(window);
    return !image.isNull() && image.save(path, "PNG");
}

QWidget* WidgetOf(WindowRef window)
{
    return WindowRecord::IsLive(window) ? window->fWidget : nullptr;
}

void SetScreens(const std::vector<QRect>& bounds, int menuBarHeight)
{
    ScreenList::Shared().SetForTesting(bounds, menuBarHeight);
}

void SetMouse(Point global)
{
    InputState::Shared().SetMouse(global);
}

void SetButton(bool down)
{
    InputState::Shared().SetButton(down);
}

void SetModifiers(UInt16 modifiers)
{
    // The button bit is stripped; the button is set only through SetButton.
    InputState::Shared().SetModifiers(EventModifiers(modifiers & ~btnState));
}

void PlanMouseRelease(Point releaseAt)
{
    TrackingPlan::Set(releaseAt);
}

void ResetInput()
{
    // Clears the planned release, held keys and button, flushes every queued event, then drains
    // pending activations.
    TrackingPlan::Clear();
    InputState::Shared().ReleaseAllKeys();
    InputState::Shared().SetButton(false);
    EventQueue::Shared().Flush(everyEvent, 0);
    // The empty body just repeats the call until NextActivate returns false.
    while (WindowList::Shared().NextActivate(nullptr, true)) {
    }
}

} // namespace toolbox::testing
