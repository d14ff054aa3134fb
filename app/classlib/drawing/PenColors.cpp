/*
 * Sets the current port's pen colour from a table of RGB presets, or resets the pen to black or
 * white. Presets are numbered from 1, so preset n is table entry n-1. ResetPenTo sets the pattern,
 * the classic foreground and the RGB foreground together so that both colour models agree.
 */
#include "drawing/PenColors.h"

#include "platform/Appearance.h"
#include "platform/QuickDraw.h"

#include <iterator>

namespace {

// Twelve entries in preset order; the preset constants index into this order, counting from 1.
constexpr RGBColor kPresets[] = {
    {0x7777, 0x7777, 0x7777},
    {0xCCCC, 0xCCCC, 0xCCCC},
    {0xDDDD, 0xDDDD, 0xDDDD},
    {0xEEEE, 0xEEEE, 0xEEEE},
    {0xAAAA, 0xAAAA, 0xAAAA},
    {0x4444, 0x4444, 0x4444},
    {0xCCCC, 0xCCCC, 0xFFFF},
    {0xAAAA, 0x8888, 0xCCCC},
    {0xFFFF, 0, 0},
    {0, 0xFFFF, 0},
    {0, 0x8888, 0},
    {0, 0, 0xFFFF},
};

void ResetPenTo(SInt32 classicColor, UInt16 component)
{
    Pattern black;
    PenPat(GetQDGlobalsBlack(&black));
    ForeColor(classicColor);
    // Using one component for all three channels gives a gray from black (0) to white (0xFFFF).
    RGBColor color = {component, component, component};
    RGBForeColor(&color);
}

} // namespace

Boolean GetPresetColor(SInt16 n, RGBColor* color)
{
    // For example, n 12 reads kPresets[11], while n 0 or 13 returns false and leaves color
    // untouched.
    if (n < 1 || n > SInt16(std::size(kPresets)))
        return false;
    *color = kPresets[n - 1];
    return true;
}

void SetPresetColor(SInt16 n)
{
    RGBColor color;
    if (GetPresetColor(n, &color))
        RGBForeColor(&color);
}

void ResetPen()
{
    ResetPenTo(blackColor, 0);
}

void ResetPenWhite()
{
    ResetPenTo(whiteColor, 0xFFFF);
}

void SetGrayTextColor()
{
    const RGBColor black = {0, 0, 0};
    RGBColor gray = {0xFFFF, 0xFFFF, 0xFFFF};
    // GetGray is given black and white and writes the gray between them into gray; when it fails,
    // preset 1 is used instead.
    if (GetGray(GetMainDevice(), &black, &gray))
        RGBForeColor(&gray);
    else
        SetPresetColor(kGrayTextPreset);
}
