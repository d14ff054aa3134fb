// The horizontal scroll bar of a text field, in pixels: the value is how far the text's left
// edge lies left of the view's; the range is the destination's width less the view's.
#pragma once

#include "textedit/TTextEditScrollBar.h"

class TTextEditHScrollBar : public TTextEditScrollBar {
public:
    void Init(SInt16 resourceId, TWindow* window) override;
    void SetTextEdit(TTextEdit* textEdit) override;
    void ScrollTextToValue(SInt16 value) override;
    void SyncToText() override;
};
