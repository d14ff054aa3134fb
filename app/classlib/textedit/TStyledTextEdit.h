// A text field on a styled record: fonts, faces, sizes and colours per run. Active, the whole
// text is black; inactive, gray.
#pragma once

#include "textedit/TTextEdit.h"

class TStyledTextEdit : public TTextEdit {
public:
    void Activate() override;
    void Deactivate() override;
    // Installs a new style table for the whole text.
    virtual void SetStyleHandle(StScrpHandle styles);
    virtual void InsertStyled(const void* text, SInt32 length, StScrpHandle styles);
    // These apply to the selection.
    virtual void SetFont(SInt16 font);
    virtual void SetFace(Style face);
    virtual void SetSize(SInt16 size);
    virtual void SetColor(const RGBColor& color);

protected:
    TEHandle NewRecord(const Rect& rect) override;

private:
    void ColourWholeText(const RGBColor& color);
    void ApplyStyle(SInt16 mode, const TextStyle& style);
};
