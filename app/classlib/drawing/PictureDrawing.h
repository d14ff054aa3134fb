// Drawing a picture at a point, its frame placed by an anchor.
#pragma once

#include "platform/QuickDraw.h"

enum : SInt16 {
    kAnchorTopLeft = 1,       // top-left corner at (h, v)
    kAnchorCentre = 2,        // centred on (h, v)
    kAnchorTopRight = 3,      // right edge at h, top at v
    kAnchorBottomLeft = 4,    // bottom at v, left at h
    kAnchorBottomRight = 5,   // bottom-right corner at (h, v)
};

// The rectangle the picture's frame is moved to; any other anchor keeps its own frame.
Rect PictureFrameAt(const Rect& frame, SInt16 h, SInt16 v, SInt16 anchor);
// Draws the picture (locked while it is drawn) in that rectangle.
void DrawPictureAt(PicHandle picture, SInt16 h, SInt16 v, SInt16 anchor);
