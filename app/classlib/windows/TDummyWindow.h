// An invisible 1 x 1 window in front of all windows that stands in for the front window while
// the application shows none, so that there is always a port and a window to talk to.
#pragma once

#include "windows/TWindow.h"

class TDummyWindow : public TWindow {
public:
    // The resource id is not used.
    void Init(SInt16 resourceId) override;
};
