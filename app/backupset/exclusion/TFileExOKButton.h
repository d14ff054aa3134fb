// The exclusion dialog's OK button: stores the rules into the set and closes the dialog.
#pragma once

#include "controls/TDefaultButton.h"

class TFileExOKButton : public TDefaultButton {
public:
    void Hit() override;
};
