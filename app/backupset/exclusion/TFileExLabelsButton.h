// The exclusion dialog's Labels button: the modal sub-dialog that chooses which Finder labels
// exclude an item. It writes the set's excluded labels itself when its OK is hit.
#pragma once

#include "controls/TButton.h"

class TFileExLabelsButton : public TButton {
public:
    void Hit() override;
};
