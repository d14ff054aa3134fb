/*
 * Reads the highlight of the window that owns the current port and turns it into a theme drawing
 * state.
 */
#include "drawing/PortWindowState.h"

#include "platform/Appearance.h"
#include "platform/QuickDraw.h"
#include "platform/Windows.h"

Boolean CurrentWindowIsInactive()
{
    WindowRef window = GetWindowFromPort(GetQDGlobalsThePort());
    return window && !IsWindowHilited(window);
}

UInt32 CurrentWindowThemeState()
{
    return CurrentWindowIsInactive() ? kThemeStateInactive : kThemeStateActive;
}
