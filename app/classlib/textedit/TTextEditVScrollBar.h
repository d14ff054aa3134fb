// The vertical scroll bar of a text field, in lines: the value is the line at the top of the
// view, the maximum the line count less the whole lines in view.
#pragma once

#include "textedit/TTextEditScrollBar.h"

class TTextEditVScrollBar : public TTextEditScrollBar {
public:
    void Init(SInt16 resourceId, TWindow* window) override;
    void SetTextEdit(TTextEdit* textEdit) override;
    void ScrollTextToValue(SInt16 value) override;
    void SyncToText() override;
    // Pages by the whole lines in view less one, and scrolls the text.
    void PageUp() override;
    void PageDown() override;

    // Lines per page: the whole lines in view less one (at least one).
    SInt16 LinesPerPage() const;
};
