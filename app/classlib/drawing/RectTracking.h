// Rectangles in the current port: tracking a click and converting between local and global
// coordinates.
#pragma once

#include "platform/Types.h"

// While the button is down, shows the rectangle inverted whenever the mouse is inside it;
// returns whether the button was released inside (the rectangle is then left inverted).
Boolean TrackRectClick(const Rect* rect);
// Both corners converted with the current port.
void LocalToGlobalRect(Rect* rect);
void GlobalToLocalRect(Rect* rect);
