// The exclusion dialog's Add button: adds the type of a file the user chooses.
#pragma once

#include "controls/TButton.h"

class TFileExAddButton : public TButton {
public:
    void Hit() override;
};
