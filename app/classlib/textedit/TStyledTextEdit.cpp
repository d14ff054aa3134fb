/*
 * A text field whose record comes from TEStyleNew, so each run carries its own font, face, size
 * and colour. Each style setter fills a single field of a zeroed TextStyle, and ApplyStyle passes
 * the matching mode, so only that attribute changes. Activation recolours the whole text black,
 * and deactivation recolours it gray.
 */
#include "textedit/TStyledTextEdit.h"

TEHandle TStyledTextEdit::NewRecord(const Rect& rect)
{
    return TEStyleNew(&rect, &rect);
}

void TStyledTextEdit::ColourWholeText(const RGBColor& color)
{
    SelectAll();
    SetColor(color);
    // Leaves the caret at the end of the text, so any earlier selection is not kept.
    MoveToEnd();
    Invalidate();
}

void TStyledTextEdit::Activate()
{
    if (fTE)
        TEActivate(fTE);
    ColourWholeText(RGBColor{0, 0, 0});
}

void TStyledTextEdit::Deactivate()
{
    if (fTE)
        TEDeactivate(fTE);
    ColourWholeText(RGBColor{0x7777, 0x7777, 0x7777});
}

void TStyledTextEdit::SetStyleHandle(StScrpHandle styles)
{
    // Applies the styles from offset 0 to the end of the text and redraws.
    if (fTE && styles)
        TEUseStyleScrap(0, GetLength(), styles, true, fTE);
}

void TStyledTextEdit::InsertStyled(const void* text, SInt32 length, StScrpHandle styles)
{
    if (!fTE)
        return;
    BeginDrawing();
    TEStyleInsert(text, length, styles, fTE);
    EndDrawing();
    SyncScrollBars();
}

void TStyledTextEdit::ApplyStyle(SInt16 mode, const TextStyle& style)
{
    if (!fTE)
        return;
    BeginDrawing();
    TESetStyle(mode, &style, true, fTE);
    // Font, face and size change the line breaks and heights.
    if (mode != doColor)
        TECalText(fTE);
    EndDrawing();
}

void TStyledTextEdit::SetFont(SInt16 font)
{
    TextStyle style{};
    style.tsFont = font;
    ApplyStyle(doFont, style);
}

void TStyledTextEdit::SetFace(Style face)
{
    TextStyle style{};
    style.tsFace = face;
    ApplyStyle(doFace, style);
}

void TStyledTextEdit::SetSize(SInt16 size)
{
    TextStyle style{};
    style.tsSize = size;
    ApplyStyle(doSize, style);
}

void TStyledTextEdit::SetColor(const RGBColor& color)
{
    TextStyle style{};
    style.tsColor = color;
    ApplyStyle(doColor, style);
}
