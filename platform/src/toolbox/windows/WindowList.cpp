/*
 * Keeps the window stack as a vector with the front window first, and serves as the source of
 * activate and update events; the shared instance registers itself in the constructor. The
 * ordering calls change only the vector. Callers then use SyncStacking to raise the Qt widgets to
 * match, and UpdateActivation to move the highlighting and queue activate events, which
 * NextActivate hands out in order.
 */
#include "toolbox/windows/WindowList.h"

#include "toolbox/windows/WindowWidget.h"

#include <algorithm>

namespace toolbox {

WindowList& WindowList::Shared()
{
    static WindowList list;
    return list;
}

WindowList::WindowList()
{
    SetWindowEventSource(this);
}

void WindowList::Insert(WindowRef window, WindowRef behind)
{
    // kFirstWindowOfClass or an empty list puts the window at the front. A null `behind`, or one
    // not in the list, puts it at the back. Otherwise the window goes directly behind `behind`.
    if (behind == kFirstWindowOfClass || fWindows.empty()) {
        fWindows.insert(fWindows.begin(), window);
        return;
    }
    auto at = std::find(fWindows.begin(), fWindows.end(), behind);
    if (behind == nullptr || at == fWindows.end())
        fWindows.push_back(window);
    else
        fWindows.insert(at + 1, window);
}

void WindowList::Remove(WindowRef window)
{
    fWindows.erase(std::remove(fWindows.begin(), fWindows.end(), window), fWindows.end());
    // Pending activate events for the removed window are dropped, since their message holds its
    // pointer.
    std::erase_if(fActivates, [window](const EventRecord& e) {
        return e.message == reinterpret_cast<unsigned long>(window);
    });
    if (fActive == window)
        fActive = nullptr;
}

bool WindowList::Contains(WindowRef window) const
{
    return window && std::find(fWindows.begin(), fWindows.end(), window) != fWindows.end();
}

void WindowList::MoveBehind(WindowRef window, WindowRef behind)
{
    if (!Contains(window) || window == behind)
        return;
    fWindows.erase(std::find(fWindows.begin(), fWindows.end(), window));
    Insert(window, behind);
}

WindowRef WindowList::First() const
{
    return fWindows.empty() ? nullptr : fWindows.front();
}

WindowRef WindowList::After(WindowRef window) const
{
    auto at = std::find(fWindows.begin(), fWindows.end(), window);
    if (at == fWindows.end() || at + 1 == fWindows.end())
        return nullptr;
    return *(at + 1);
}

WindowRef WindowList::FrontVisible() const
{
    for (WindowRef w : fWindows)
        if (w->fVisible)
            return w;
    return nullptr;
}

WindowRef WindowList::FrontNonFloating() const
{
    for (WindowRef w : fWindows)
        if (w->fVisible && !w->IsFloating())
            return w;
    return nullptr;
}

void WindowList::QueueActivate(WindowRef window, bool active)
{
    EventRecord e = StampedEvent(activateEvt, reinterpret_cast<unsigned long>(window));
    e.modifiers = EventModifiers(active ? (e.modifiers | activeFlag) : (e.modifiers & ~activeFlag));
    fActivates.push_back(e);
}

void WindowList::UpdateActivation()
{
    WindowRef front = FrontNonFloating();
    if (front == fActive)
        return;
    // The old active window gets a deactivate event only while it is still listed.
    if (fActive && Contains(fActive)) {
        fActive->fHilited = false;
        QueueActivate(fActive, false);
    }
    fActive = front;
    if (front) {
        front->fHilited = true;
        QueueActivate(front, true);
    }
}

void WindowList::SyncStacking(WindowRef moved) const
{
    // Raise, back to front, the visible windows from the moved one forward.
    auto at = std::find(fWindows.begin(), fWindows.end(), moved);
    if (at == fWindows.end())
        return;
    // This walks from the moved window toward the front, and each raise lands above the one before
    // it. For example, with the list A, B, C and C moved, it raises C, then B, then A, so A ends
    // on top.
    for (auto it = std::make_reverse_iterator(at + 1); it != fWindows.rend(); ++it)
        if ((*it)->fVisible && (*it)->fWidget)
            (*it)->fWidget->raise();
}

bool WindowList::NextActivate(EventRecord* event, bool remove)
{
    if (fActivates.empty())
        return false;
    if (event)
        *event = fActivates.front();
    // With remove false, the event is only peeked at and stays at the head of the queue.
    if (remove)
        fActivates.pop_front();
    return true;
}

bool WindowList::NextUpdate(EventRecord* event)
{
    // Update events are not queued. Each call finds the frontmost visible window with a non-empty
    // update region, so the same window keeps being reported until its region is emptied.
    for (WindowRef w : fWindows) {
        if (!w->fVisible || w->fUpdate.isEmpty())
            continue;
        if (event)
            *event = StampedEvent(updateEvt, reinterpret_cast<unsigned long>(w));
        return true;
    }
    return false;
}

} // namespace toolbox
