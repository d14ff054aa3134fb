// The exclusion dialog's Cancel button: closes the dialog without storing anything.
#pragma once

#include "controls/TButton.h"

class TFileExCancelButton : public TButton {
public:
    void Hit() override;
};
