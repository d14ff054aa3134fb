/*
 * Draws like the base field but neither erases the view nor frames it, and colours the text gray
 * in an inactive window.
 */
#include "textedit/TTextEditNoFrame.h"

#include "platform/QuickDraw.h"
#include "windows/TWindow.h"

void TTextEditNoFrame::Draw()
{
    if (!fTE)
        return;
    constexpr RGBColor kInactive{0x7777, 0x7777, 0x7777};
    constexpr RGBColor kBlack{0, 0, 0};
    BeginDrawing();
    RGBForeColor(fWindow && !fWindow->fActive ? &kInactive : &kBlack);
    const Rect view = (*fTE)->viewRect;
    TEUpdate(&view, fTE);
    RGBForeColor(&kBlack);
    EndDrawing();
}
