// The library's colour presets and pen resets, applied to the current port.
#pragma once

#include "platform/Types.h"

enum : SInt16 {
    kGrayTextPreset = 1,       // text in inactive windows, the time-remaining line
    kProgressEmptyPreset = 3,  // empty part of a drawn progress bar, active window
    kProgressInactivePreset = 4,
    kDetailsPreset = 5,        // main window details
    kProgressFilledPreset = 6,
    kLinkColorPreset = 12,
};

// Sets the port's foreground to preset n (1 to 12); any other n leaves it alone.
void SetPresetColor(SInt16 n);
// The preset's colour; false for a number outside the table.
Boolean GetPresetColor(SInt16 n, RGBColor* color);
// Black pen pattern, the classic black foreground (ForeColor 33) and the RGB foreground black.
void ResetPen();
// The same with white (ForeColor 30, RGB all 0xFFFF).
void ResetPenWhite();
// The gray halfway between black and white for the current port's screen; preset 1 when the
// platform cannot give one.
void SetGrayTextColor();
