/*
 * Hit scrolls the text to the current value; the base scroll and sync steps do nothing unless a
 * subclass overrides them.
 */
#include "textedit/TTextEditScrollBar.h"

void TTextEditScrollBar::Hit()
{
    ScrollTextToValue(GetValue());
}

void TTextEditScrollBar::SetTextEdit(TTextEdit* textEdit)
{
    fTextEdit = textEdit;
}

void TTextEditScrollBar::ScrollTextToValue(SInt16)
{
}

void TTextEditScrollBar::SyncToText()
{
}
