// A one-line text field of the exclusion dialog (the name prefix or suffix): activating or
// deactivating it selects its whole text and redraws it.
#pragma once

#include "textedit/TTextEdit.h"

class TFileExclusionDialog;

class TFileExTextEdit : public TTextEdit {
public:
    virtual void InitInDialog(const Rect& rect, TFileExclusionDialog* dialog);
    void Activate() override;
    void Deactivate() override;

    TFileExclusionDialog* fDialog = nullptr;

protected:
    // The field's own drawing, its focus ring (the view grown by 5 pixels; shown while the
    // dialog's focus is `focus` and the dialog is active in the front application) and its
    // bold caption, item `captionItem` of string list 133, starting at (h, v).
    void DrawFramed(SInt16 focus, SInt16 captionItem, SInt16 h, SInt16 v);
};
