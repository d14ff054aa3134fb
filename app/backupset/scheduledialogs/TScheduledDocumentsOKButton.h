// The scheduled-documents dialog's OK button: closes the dialog.
#pragma once

#include "controls/TDefaultButton.h"

class TScheduledDocumentsOKButton : public TDefaultButton {
public:
    void Hit() override;
};
