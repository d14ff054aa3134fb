// The scheduled-documents dialog's Remove button: removes the selected schedule.
#pragma once

#include "controls/TButton.h"

class TScheduledDocumentsRemoveButton : public TButton {
public:
    void Hit() override;
};
