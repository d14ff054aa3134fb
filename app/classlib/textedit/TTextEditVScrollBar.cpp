/*
 * Keeps a text field's vertical scroll bar in line units. SetTextEdit sets the maximum and reads
 * the top line from the text, and ScrollTextToValue turns a value back into a pixel scroll. The
 * arrow action and paging move the value by a step or by a page of lines before calling Hit. The
 * value and the text position are tied by (viewRect.top - destRect.top) / line height.
 */
#include "textedit/TTextEditVScrollBar.h"

#include "textedit/TTextEdit.h"

#include <algorithm>

namespace {

void VerticalAction(ControlRef control, ControlPartCode part)
{
    // The control's reference must hold this bar; if it is null, clicks on the arrows do nothing.
    auto* bar = reinterpret_cast<TTextEditVScrollBar*>(GetControlReference(control));
    if (!bar)
        return;
    SetControlValue(control, ScrollStepValue(control, part, bar->LinesPerPage()));
    bar->Hit();
}

} // namespace

void TTextEditVScrollBar::Init(SInt16 resourceId, TWindow* window)
{
    TTextEditScrollBar::Init(resourceId, window);
    SetActionProc(&VerticalAction);
}

SInt16 TTextEditVScrollBar::LinesPerPage() const
{
    // With 10 whole lines in view a page is 9 lines, so one line overlaps; with 1 or 0 lines in
    // view it stays 1.
    return fTextEdit ? std::max<SInt16>(SInt16(fTextEdit->WholeLinesInView() - 1), 1) : 1;
}

void TTextEditVScrollBar::SetTextEdit(TTextEdit* textEdit)
{
    TTextEditScrollBar::SetTextEdit(textEdit);
    if (!fTextEdit || !fTextEdit->fTE)
        return;
    // With 50 lines and 10 in view the maximum is 40. Text shorter than the view clamps to 0.
    SetMaximum(SInt16(std::max<SInt32>(fTextEdit->GetLineCount() - fTextEdit->WholeLinesInView(), 0)));
    SyncToText();
}

void TTextEditVScrollBar::ScrollTextToValue(SInt16 value)
{
    if (!fTextEdit || !fTextEdit->fTE)
        return;
    const TEHandle te = fTextEdit->fTE;
    // For value 3, line height 12 and viewRect.top 20, destRect.top should be -16; Scroll gets the
    // difference from the current position.
    const SInt16 wantedTop = SInt16((*te)->viewRect.top - fTextEdit->LineHeight() * value);
    fTextEdit->Scroll(0, SInt16(wantedTop - (*te)->destRect.top));
}

void TTextEditVScrollBar::SyncToText()
{
    if (!fTextEdit || !fTextEdit->fTE)
        return;
    const TEHandle te = fTextEdit->fTE;
    SetValue(SInt16(((*te)->viewRect.top - (*te)->destRect.top) / fTextEdit->LineHeight()));
}

void TTextEditVScrollBar::PageUp()
{
    SetPageSize(UInt16(LinesPerPage()));
    TTextEditScrollBar::PageUp();
    Hit();
}

void TTextEditVScrollBar::PageDown()
{
    SetPageSize(UInt16(LinesPerPage()));
    TTextEditScrollBar::PageDown();
    Hit();
}
