// A scroll bar bound to a text field: its value follows the text's scroll position, and
// moving it scrolls the text.
#pragma once

#include "controls/TScrollBar.h"

class TTextEdit;

class TTextEditScrollBar : public TScrollBar {
public:
    void Hit() override;
    // Binds the bar to the field and brings its range and value up to date.
    virtual void SetTextEdit(TTextEdit* textEdit);
    // Scrolls the text to the position the value stands for.
    virtual void ScrollTextToValue(SInt16 value);
    // Sets the value from the text's scroll position.
    virtual void SyncToText();

    TTextEdit* fTextEdit = nullptr;
};
