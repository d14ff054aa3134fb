// The schedule dialog's Cancel button: closes the dialog and leaves the schedule list as it was.
#pragma once

#include "controls/TButton.h"

class TScheduleCancelButton : public TButton {
public:
    void Hit() override;
};
