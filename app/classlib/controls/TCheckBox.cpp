/*
 * Gives a check box click and toggle handling that inverts its value.
 */
#include "controls/TCheckBox.h"

namespace {
constexpr ControlPartCode kLastAvailableHilite = 253;
}

Boolean TCheckBox::Click(Point local)
{
    if (!fControlRef)
        return false;
    UseFont();
    // A click released outside the box leaves the value as it was and does not run Hit.
    if (TrackControl(fControlRef, local, nullptr) == kControlNoPart)
        return false;
    // The value is set directly rather than through SetValue, so Hit runs once, on the next line,
    // not twice.
    SetControlValue(fControlRef, GetControlValue(fControlRef) == 0 ? 1 : 0);
    Hit();
    return true;
}

void TCheckBox::Toggle(Boolean force)
{
    if (!fControlRef)
        return;
    // Hilite values above 253 mark the box disabled or inactive.
    if (!force && GetControlHilite(fControlRef) > kLastAvailableHilite)
        return;
    // Any value other than 1, such as a mixed value of 2, becomes 1.
    SetValue(GetValue() != 1 ? 1 : 0);
}
