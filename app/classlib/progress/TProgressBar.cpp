/*
 * Draws a progress bar by hand in a window's port. Draw paints the empty bar, Animate cycles
 * pictures 4001 to 4004, and SetProgress paints the done part and the rest. Init must run first:
 * it stores the rectangle and window that every drawing call uses, and primes the frame counter
 * and the clock for Animate.
 */
#include "progress/TProgressBar.h"

#include "drawing/PenColors.h"
#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/Resources.h"
#include "platform/Ticks.h"
#include "platform/Windows.h"
#include "windows/TWindow.h"

#include <algorithm>

void TProgressBar::Init(const Rect& bar, TWindow* window)
{
    InitObject();
    fBarRect = bar;
    fWindow = window;
    // The counter starts one before the first picture, so the first Animate step shows picture
    // 4001.
    fFrame = kFirstAnimationPicture - 1;
    // The first Animate step waits a full interval after Init.
    fLastFrameTime = TickCount();
}

void TProgressBar::Free()
{
    TObject::Free();
}

void TProgressBar::UseWindowPort()
{
    // Without a window, the current port stays as it is.
    if (fWindow)
        SetPortWindowPort(fWindow->fWindowRef);
}

void TProgressBar::Draw()
{
    UseWindowPort();
    Rect frame = fBarRect;
    // The frame lies one pixel outside the bar, so painting the bar leaves the frame intact.
    InsetRect(&frame, -1, -1);
    FrameRect(&frame);
    // Without a window, the bar is painted as inactive.
    SetPresetColor(fWindow && fWindow->fActive ? kProgressEmptyPreset : kProgressInactivePreset);
    PaintRect(&fBarRect);
    ResetPen();
}

void TProgressBar::SetActive(Boolean)
{
}

void TProgressBar::DrawPictureAt(SInt16 id, Point corner, const Rect& clip, Boolean alignRight)
{
    PicHandle picture = GetPicture(id);
    if (!picture) {
        const OSErr result = ResError();
        // GetPicture can fail without setting ResError; resNotFound is reported in that case, so
        // the failure is never lost.
        CheckResult(result != noErr ? result : OSErr(resNotFound));
        return;
    }
    Rect frame{};
    QDGetPictureBounds(picture, &frame);
    const SInt16 width = SInt16(frame.right - frame.left);
    const SInt16 height = SInt16(frame.bottom - frame.top);
    // With alignRight, the picture's right edge lands on corner.h. For example, a 12-pixel-wide
    // picture at h 100 spans 88 to 100.
    const SInt16 left = alignRight ? SInt16(corner.h - width) : corner.h;
    const Rect destination{corner.v, left, SInt16(corner.v + height), SInt16(left + width)};
    // Clipping limits the picture to clip. Afterwards the clip is reset to the window's port
    // bounds, or to an empty rectangle when there is no window.
    ClipRect(&clip);
    DrawPicture(picture, &destination);
    ReleaseResource(reinterpret_cast<Handle>(picture));
    Rect port{};
    if (fWindow)
        GetWindowPortBounds(fWindow->fWindowRef, &port);
    ClipRect(&port);
}

void TProgressBar::Animate()
{
    UseWindowPort();
    const UInt32 now = TickCount();
    // Unsigned subtraction keeps this check correct when TickCount wraps. 31 ticks is about half a
    // second.
    if (now - fLastFrameTime < kAnimationStepTicks)
        return;
    fLastFrameTime = now;
    // The counter wraps from 4004 back to 4001, and a counter outside that range is reset to 4001.
    fFrame = fFrame >= kLastAnimationPicture || fFrame < kFirstAnimationPicture
        ? SInt16(kFirstAnimationPicture)
        : SInt16(fFrame + 1);
    DrawPictureAt(fFrame, Point{fBarRect.top, fBarRect.left}, fBarRect, false);
}

void TProgressBar::SetProgress(double fraction)
{
    UseWindowPort();
    fraction = std::clamp(fraction, 0.0, 1.0);
    Rect filled = fBarRect;
    // The product is truncated. For example, a 200-pixel bar at fraction 0.333 fills 66 pixels.
    filled.right = SInt16(fBarRect.left + int(double(fBarRect.right - fBarRect.left) * fraction));
    SetPresetColor(kProgressFilledPreset);
    PaintRect(&filled);
    ResetPen();
    if (filled.right > filled.left)
        DrawPictureAt(kFillPicture, Point{fBarRect.top, filled.right}, filled, true);
    Rect rest = fBarRect;
    // The rest starts where the fill ends, so a smaller fraction repaints over the old fill.
    rest.left = filled.right;
    SetPresetColor(kProgressEmptyPreset);
    PaintRect(&rest);
    ResetPen();
}
