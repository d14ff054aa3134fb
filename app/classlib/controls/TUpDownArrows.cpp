/*
 * Handles a click on the little arrows. The part under the point is checked first, then tracked,
 * and Up or Down runs only when the mouse is released on that same arrow.
 */
#include "controls/TUpDownArrows.h"

Boolean TUpDownArrows::Click(Point local)
{
    if (!fControlRef)
        return false;
    UseFont();
    const ControlPartCode part = TestControl(fControlRef, local);
    if (part != kControlUpButtonPart && part != kControlDownButtonPart)
        return false;
    if (TrackControl(fControlRef, local, nullptr) == part) {
        if (part == kControlUpButtonPart)
            Up();
        else
            Down();
    }
    // A release off the arrow still returns true, because an arrow was hit.
    return true;
}

void TUpDownArrows::Up()
{
    Hit();
}

void TUpDownArrows::Down()
{
    Hit();
}
