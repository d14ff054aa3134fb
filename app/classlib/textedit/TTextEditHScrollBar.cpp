/*
 * Ties a horizontal scroll bar to a text field in pixels. Arrow and page clicks run through
 * HorizontalAction, which changes the control value and calls Hit. Hit passes the value to
 * ScrollTextToValue, which scrolls the record. SyncToText reads the scroll offset back into the
 * value.
 */
#include "textedit/TTextEditHScrollBar.h"

#include "textedit/TTextEdit.h"

#include <algorithm>

namespace {

constexpr SInt16 kArrowStep = 10;

void HorizontalAction(ControlRef control, ControlPartCode part)
{
    auto* bar = reinterpret_cast<TTextEditHScrollBar*>(GetControlReference(control));
    if (!bar || !bar->fTextEdit || !bar->fTextEdit->fTE)
        return;
    const Rect& view = (*bar->fTextEdit->fTE)->viewRect;
    const int page = view.right - view.left;
    // The arrows move 10 pixels, and the page parts move one view width.
    int step = 0;
    switch (part) {
    case kControlUpButtonPart: step = -kArrowStep; break;
    case kControlDownButtonPart: step = kArrowStep; break;
    case kControlPageUpPart: step = -page; break;
    case kControlPageDownPart: step = page; break;
    default: return;
    }
    const int low = GetControlMinimum(control);
    // The maximum is raised to the minimum when it lies below it, so the clamp range is never
    // empty.
    const int high = std::max(low, int(GetControlMaximum(control)));
    SetControlValue(control, SInt16(std::clamp(GetControlValue(control) + step, low, high)));
    bar->Hit();
}

} // namespace

void TTextEditHScrollBar::Init(SInt16 resourceId, TWindow* window)
{
    TTextEditScrollBar::Init(resourceId, window);
    SetActionProc(&HorizontalAction);
}

void TTextEditHScrollBar::SetTextEdit(TTextEdit* textEdit)
{
    TTextEditScrollBar::SetTextEdit(textEdit);
    if (!fTextEdit || !fTextEdit->fTE)
        return;
    const TEHandle te = fTextEdit->fTE;
    // Example: a 500-pixel destination in a 300-pixel view gives a maximum of 200; a destination
    // narrower than the view gives 0.
    const int range = ((*te)->destRect.right - (*te)->destRect.left)
        - ((*te)->viewRect.right - (*te)->viewRect.left);
    SetMaximum(SInt16(std::max(range, 0)));
    SyncToText();
}

void TTextEditHScrollBar::ScrollTextToValue(SInt16 value)
{
    if (!fTextEdit || !fTextEdit->fTE)
        return;
    const TEHandle te = fTextEdit->fTE;
    // Example: with view left 10, destination left 10 and value 50, the wanted left is -40, so the
    // text scrolls by -50. SyncToText then reads 10 - (-40) = 50.
    const SInt16 wantedLeft = SInt16((*te)->viewRect.left - value);
    fTextEdit->Scroll(SInt16(wantedLeft - (*te)->destRect.left), 0);
}

void TTextEditHScrollBar::SyncToText()
{
    if (!fTextEdit || !fTextEdit->fTE)
        return;
    const TEHandle te = fTextEdit->fTE;
    SetValue(SInt16((*te)->viewRect.left - (*te)->destRect.left));
}
