// The scheduled-documents dialog's Open button: opens the selected schedule's document.
#pragma once

#include "controls/TButton.h"

class TScheduledDocumentsOpenButton : public TButton {
public:
    void Hit() override;
};
