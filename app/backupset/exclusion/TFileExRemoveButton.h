// The exclusion dialog's Remove button: removes the selected type from the list, turning off the
// applications or backup-sets box when it was theirs, and becomes inactive.
#pragma once

#include "controls/TButton.h"

class TFileExRemoveButton : public TButton {
public:
    void Hit() override;
};
