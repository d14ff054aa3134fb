// A text field drawn without erasing and without a frame: text laid over what the window
// draws around it.
#pragma once

#include "textedit/TTextEdit.h"

class TTextEditNoFrame : public TTextEdit {
public:
    void Draw() override;
};
