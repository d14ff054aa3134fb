/*
 * Gives a push button a keyboard press that shows the button pressed for a moment.
 */
#include "controls/TButton.h"

#include "platform/Ticks.h"

void TButton::Press()
{
    if (!fControlRef || GetControlHilite(fControlRef) != kControlNoPart)
        return;
    Hilite(kControlButtonPart);
    // The button stays drawn pressed for kPressTicks (10 ticks) before it is released and Hit
    // runs.
    Delay(kPressTicks, nullptr);
    Hilite(kControlNoPart);
    Hit();
}
