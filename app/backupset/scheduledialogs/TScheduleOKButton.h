// The schedule dialog's OK button: stores the schedule the dialog shows and closes the dialog.
#pragma once

#include "controls/TDefaultButton.h"

class TScheduleOKButton : public TDefaultButton {
public:
    void Hit() override;
};
