// A radio button of a TRadioButtonGroup: a click selects it and clears the others.
#pragma once

#include "controls/TControl.h"

class TRadioButtonGroup;

class TRadioButton : public TControl {
public:
    void Init(SInt16 resourceId, TWindow* window) override;
    Boolean Click(Point local) override;
    virtual void SetGroup(TRadioButtonGroup* group);

    TRadioButtonGroup* fGroup = nullptr;
};
