/*
 * Draws an icon button's title under the control, centred 16 pixels from its left edge.
 */
#include "controls/TIconButton.h"

#include "drawing/PenColors.h"
#include "platform/QuickDrawText.h"

namespace {
constexpr SInt16 kTitleCentreOffset = 16;
}

void TIconButton::Draw()
{
    TButton::Draw();
    if (!fControlRef)
        return;
    Str255 title;
    GetTitle(title);
    const Rect bounds = Bounds();
    FontInfo info{};
    // GetFontInfo and StringWidth measure with the control's font, which Draw has just set in the
    // port.
    GetFontInfo(&info);
    const SInt16 width = StringWidth(title);
    const SInt16 centre = SInt16(bounds.left + kTitleCentreOffset);
    ::MoveTo(SInt16(centre - width / 2), SInt16(bounds.bottom + info.ascent + info.leading - 1));
    if (GetControlHilite(fControlRef) == kControlNoPart) {
        ForeColor(blackColor);
    } else {
        // Pressed: the title in the window's gray text colour.
        SetGrayTextColor();
    }
    DrawString(title);
    // The pen is reset after drawing the title, so later drawing does not use the title's colour.
    ResetPen();
}
