// The field of the name suffix that excludes items, with its caption and focus ring.
#pragma once

#include "exclusion/TFileExTextEdit.h"

class TFileExLastCharacterTextEdit : public TFileExTextEdit {
public:
    void Draw() override;
};
