// A button showing an icon, with its title written centred under it.
#pragma once

#include "controls/TButton.h"

class TIconButton : public TButton {
public:
    void Draw() override;
};
