// A progress bar drawn by the library in a window: an indeterminate animation of pictures
// 4001 to 4004 while the amount of work is unknown, then the proportion done, filled in dark
// gray and finished with picture 4005.
#pragma once

#include "objects/TObject.h"
#include "platform/QuickDraw.h"

class TWindow;

class TProgressBar : public TObject {
public:
    void Free() override;
    // The bar's rectangle in the window's local coordinates.
    virtual void Init(const Rect& bar, TWindow* window);
    // The empty bar: framed, filled light gray (lighter while the window is inactive).
    virtual void Draw();
    virtual void SetActive(Boolean active);
    // One step of the animation, at most one every half second.
    virtual void Animate();
    // Shows the fraction (cut to 0 to 1) done.
    virtual void SetProgress(double fraction);

    Rect fBarRect{};
    TWindow* fWindow = nullptr;
    SInt16 fFrame = 0;
    UInt32 fLastFrameTime = 0;

protected:
    void UseWindowPort();
    // Draws the picture with its top-left corner at topLeft, clipped to clip; a missing picture
    // is reported and nothing is drawn.
    void DrawPictureAt(SInt16 id, Point topLeft, const Rect& clip, Boolean alignRight);
};

enum : SInt16 {
    kFirstAnimationPicture = 4001,
    kLastAnimationPicture = 4004,
    kFillPicture = 4005,
};
enum : UInt32 { kAnimationStepTicks = 31 };
