// Font numbers. Font 0 is the desktop's interface font, font 1 the application font (the same
// family on this platform), "Monaco" (4) the desktop's fixed-width font. Any other installed
// family gets a number of its own from GetFNum.
#pragma once

#include "platform/Types.h"

enum : SInt16 {
    systemFont = 0,
    applFont = 1,
    kFontIDGeneva = 3,
    kFontIDMonaco = 4,
    kFontIDHelvetica = 21,
    kFontIDCourier = 22,
    kFontIDTimes = 20,
};

// The style bits of TextFace.
using Style = UInt8;
using StyleParameter = SInt16;
enum : Style {
    normal = 0,
    bold = 1,
    italic = 2,
    underline = 4,
    outline = 8,
    shadow = 16,
    condense = 32,
    extend = 64,
};

// Theme font ids for GetThemeFont and control fonts.
using ThemeFontID = UInt16;
enum : ThemeFontID {
    kThemeSystemFont = 0,
    kThemeSmallSystemFont = 1,
    kThemeSmallEmphasizedSystemFont = 2,
    kThemeViewsFont = 3,
    kThemeEmphasizedSystemFont = 4,
    kThemeApplicationFont = 5,
    kThemeLabelFont = 6,
};

// The number of a family by name ("Monaco" and "Courier" give the fixed-width font); 0 when
// the family is not installed.
void GetFNum(ConstStr255Param name, SInt16* familyID);
// The family name of a font number (empty when unknown).
void GetFontName(SInt16 familyID, Str255 name);
// The desktop's interface font (font 0) at its own size, as a font number, size and style.
OSErr GetThemeFont(ThemeFontID fontID, ScriptCode script, Str255 fontName, SInt16* fontSize,
    Style* fontStyle);
// The pixel size that text of size 0 gets: the desktop font's own size.
SInt16 GetDefFontSize();
SInt16 GetSysFont();
SInt16 GetAppFont();
