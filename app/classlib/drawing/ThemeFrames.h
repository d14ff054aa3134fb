// Theme frames drawn in the current port: group boxes, focus rings, separators and the default
// button's ring. "Active" follows the current port's window (PortWindowState.h).
#pragma once

#include "platform/Controls.h"
#include "platform/Types.h"

// The primary group box: drawn once inactive, then in the window's state.
void DrawGroupBox(const Rect* box);
// The group box with its label over the top edge: a rectangle 10 pixels right of the box's left
// edge, 7 pixels above its top, 18 high and the label's width plus 10 wide is erased and the
// label drawn centred in it (gray in an inactive window); the pen is reset afterwards.
void DrawLabelledGroupBox(const Rect* box, ConstStr255Param label);
// The theme focus ring on the rectangle inset by 2 pixels.
void DrawFocusRing(const Rect* box, Boolean focused);
void DrawSeparator(const Rect* box);
// Without the Aqua menu layout, a 3-pixel rounded frame around the control's bounds outset by 4
// with corner diameter height / 2 + 2; with it (this platform), nothing.
void DrawDefaultButtonRing(ControlRef control);
