// The button that chooses a set's source folder, at the right of the source box.
#pragma once

#include "controls/TIconButton.h"

class TMirrorlaneWindow;

class TChooseSourceButton : public TIconButton {
public:
    void Init(SInt16 resourceId, TWindow* window) override;
    void Hit() override;
};
