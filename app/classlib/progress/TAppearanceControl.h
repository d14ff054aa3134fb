// The platform's progress indicator as a control: range 0 to 32000, determinate or
// indeterminate (animated by the platform).
#pragma once

#include "controls/TControl.h"

class TAppearanceControl : public TControl {
public:
    // Makes the indicator in the window, hidden at (-1, -1, 0, 0).
    virtual void Init(TWindow* window);
    virtual void MakeDeterminate();
    virtual void MakeIndeterminate();

    Boolean fDeterminate = true;

protected:
    void SetDeterminate(Boolean determinate);
};

enum : SInt16 { kProgressControlMaximum = 32000 };
