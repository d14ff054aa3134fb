// The box that shows whether "APPL" (applications) is in the type list, and adds or removes it.
#pragma once

#include "controls/TCheckBox.h"

class TFileExIgnoreApplsCheck : public TCheckBox {
public:
    Boolean Click(Point local) override;
};
