// The button that opens the set's file exclusion dialog.
#pragma once

#include "controls/TButton.h"

class TMirrorlaneWindow;

class TExcludeFilesButton : public TButton {
public:
    void Hit() override;
};
