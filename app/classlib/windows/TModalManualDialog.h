// A modal dialog that the library draws itself (platform window kind 11): while it is in front,
// clicks in other windows only beep and other windows cannot come in front of it.
#pragma once

#include "windows/TManualDialog.h"

class TModalManualDialog : public TManualDialog {
public:
    void Init(SInt16 resourceId) override;
};
