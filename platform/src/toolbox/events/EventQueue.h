// The layer's event queue: mouse, key, operating-system and high-level events in the order they
// happened. Activate, update, mouse-moved and null events are not queued; the Event Manager
// makes them when they are asked for.
#pragma once

#include "platform/Events.h"

#include <deque>
#include <functional>

namespace toolbox {

// The mask bit that selects events of `kind`.
EventMask MaskOfKind(EventKind kind);

class EventQueue {
public:
    static EventQueue& Shared();

    void Post(const EventRecord& event);
    // Copies (and with `remove` takes) the first event matching `mask`.
    bool Next(EventMask mask, EventRecord* event, bool remove);
    void Flush(EventMask which, EventMask stop);
    bool Contains(EventKind kind) const;
    size_t Count() const { return fEvents.size(); }
    // Called after every post, so that a waiting event loop can return at once.
    void SetWakeHandler(std::function<void()> handler) { fWake = std::move(handler); }

private:
    static constexpr size_t kCapacity = 256;  // the oldest event goes when it is full
    std::deque<EventRecord> fEvents;
    std::function<void()> fWake;
};

} // namespace toolbox
