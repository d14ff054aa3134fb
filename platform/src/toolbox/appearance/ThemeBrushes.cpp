// Theme brushes and text colours as port backgrounds and pens.
#include "platform/Appearance.h"
#include "platform/Errors.h"

#include "toolbox/appearance/ThemeColors.h"
#include "toolbox/quickdraw/Port.h"
#include "toolbox/windows/WindowRecord.h"

using namespace toolbox;

// A window that is not live gets paramErr. The brush's active colour becomes the port's back
// colour; with inUpdate, the whole port image is invalidated and erased.
OSStatus SetThemeWindowBackground(WindowRef inWindow, ThemeBrush inBrush, Boolean inUpdate)
{
    if (!WindowRecord::IsLive(inWindow))
        return paramErr;
    OpaqueGrafPtr& port = inWindow->fPort;
    port.fThemeBackground = inBrush;
    port.fThemeBackgroundActive = true;
    port.fBackColor = FromQColor(ThemeColors::BrushColor(inBrush, true));
    if (inUpdate)
        inWindow->InvalidateAndErase(QRegion(port.fImage.rect()));
    return noErr;
}

OSStatus SetThemeBackground(ThemeBrush inBrush, SInt16, Boolean)
{
    // Acts on the current port, leaves fThemeBackgroundActive alone and redraws nothing; the last
    // two arguments are ignored.
    OpaqueGrafPtr& port = CurrentPort();
    port.fThemeBackground = inBrush;
    port.fBackColor = FromQColor(ThemeColors::BrushColor(inBrush, true));
    return noErr;
}

OSStatus SetThemePen(ThemeBrush inBrush, SInt16, Boolean)
{
    // Pens and text colours always use the active colour, whatever the arguments say.
    CurrentPort().fForeColor = FromQColor(ThemeColors::BrushColor(inBrush, true));
    return noErr;
}

OSStatus SetThemeTextColor(ThemeTextColor inColor, SInt16, Boolean)
{
    CurrentPort().fForeColor = FromQColor(ThemeColors::TextColor(inColor, true));
    return noErr;
}

OSStatus GetThemeBrushAsColor(ThemeBrush inBrush, SInt16, Boolean, RGBColor* outColor)
{
    if (!outColor)
        return paramErr;
    *outColor = FromQColor(ThemeColors::BrushColor(inBrush, true));
    return noErr;
}

OSStatus GetThemeTextColor(ThemeTextColor inColor, SInt16, Boolean, RGBColor* outColor)
{
    if (!outColor)
        return paramErr;
    *outColor = FromQColor(ThemeColors::TextColor(inColor, true));
    return noErr;
}

// Writes each channel's midpoint of the two colours into foreGround. The UInt32 sum avoids 16-bit
// overflow, so 0xFFFF and 0x0000 give 0x7FFF. It returns false only for null pointers.
Boolean GetGray(GDHandle, const RGBColor* backGround, RGBColor* foreGround)
{
    if (!backGround || !foreGround)
        return false;
    *foreGround = RGBColor{UInt16((UInt32(backGround->red) + foreGround->red) / 2),
        UInt16((UInt32(backGround->green) + foreGround->green) / 2),
        UInt16((UInt32(backGround->blue) + foreGround->blue) / 2)};
    return true;
}
