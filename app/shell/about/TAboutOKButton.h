// The about window's OK button: asks its window to close.
#pragma once

#include "controls/TDefaultButton.h"

class TAboutOKButton : public TDefaultButton {
public:
    void Hit() override;
};
