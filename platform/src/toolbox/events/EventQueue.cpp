/*
 * Keeps a bounded deque of event records in posting order, from which the Event Manager takes the
 * first record matching a mask. Matching goes through MaskOfKind: kinds 0-15 map to their own bit,
 * high-level events to highLevelEventMask, and other kinds to 0. Post drops the oldest record when
 * the deque is full, then calls the wake handler.
 */
#include "toolbox/events/EventQueue.h"

namespace toolbox {

EventMask MaskOfKind(EventKind kind)
{
    if (kind == kHighLevelEvent)
        return highLevelEventMask;
    // Kinds with no bit match no mask, so Next never returns them and Flush never removes them.
    if (kind > 15)
        return 0;
    return EventMask(1u << kind);
}

EventQueue& EventQueue::Shared()
{
    static EventQueue queue;
    return queue;
}

void EventQueue::Post(const EventRecord& event)
{
    if (fEvents.size() >= kCapacity)
        fEvents.pop_front();
    fEvents.push_back(event);
    if (fWake)
        fWake();
}

bool EventQueue::Next(EventMask mask, EventRecord* event, bool remove)
{
    for (auto it = fEvents.begin(); it != fEvents.end(); ++it) {
        if (!(MaskOfKind(it->what) & mask))
            continue;
        if (event)
            *event = *it;
        if (remove)
            fEvents.erase(it);
        return true;
    }
    return false;
}

void EventQueue::Flush(EventMask which, EventMask stop)
{
    for (auto it = fEvents.begin(); it != fEvents.end();) {
        EventMask m = MaskOfKind(it->what);
        // Stops at the first event of a stop kind, and later events stay even if `which` selects
        // them; stop wins over which for the same event.
        if (m & stop)
            break;
        if (m & which)
            it = fEvents.erase(it);
        else
            ++it;
    }
}

bool EventQueue::Contains(EventKind kind) const
{
    for (const EventRecord& e : fEvents)
        if (e.what == kind)
            return true;
    return false;
}

} // namespace toolbox
