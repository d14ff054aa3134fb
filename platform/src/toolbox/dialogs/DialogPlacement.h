// The position words of 'DLOG' and 'ALRT' resources: centred or at the alert position (a
// third of the way down) on the main screen or on the screen of the front window; staggered
// and other positions leave the window where its resource put it.
#pragma once

#include "platform/Windows.h"

namespace toolbox {

void PlaceByPosition(WindowRef window, UInt16 position);

} // namespace toolbox
