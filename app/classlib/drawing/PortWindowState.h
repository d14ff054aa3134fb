// Whether the current port belongs to a window that is drawn inactive. A window object is active
// exactly while its window is highlighted (the event loop's activate and deactivate events set
// both together), so the highlight of the port's window tells; a port with no window counts as
// active.
#pragma once

#include "platform/Types.h"

Boolean CurrentWindowIsInactive();
// kThemeStateActive or kThemeStateInactive for the current port's window.
UInt32 CurrentWindowThemeState();
