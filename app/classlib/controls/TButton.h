// A push button.
#pragma once

#include "controls/TControl.h"

class TButton : public TControl {
public:
    // The keyboard's click: shows the button pressed for a moment, then runs Hit. Nothing when
    // the button is highlighted already (pressed, disabled or inactive).
    virtual void Press();
};

enum : SInt16 { kPressTicks = 10 };
