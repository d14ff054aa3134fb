// The Start button of a set's window: runs the set.
#pragma once

#include "controls/TDefaultButton.h"

class TMirrorlaneWindow;

class TStartButton : public TDefaultButton {
public:
    void Hit() override;
};
