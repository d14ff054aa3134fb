/*
 * Wraps the platform's progress-bar control. Init creates the control and attaches it to the
 * window. fDeterminate tracks the current mode, so switching mode calls the platform only when the
 * mode really changes.
 */
#include "progress/TAppearanceControl.h"

#include "errors/CheckError.h"
#include "objects/ReportResult.h"
#include "windows/TWindow.h"

void TAppearanceControl::Init(TWindow* window)
{
    InitObject();
    // The control starts off-screen and empty until its owner moves and sizes it.
    const Rect bounds{-1, -1, 0, 0};
    const unsigned char noTitle[] = {0};
    ControlRef control = NewControl(window ? window->fWindowRef : nullptr, &bounds, noTitle,
        false, 0, 0, kProgressControlMaximum, kControlProgressBarProc, nullptr);
    CheckMemError();
    // This matches the mode of a newly created progress control, so the first call that asks for
    // determinate sends nothing.
    fDeterminate = true;
    Attach(control, window, false);
}

void TAppearanceControl::SetDeterminate(Boolean determinate)
{
    // Nothing is sent when there is no control or when the mode already matches.
    if (!fControlRef || fDeterminate == determinate)
        return;
    // The platform's tag takes the indeterminate flag, which is the opposite of the argument.
    const Boolean indeterminate = !determinate;
    CheckResult(SetControlData(fControlRef, kControlEntireControl,
        kControlProgressBarIndeterminateTag, sizeof indeterminate, &indeterminate));
    fDeterminate = determinate;
}

void TAppearanceControl::MakeDeterminate()
{
    SetDeterminate(true);
}

void TAppearanceControl::MakeIndeterminate()
{
    SetDeterminate(false);
}
