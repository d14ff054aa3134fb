// The application's about box: its icon above the maker's lines, and a strip that draws itself
// in: two lines grow from opposite ends, two icons appear at the ends, and a small marker
// travels between them uncovering short messages as it moves right.
#pragma once

#include "about/TBrackwellAboutWindow.h"

class TMirrorlaneAboutWindow : public TBrackwellAboutWindow {
public:
    void Init(SInt16 resourceId) override;
    void Free() override;
    void Draw() override;
    // One animation step per tick at most.
    void Idle() override;
    // One step of the animation, whatever the time.
    virtual void AnimationStep();

    SInt16 topLineEnd = 0;
    SInt16 bottomLineEnd = 0;
    SInt16 markerX = 0;
    Boolean movingRight = true;
    UInt32 lastTick = 0;
    Rect stripRect{};
    RgnHandle scrollRegion = nullptr;
    SInt16 messageIndex = 1;
    SInt16 messageCount = 0;

private:
    void LinePhase();
    void IconPhase();
    void MoveMarker();
    void DrawMessageBehindMarker();
};

enum : SInt16 {
    kAboutMessagesId = 134,
    kAboutCentrePictureId = 301,
    kAboutIconId = 201,
    kStripInset = 10,
};

// Opens the about window (item 1 of the application menu); an open one comes to the front.
void OpenAboutWindow();
