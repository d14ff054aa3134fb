// A check box: a click inverts its value and runs Hit.
#pragma once

#include "controls/TControl.h"

class TCheckBox : public TControl {
public:
    Boolean Click(Point local) override;
    // Inverts the value through SetValue (so Hit runs); nothing when the box is disabled or
    // inactive, unless forced.
    virtual void Toggle(Boolean force);
};
