/*
 * Holds one pending mouse position in a function-local static. Apply moves the mouse there,
 * releases the button and clears the plan, so each plan serves a single tracking loop.
 */
#include "toolbox/windows/TrackingPlan.h"

#include "toolbox/events/InputState.h"

#include <optional>

namespace toolbox {
namespace {

std::optional<Point>& Planned()
{
    static std::optional<Point> planned;
    return planned;
}

} // namespace

void TrackingPlan::Set(Point releaseAt)
{
    Planned() = releaseAt;
}

void TrackingPlan::Clear()
{
    Planned().reset();
}

bool TrackingPlan::Apply()
{
    if (!Planned())
        return false;
    InputState::Shared().SetMouse(*Planned());
    InputState::Shared().SetButton(false);
    Planned().reset();
    return true;
}

} // namespace toolbox
