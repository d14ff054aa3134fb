// Text in the current port: the system and application fonts, the line height, a string
// aligned on a point, and text broken into lines that fit a box.
#pragma once

#include "platform/Types.h"

enum : SInt16 {
    kDrawAlignLeft = 0,
    kDrawAlignCentre = 1,
    kDrawAlignRight = -1,
};

// Justifications of DrawTextInBox.
enum : SInt16 {
    kJustifySystem = 0,       // the system direction's default: left to right, at the left edge
    kJustifyCentre = 1,
    kJustifyRight = -1,
    kJustifyLeft = -2,
    kJustifyFull = 128,
};

// The port's font and size become the system font at its size, or the application font at its
// size. This platform has one script, so the keyboard never needs switching.
void UseSystemFont();
void UseApplicationFont();
// Ascent plus leading of the port's font.
SInt16 LineHeight();
// Moves to (h, v) and draws the string: alignment 0 starts at h, 1 centres it on h (half the
// width, rounded toward zero), -1 ends it at h; any other alignment starts at 0.
void DrawStringAligned(ConstStr255Param text, SInt16 h, SInt16 v, SInt16 alignment);
// Draws the text broken into lines that fit the box's width, clipped to the box, and returns
// the number of lines. In an inactive window the text is gray (preset 1). The first baseline
// is ascent + leading below the top, each further one ascent + descent + leading lower.
// Trailing blanks do not count in a line's width. Full justification spreads the spare width
// over the blanks of every line but the last of a paragraph (the text's end or a line ending
// in a carriage return), which is placed at the left. The port's clip region is restored.
SInt16 DrawTextInBox(ConstStr255Param text, const Rect* box, SInt16 justification);
