/*
 * Keeps the radio buttons of one group in a list it owns, and the rectangle that encloses them.
 * Clicks come back through ButtonHit, which sets the clicked button on and the others off. Freeing
 * the group frees the list, which frees the buttons.
 */
#include "controls/TRadioButtonGroup.h"

#include "controls/TRadioButton.h"
#include "controls/TRadioButtonArray.h"
#include "drawing/ThemeFrames.h"
#include "errors/CheckError.h"
#include "objects/ReportResult.h"
#include "platform/Appearance.h"

#include <algorithm>

namespace {
constexpr SInt16 kEmptyBound = 32000;
constexpr SInt16 kBottomMargin = 2;
constexpr SInt16 kFrameOutset = 3;
} // namespace

void TRadioButtonGroup::Init()
{
    InitObject();
    fButtons = new TRadioButtonArray;
    CheckMemError();
    if (fButtons)
        fButtons->Init();
    // The rectangle starts inverted, so the first button's bounds replace it whole. Example: a
    // first button at 10, 20, 30, 120 gives fBounds 10, 20, 32, 120 after the bottom margin.
    fBounds = Rect{kEmptyBound, kEmptyBound, SInt16(-kEmptyBound), SInt16(-kEmptyBound)};
}

void TRadioButtonGroup::Free()
{
    if (fButtons) {
        fButtons->Free();
        fButtons = nullptr;
    }
    TObject::Free();
}

void TRadioButtonGroup::AddButton(SInt16 resourceId, TWindow* window)
{
    auto* button = new TRadioButton;
    CheckMemError();
    if (!button)
        return;
    button->Init(resourceId, window);
    button->SetGroup(this);
    // A button whose control failed is still listed but does not widen the frame.
    if (button->fControlRef) {
        Rect bounds{};
        GetControlBounds(button->fControlRef, &bounds);
        fBounds.top = std::min(fBounds.top, bounds.top);
        fBounds.left = std::min(fBounds.left, bounds.left);
        fBounds.bottom = std::max(fBounds.bottom, SInt16(bounds.bottom + kBottomMargin));
        fBounds.right = std::max(fBounds.right, bounds.right);
    }
    if (fButtons)
        fButtons->AddObject(button);
}

void TRadioButtonGroup::SelectButton(SInt16 n)
{
    // n counts from 1. Out-of-range numbers are ignored. Using SetValue runs the button's Hit but
    // not ButtonHit.
    if (fButtons && n >= 1 && UInt32(n) <= fButtons->Count())
        fButtons->GetButton(UInt32(n - 1))->SetValue(1);
}

void TRadioButtonGroup::DrawFrame()
{
    Rect frame = fBounds;
    InsetRect(&frame, -kFrameOutset, -kFrameOutset);
    DrawGroupBox(&frame);
}

void TRadioButtonGroup::ButtonHit(TRadioButton* button)
{
    if (!fButtons)
        return;
    for (UInt32 i = 0; i < fButtons->Count(); ++i) {
        TRadioButton* each = fButtons->GetButton(i);
        // The values are set directly, so no button's Hit runs here. The clicked button has
        // already had its own.
        if (each->fControlRef)
            SetControlValue(each->fControlRef, each == button ? 1 : 0);
    }
}

SInt16 TRadioButtonGroup::GetSelected()
{
    if (!fButtons)
        return 0;
    // The first button whose value is 1 wins.
    for (UInt32 i = 0; i < fButtons->Count(); ++i)
        if (fButtons->GetButton(i)->GetValue() == 1)
            return SInt16(i + 1);
    return 0;
}
