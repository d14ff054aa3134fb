// The push button that Return presses, drawn as the default button.
#pragma once

#include "controls/TButton.h"

class TDefaultButton : public TButton {
public:
    void Init(SInt16 resourceId, TWindow* window) override;
};
