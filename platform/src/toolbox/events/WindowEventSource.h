// The events that the Window Manager makes rather than queues: activate and deactivate events
// after the front window changed, and update events for windows with an invalid region. The
// Event Manager asks the installed source for them.
#pragma once

#include "platform/Events.h"

namespace toolbox {

class WindowEventSource {
public:
    virtual ~WindowEventSource() = default;
    // The next pending activate or deactivate event, taken out of the pending list on `remove`.
    virtual bool NextActivate(EventRecord* event, bool remove) = 0;
    // An update event for the frontmost visible window whose update region is not empty.
    virtual bool NextUpdate(EventRecord* event) = 0;
};

void SetWindowEventSource(WindowEventSource* source);
// An event of `kind` stamped with the current time, mouse location and modifiers.
EventRecord StampedEvent(EventKind kind, unsigned long message);

} // namespace toolbox
