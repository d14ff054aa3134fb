/*
 * Sends each drawing call either to the platform's progress control or to TProgressBar's own
 * drawing. The choice is made once in Init by HasAppearance and kept in fUseAppearance. When the
 * control cannot be allocated, the bar falls back to drawing itself. The bar owns the control and
 * frees it before the base class.
 */
#include "progress/TAppearanceProgressBar.h"

#include "drawing/TextDrawing.h"
#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/Gestalt.h"
#include "platform/QuickDrawText.h"
#include "progress/TAppearanceControl.h"

#include <algorithm>

Boolean TAppearanceProgressBar::HasAppearance()
{
    SInt32 response = 0;
    // Any positive attribute value counts as present; a Gestalt failure means the bar draws
    // itself.
    return Gestalt(gestaltAppearanceAttr, &response) == noErr && response > 0;
}

void TAppearanceProgressBar::Init(const Rect& bar, TWindow* window)
{
    fUseAppearance = HasAppearance();
    // The base Init runs first, so fBarRect and fWindow are set before the control is placed.
    TProgressBar::Init(bar, window);
    fControl = nullptr;
    if (!fUseAppearance)
        return;
    fControl = new TAppearanceControl;
    CheckMemError();
    if (!fControl) {
        // Without memory for the control, the bar draws itself, so the other methods never reach a
        // null fControl.
        fUseAppearance = false;
        return;
    }
    fControl->Init(window);
    // The control covers the bar's rectangle. For example, bar (10, 20, 26, 220) gives position
    // (20, 10) and a size of 200 by 16.
    fControl->MoveTo(bar.left, bar.top);
    fControl->SizeTo(SInt16(bar.right - bar.left), SInt16(bar.bottom - bar.top));
    fControl->Show();
}

void TAppearanceProgressBar::Free()
{
    if (fControl) {
        fControl->Free();
        fControl = nullptr;
    }
    TProgressBar::Free();
}

void TAppearanceProgressBar::UseSystemFontInPort()
{
    UseWindowPort();
    UseSystemFont();
}

void TAppearanceProgressBar::Draw()
{
    if (!fUseAppearance) {
        TProgressBar::Draw();
        return;
    }
    // The empty state of the platform bar is value 0 in determinate mode.
    fControl->SetValue(0);
    fControl->MakeDeterminate();
}

void TAppearanceProgressBar::SetActive(Boolean active)
{
    // The self-drawn bar ignores activation, since TProgressBar::SetActive does nothing.
    if (fUseAppearance)
        fControl->SetActive(active);
}

void TAppearanceProgressBar::Animate()
{
    // The port and the system font are set before either path runs.
    UseSystemFontInPort();
    if (!fUseAppearance) {
        TProgressBar::Animate();
        return;
    }
    fControl->MakeIndeterminate();
}

void TAppearanceProgressBar::SetProgress(double fraction)
{
    UseSystemFontInPort();
    if (!fUseAppearance) {
        TProgressBar::SetProgress(fraction);
        return;
    }
    fControl->MakeDeterminate();
    // Fractions outside 0 to 1 are cut first. For example, 0.25 gives value 8000 out of 32000.
    fControl->SetValue(SInt16(std::clamp(fraction, 0.0, 1.0) * double(kProgressControlMaximum)));
}
