// The pen, the colours and the patterns of the current port.
#include "platform/QuickDraw.h"

#include "toolbox/quickdraw/Port.h"

#include <cstring>

using namespace toolbox;

namespace {

// An 8×8 pattern whose even rows are a and odd rows b, so Filled(0xAA, 0x55) gives rows 0xAA,
// 0x55, 0xAA and so on.
Pattern Filled(UInt8 a, UInt8 b)
{
    Pattern p{};
    for (int i = 0; i < 8; ++i)
        p.pat[i] = (i % 2) ? b : a;
    return p;
}

// Any value not listed, blackColor included, gives black.
RGBColor ClassicColor(SInt32 color)
{
    switch (color) {
    case whiteColor: return {0xFFFF, 0xFFFF, 0xFFFF};
    case redColor: return {0xDD6B, 0x08C2, 0x06A2};
    case greenColor: return {0x0000, 0x8000, 0x11B0};
    case blueColor: return {0x0000, 0x0000, 0xD400};
    case cyanColor: return {0x0241, 0xAB54, 0xEAFF};
    case magentaColor: return {0xF2D7, 0x0856, 0x84EC};
    case yellowColor: return {0xFC00, 0xF37D, 0x052F};
    default: return {0, 0, 0};
    }
}

// Seed for Random; a seed of 0 is treated as 1.
SInt32 gRandomSeed = 1;

} // namespace

// Resets size, mode and pattern only; pen location and visibility stay as they are.
void PenNormal()
{
    OpaqueGrafPtr& port = CurrentPort();
    port.fPenSize = {1, 1};
    port.fPenMode = patCopy;
    std::memset(port.fPenPat.pat, 0xFF, 8);
}

void PenSize(SInt16 width, SInt16 height)
{
    // Point holds v before h, so the height goes first.
    CurrentPort().fPenSize = Point{height, width};
}

void PenMode(SInt16 mode)
{
    CurrentPort().fPenMode = mode;
}

void PenPat(const Pattern* pat)
{
    if (pat)
        CurrentPort().fPenPat = *pat;
}

void GetPenState(PenState* state)
{
    if (!state)
        return;
    OpaqueGrafPtr& port = CurrentPort();
    *state = PenState{port.fPenLoc, port.fPenSize, port.fPenMode, port.fPenPat};
}

void SetPenState(const PenState* state)
{
    if (!state)
        return;
    OpaqueGrafPtr& port = CurrentPort();
    port.fPenLoc = state->pnLoc;
    port.fPenSize = state->pnSize;
    port.fPenMode = state->pnMode;
    port.fPenPat = state->pnPat;
}

void HidePen()
{
    // Calls nest: after two HidePen calls, two ShowPen calls are needed to bring the counter back
    // to its former value.
    --CurrentPort().fPenVis;
}

void ShowPen()
{
    ++CurrentPort().fPenVis;
}

void GetPen(Point* pt)
{
    if (pt)
        *pt = CurrentPort().fPenLoc;
}

void BackPat(const Pattern* pat)
{
    if (!pat)
        return;
    CurrentPort().fBackPat = *pat;
    // Clears the port's theme background value too, as RGBBackColor and BackColor do.
    CurrentPort().fThemeBackground = 0;
}

void RGBForeColor(const RGBColor* color)
{
    if (color)
        CurrentPort().fForeColor = *color;
}

void RGBBackColor(const RGBColor* color)
{
    if (!color)
        return;
    CurrentPort().fBackColor = *color;
    CurrentPort().fThemeBackground = 0;
}

void GetForeColor(RGBColor* color)
{
    if (color)
        *color = CurrentPort().fForeColor;
}

void GetBackColor(RGBColor* color)
{
    if (color)
        *color = CurrentPort().fBackColor;
}

void ForeColor(SInt32 color)
{
    // Classic colour constants go through ClassicColor, so unknown ones give black.
    CurrentPort().fForeColor = ClassicColor(color);
}

void BackColor(SInt32 color)
{
    CurrentPort().fBackColor = ClassicColor(color);
    CurrentPort().fThemeBackground = 0;
}

Pattern* GetQDGlobalsBlack(Pattern* pat)
{
    if (pat)
        *pat = Filled(0xFF, 0xFF);
    return pat;
}

Pattern* GetQDGlobalsWhite(Pattern* pat)
{
    if (pat)
        *pat = Filled(0x00, 0x00);
    return pat;
}

Pattern* GetQDGlobalsGray(Pattern* pat)
{
    if (pat)
        *pat = Filled(0xAA, 0x55);
    return pat;
}

Pattern* GetQDGlobalsLightGray(Pattern* pat)
{
    if (pat)
        *pat = Filled(0x88, 0x22);
    return pat;
}

Pattern* GetQDGlobalsDarkGray(Pattern* pat)
{
    if (pat)
        *pat = Filled(0x77, 0xDD);
    return pat;
}

SInt32 GetQDGlobalsRandomSeed()
{
    return gRandomSeed;
}

void SetQDGlobalsRandomSeed(SInt32 seed)
{
    gRandomSeed = seed;
}

SInt16 Random()
{
    // The Park-Miller generator: seed = seed * 16807 mod (2^31 - 1).
    SInt64 next = (SInt64(gRandomSeed == 0 ? 1 : gRandomSeed) * 16807) % 0x7FFFFFFF;
    // For a negative seed the remainder is zero or negative; adding the modulus brings it back
    // into 1 to 2^31 - 2.
    if (next <= 0)
        next += 0x7FFFFFFF;
    gRandomSeed = SInt32(next);
    // The result is the low 16 bits taken as signed, with -32768 mapped to 0 so results stay
    // within ±32767; from seed 1 the next seed is 16807 and Random returns 16807.
    SInt16 r = SInt16(next & 0xFFFF);
    return r == SInt16(0x8000) ? 0 : r;
}
