// A check box of a set's window that holds a setting of the set: a change marks the set dirty.
#pragma once

#include "controls/TCheckBox.h"

class TMirrorlaneWindow;

class TMLWindCheckBox : public TCheckBox {
public:
    void Hit() override;
};
