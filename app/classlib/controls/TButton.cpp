#include "controls/TButton.h"

#include "platform/Ticks.h"

void TButton::Press()
{
    if (!fControlRef || GetControlHilite(fControlRef) == kControlButtonPart)
        return;
    Hilite(kControlButtonPart);
    Delay(kPressTicks, nullptr);
    Hilite(kControlNoPart);
    Hit();
}
