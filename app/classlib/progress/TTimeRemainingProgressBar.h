// A progress bar with a line under it estimating the time left, extrapolated in a straight
// line from the start of the measured phase (the last animation step or ResetClock). The line
// changes at most every 10 seconds and appears only once a tenth of the work is done.
#pragma once

#include "progress/TAppearanceProgressBar.h"

class TTimeRemainingProgressBar : public TAppearanceProgressBar {
public:
    void Init(const Rect& bar, TWindow* window) override;
    void Draw() override;
    void Animate() override;
    void SetProgress(double fraction) override;
    // Starts the measured phase now.
    virtual void ResetClock();

    Rect fTextRect{};
    UInt32 fStartTime = 0;     // seconds of the platform clock
    UInt32 fLastTextTime = 0;
    Str255 fEstimateText = {0};
};

enum : SInt16 {
    kEstimateStringsId = 3754,
    kEstimatePrefixItem = 1,
    kEstimateHoursItem = 2,
    kEstimateMinutesItem = 3,
    kEstimateUnderTwoMinutesItem = 4,
    kEstimateUnderAMinuteItem = 5,
};

// The estimate line for `remaining` seconds, from string list 3754.
void BuildEstimateText(UInt32 remaining, StringPtr line);
