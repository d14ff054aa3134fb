/*
 * Makes scroll bars whose arrows and page areas scroll through an action procedure while the mouse
 * is held. ScrollStepValue works out the next value for such a procedure. The thumb runs Hit only
 * on release.
 */
#include "controls/TScrollBar.h"

#include <algorithm>

void TScrollBar::Free()
{
    // The action is cleared from the control before its procedure is disposed of, so the control
    // keeps no pointer to a disposed procedure.
    if (fActionProc) {
        if (fControlRef && IsValidControlHandle(fControlRef))
            SetControlAction(fControlRef, nullptr);
        DisposeControlActionUPP(fActionProc);
        fActionProc = nullptr;
    }
    TControl::Free();
}

Boolean TScrollBar::Click(Point local)
{
    if (!fControlRef)
        return false;
    UseFont();
    const ControlPartCode part = TestControl(fControlRef, local);
    if (part == kControlNoPart)
        return false;
    // Dragging the thumb runs Hit only when it is released on the thumb. Arrows and page areas
    // call fActionProc repeatedly during tracking, and Hit is not run for them here.
    if (part == kControlIndicatorPart) {
        if (TrackControl(fControlRef, local, nullptr) == kControlIndicatorPart)
            Hit();
    } else {
        TrackControl(fControlRef, local, fActionProc);
    }
    return true;
}

void TScrollBar::SetActionProc(ControlActionProcPtr procedure)
{
    if (fActionProc)
        DisposeControlActionUPP(fActionProc);
    fActionProc = NewControlActionUPP(procedure);
    // A new action procedure sets the page size back to the default.
    fPageSize = kDefaultPageSize;
}

void TScrollBar::SetPageSize(UInt16 lines)
{
    fPageSize = lines;
}

void TScrollBar::LineUp()
{
    // SetValue runs Hit, and the platform keeps the value within the range.
    SetValue(SInt16(GetValue() - 1));
}

void TScrollBar::LineDown()
{
    SetValue(SInt16(GetValue() + 1));
}

void TScrollBar::PageUp()
{
    SetValue(SInt16(GetValue() - fPageSize));
}

void TScrollBar::PageDown()
{
    SetValue(SInt16(GetValue() + fPageSize));
}

// Gives the value one step further for the part: one line for the arrows, linesPerPage for the
// page areas, kept within the range. Any other part returns the current value.
SInt16 ScrollStepValue(ControlRef control, ControlPartCode part, SInt16 linesPerPage)
{
    const int value = GetControlValue(control);
    int step = 0;
    switch (part) {
    case kControlUpButtonPart:
        step = -1;
        break;
    case kControlDownButtonPart:
        step = 1;
        break;
    case kControlPageUpPart:
        step = -linesPerPage;
        break;
    case kControlPageDownPart:
        step = linesPerPage;
        break;
    default:
        return SInt16(value);
    }
    const int low = GetControlMinimum(control);
    // The maximum is raised to the minimum when below it, because std::clamp needs low not above
    // high. Example: value 95, maximum 100, page down by 10 gives 100.
    const int high = std::max(low, int(GetControlMaximum(control)));
    return SInt16(std::clamp(value + step, low, high));
}
