/*
 * Draws the frame of the schedule dialog's radio group outside the buttons' bounds rather than on
 * them.
 */
#include "scheduledialogs/TScheduleRadioButtonGroup.h"

#include "drawing/ThemeFrames.h"
#include "platform/QuickDraw.h"

namespace {
constexpr SInt16 kFrameOutset = 6;
constexpr SInt16 kExtraTop = 6;
} // namespace

void TScheduleRadioButtonGroup::DrawFrame()
{
    Rect frame = fBounds;
    // A negative inset grows every side, so a top of 20 becomes 14 here and 8 after the next step.
    InsetRect(&frame, -kFrameOutset, -kFrameOutset);
    frame.top = SInt16(frame.top - kExtraTop);
    DrawGroupBox(&frame);
}
