// The field of the name prefix that excludes items, with its caption and focus ring.
#pragma once

#include "exclusion/TFileExTextEdit.h"

class TFileExFirstCharacterTextEdit : public TFileExTextEdit {
public:
    void Draw() override;
};
