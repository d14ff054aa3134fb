// The box that shows whether "MrLf" (backup sets) is in the type list, and adds or removes it.
#pragma once

#include "controls/TCheckBox.h"

class TFileExIgnoreMLDocsCheck : public TCheckBox {
public:
    Boolean Click(Point local) override;
};
