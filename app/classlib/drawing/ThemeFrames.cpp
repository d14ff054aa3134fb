/*
 * Draws theme frames in the current port through the Appearance calls, taking the active or
 * inactive look from the current port's window. The group box and separator calls pass their
 * results to CheckResult.
 */
#include "drawing/ThemeFrames.h"

#include "drawing/PenColors.h"
#include "drawing/PortWindowState.h"
#include "drawing/SystemValues.h"
#include "drawing/TextDrawing.h"
#include "errors/CheckError.h"
#include "platform/Appearance.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"

void DrawGroupBox(const Rect* box)
{
    CheckResult(OSErr(DrawThemePrimaryGroup(box, kThemeStateInactive)));
    CheckResult(OSErr(DrawThemePrimaryGroup(box, CurrentWindowThemeState())));
}

void DrawLabelledGroupBox(const Rect* box, ConstStr255Param label)
{
    DrawGroupBox(box);
    const SInt16 left = SInt16(box->left + 10);
    const SInt16 top = SInt16(box->top - 7);
    Rect labelBox = {top, left, SInt16(top + 18), SInt16(left + StringWidth(label) + 10)};
    EraseRect(&labelBox);
    if (CurrentWindowIsInactive())
        SetGrayTextColor();
    FontInfo info;
    GetFontInfo(&info);
    // Centres the font's ascent-to-descent height in the 18-pixel label rectangle: with ascent 12
    // and descent 3, the baseline is (18 + 12 - 3) / 2 = 13 below top.
    const SInt16 baseline = SInt16(top + (18 + info.ascent - info.descent) / 2);
    DrawStringAligned(label, SInt16((labelBox.left + labelBox.right) / 2), baseline, kDrawAlignCentre);
    ResetPen();
}

void DrawFocusRing(const Rect* box, Boolean focused)
{
    Rect ring = *box;
    InsetRect(&ring, 2, 2);
    DrawThemeFocusRect(&ring, focused);
}

void DrawSeparator(const Rect* box)
{
    CheckResult(OSErr(DrawThemeSeparator(box, CurrentWindowThemeState())));
}

void DrawDefaultButtonRing(ControlRef control)
{
    if (IsAquaMenuLayout() || !control)
        return;
    Rect bounds;
    GetControlBounds(control, &bounds);
    InsetRect(&bounds, -4, -4);
    PenState saved;
    // The pen is saved and restored so that the 3-pixel size does not carry into later drawing.
    GetPenState(&saved);
    PenSize(3, 3);
    // The corner comes from the outset height: a 20-pixel button becomes 28 high and gets a 28 / 2
    // + 2 = 16-pixel corner.
    const SInt16 corner = SInt16((bounds.bottom - bounds.top) / 2 + 2);
    FrameRoundRect(&bounds, corner, corner);
    SetPenState(&saved);
}
