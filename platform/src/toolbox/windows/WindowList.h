// The window list, front to back, and the activation that follows it: whenever the frontmost
// visible non-floating window changes, the old one is unhighlighted and gets a deactivate
// event, the new one is highlighted and gets an activate event. Update events come from the
// frontmost visible window with a non-empty update region.
#pragma once

#include "toolbox/events/WindowEventSource.h"
#include "toolbox/windows/WindowRecord.h"

#include <deque>
#include <vector>

namespace toolbox {

class WindowList : public WindowEventSource {
public:
    static WindowList& Shared();

    void Insert(WindowRef window, WindowRef behind);
    void Remove(WindowRef window);
    bool Contains(WindowRef window) const;
    void MoveBehind(WindowRef window, WindowRef behind);
    const std::vector<WindowRef>& Windows() const { return fWindows; }
    WindowRef First() const;
    WindowRef After(WindowRef window) const;
    WindowRef FrontVisible() const;
    WindowRef FrontNonFloating() const;
    // Recomputes the active window after a change of order or visibility.
    void UpdateActivation();
    // Raises the Qt windows so that their stacking follows the list.
    void SyncStacking(WindowRef moved) const;

    bool NextActivate(EventRecord* event, bool remove) override;
    bool NextUpdate(EventRecord* event) override;

private:
    WindowList();
    void QueueActivate(WindowRef window, bool active);

    std::vector<WindowRef> fWindows;
    std::deque<EventRecord> fActivates;
    WindowRef fActive = nullptr;
};

} // namespace toolbox
