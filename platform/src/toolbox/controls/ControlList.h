// The controls of one window in the order they were made, its root control and the control
// with the keyboard focus. Lists exist only for windows that have controls.
#pragma once

#include "platform/Controls.h"

#include <functional>
#include <vector>

namespace toolbox {

class ControlList {
public:
    // The window's list; null when it has none and `create` is false.
    static ControlList* Of(WindowRef window, bool create);
    static void Forget(WindowRef window);

    void Add(ControlRef control);
    void Remove(ControlRef control);
    const std::vector<ControlRef>& All() const { return fControls; }
    // Containers before what they hold, earlier controls first: the drawing order.
    std::vector<ControlRef> InDrawingOrder() const;

    ControlRef fRoot = nullptr;
    ControlRef fFocus = nullptr;
    ControlPartCode fFocusPart = kControlFocusNoPart;

private:
    std::vector<ControlRef> fControls;
};

// Visits the control and then, depth first, what it holds.
void ForEachInTree(ControlRef control, const std::function<void(ControlRef)>& visit);

} // namespace toolbox
