// The copy-mode pop-up of a set's window: a change marks the set dirty and redraws the mode icon.
#pragma once

#include "controls/TPopUpMenu.h"

class TMirrorlaneWindow;

class TMLWindPopUpMenu : public TPopUpMenu {
public:
    Boolean Click(Point local) override;
};
