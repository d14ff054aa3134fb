/*
 * Moves a picture's own frame so that a chosen corner or its centre lands on a point, then draws
 * the picture there. The frame's width and height are kept; only its position changes.
 */
#include "drawing/PictureDrawing.h"

#include "platform/Memory.h"

Rect PictureFrameAt(const Rect& frame, SInt16 h, SInt16 v, SInt16 anchor)
{
    const SInt16 width = SInt16(frame.right - frame.left);
    const SInt16 height = SInt16(frame.bottom - frame.top);
    SInt16 left = frame.left;
    SInt16 top = frame.top;
    switch (anchor) {
    case kAnchorTopLeft: left = h; top = v; break;
    // A 100 by 50 frame centred on (200, 100) gets left 150 and top 75, giving the rectangle top
    // 75, left 150, bottom 125, right 250.
    case kAnchorCentre: left = SInt16(h - width / 2); top = SInt16(v - height / 2); break;
    case kAnchorTopRight: left = SInt16(h - width); top = v; break;
    case kAnchorBottomLeft: left = h; top = SInt16(v - height); break;
    case kAnchorBottomRight: left = SInt16(h - width); top = SInt16(v - height); break;
    default: break;
    }
    return {top, left, SInt16(top + height), SInt16(left + width)};
}

void DrawPictureAt(PicHandle picture, SInt16 h, SInt16 v, SInt16 anchor)
{
    if (!picture)
        return;
    Rect frame;
    QDGetPictureBounds(picture, &frame);
    Rect target = PictureFrameAt(frame, h, v, anchor);
    Handle block = reinterpret_cast<Handle>(picture);
    // The handle's state is saved and restored, so a picture that was already locked stays locked
    // and an unlocked one is unlocked again.
    const SInt8 state = HGetState(block);
    HLock(block);
    DrawPicture(picture, &target);
    HSetState(block, state);
}
