// Text in the current port: font, size, style and mode; drawing at the pen location; widths,
// font metrics, justification and line breaking. Text bytes are UTF-8; widths are integer
// pixels of the Qt font the port's settings give.
#pragma once

#include "platform/Fonts.h"
#include "platform/LineBreak.h"
#include "platform/QuickDraw.h"

struct FontInfo {
    SInt16 ascent;
    SInt16 descent;
    SInt16 widMax;
    SInt16 leading;
};

void TextFont(SInt16 font);
void TextFace(StyleParameter face);
void TextSize(SInt16 size);
void TextMode(SInt16 mode);
SInt16 GetPortTextFont(CGrafPtr port);
Style GetPortTextFace(CGrafPtr port);
SInt16 GetPortTextSize(CGrafPtr port);
SInt16 GetPortTextMode(CGrafPtr port);
void GetFontInfo(FontInfo* info);

// Draws at the pen location (the baseline's left end) and moves the pen past the text.
void DrawString(ConstStr255Param s);
void DrawText(const void* textBuf, SInt16 firstByte, SInt16 byteCount);
void DrawChar(SInt16 ch);
SInt16 StringWidth(ConstStr255Param s);
SInt16 TextWidth(const void* textBuf, SInt16 firstByte, SInt16 byteCount);
SInt16 CharWidth(SInt16 ch);

// Draws the text with `slop` (16.16 fixed pixels) spread over its blanks.
using JustStyleCode = SInt16;
enum : JustStyleCode { onlyStyleRun = 0, leftStyleRun = 1, rightStyleRun = 2, middleStyleRun = 3 };
void DrawJustified(const void* textPtr, SInt32 textLength, Fixed slop,
    JustStyleCode styleRunPosition, Point numer, Point denom);
// VisibleLength and StyledLineBreak (LineBreak.h) measure in the current port's font.

