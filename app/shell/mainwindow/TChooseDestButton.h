// The button that chooses a set's destination folder, at the left of the destination box.
#pragma once

#include "controls/TIconButton.h"

class TMirrorlaneWindow;

class TChooseDestButton : public TIconButton {
public:
    // Placed 202 pixels left of the window's right edge.
    void Init(SInt16 resourceId, TWindow* window) override;
    void Hit() override;
};
