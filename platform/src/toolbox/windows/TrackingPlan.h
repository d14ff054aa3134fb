// A planned end for the next mouse-tracking loop of the Window Manager: where the mouse goes and
// that the button comes up. Tests and the demonstration program set it (ToolboxTesting.h) so that
// a drag, a resize or a box tracked while the button is held ends at a known place without a
// person moving the mouse.
#pragma once

#include "platform/Types.h"

namespace toolbox {

class TrackingPlan {
public:
    static void Set(Point releaseAt);
    static void Clear();
    // Applies the plan (mouse moved, button up) and forgets it; false when there is none.
    static bool Apply();
};

} // namespace toolbox
