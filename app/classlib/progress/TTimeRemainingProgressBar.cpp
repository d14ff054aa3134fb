/*
 * Adds a time-left line under the bar. SetProgress extrapolates from the seconds since fStartTime
 * and, at most once per quiet interval, writes a line built from string list 3754 into fTextRect.
 * Draw and Animate erase the line. Animate also restarts the clock, so the estimate covers only
 * the determinate phase.
 */
#include "progress/TTimeRemainingProgressBar.h"

#include "drawing/PenColors.h"
#include "drawing/TextDrawing.h"
#include "files/ApplicationResources.h"
#include "platform/DateTime.h"
#include "platform/NumberStrings.h"
#include "platform/QuickDrawText.h"
#include "platform/StringComparison.h"
#include "strings/PascalStrings.h"

#include <algorithm>

namespace {

// The text box lies 16 to 32 pixels below the bar's top and spans the bar's width.
constexpr SInt16 kTextTop = 16;
constexpr SInt16 kTextBottom = 32;
constexpr UInt32 kQuietSeconds = 9;
constexpr double kFirstEstimateFraction = 0.1;

UInt32 Now()
{
    UInt32 seconds = 0;
    GetDateTime(&seconds);
    return seconds;
}

} // namespace

void BuildEstimateText(UInt32 remaining, StringPtr line)
{
    Str255 part;
    // The prefix goes into line itself; the number and the unit word are appended after it.
    GetAppIndString(kEstimateStringsId, kEstimatePrefixItem, line);
    Str255 number;
    // The number stays empty unless hours or minutes are counted, so the two shortest cases show
    // only a word.
    number[0] = 0;
    SInt16 wordItem = kEstimateUnderAMinuteItem;
    // With integer division, 9000 s gives 2 with the hours word and 600 s gives 10 with the
    // minutes word. 90 s gives the under-two-minutes word, and 45 s gives the under-a-minute word.
    if (remaining > 7200) {
        NumToString(long(remaining / 3600), number);
        wordItem = kEstimateHoursItem;
    } else if (remaining > 120) {
        NumToString(long(remaining / 60), number);
        wordItem = kEstimateMinutesItem;
    } else if (remaining > 60) {
        wordItem = kEstimateUnderTwoMinutesItem;
    }
    GetAppIndString(kEstimateStringsId, wordItem, part);
    // Count 3 covers the destination and two sources.
    ConcatStrings(3, line, number, part);
}

void TTimeRemainingProgressBar::Init(const Rect& bar, TWindow* window)
{
    TAppearanceProgressBar::Init(bar, window);
    fTextRect = Rect{SInt16(bar.top + kTextTop), bar.left, SInt16(bar.top + kTextBottom), bar.right};
    fStartTime = Now();
    // Setting this to the start time holds back the first line until more than kQuietSeconds have
    // passed.
    fLastTextTime = fStartTime;
    // An empty remembered line makes the first estimate differ from it, so that estimate is drawn.
    fEstimateText[0] = 0;
}

void TTimeRemainingProgressBar::Draw()
{
    TAppearanceProgressBar::Draw();
    UseWindowPort();
    EraseRect(&fTextRect);
}

void TTimeRemainingProgressBar::Animate()
{
    TAppearanceProgressBar::Animate();
    UseWindowPort();
    EraseRect(&fTextRect);
    // The clock restarts on each animation step, so time spent in the indeterminate phase never
    // counts toward the estimate.
    fStartTime = Now();
    fLastTextTime = fStartTime;
    fEstimateText[0] = 0;
}

void TTimeRemainingProgressBar::ResetClock()
{
    fStartTime = Now();
}

void TTimeRemainingProgressBar::SetProgress(double fraction)
{
    TAppearanceProgressBar::SetProgress(fraction);
    const UInt32 now = Now();
    // More than 9 seconds must have passed since the last line was drawn.
    if (now - fLastTextTime <= kQuietSeconds)
        return;
    // Below a tenth nothing is shown (and the extrapolation would divide by almost nothing).
    const double done = std::clamp(fraction, 0.0, 1.0);
    if (done < kFirstEstimateFraction)
        return;
    const double elapsed = double(now - fStartTime);
    // For example, 40% done after 60 s gives 0.6 × 60 / 0.4 = 90 seconds left.
    const auto remaining = UInt32((1.0 - done) * elapsed / done);
    Str255 line;
    BuildEstimateText(remaining, line);
    // Identical text is not redrawn, and in that case the quiet interval does not restart.
    if (EqualString(line, fEstimateText, true, true))
        return;
    fLastTextTime = now;
    SetPresetColor(kGrayTextPreset);
    CopyString(line, fEstimateText);
    UseWindowPort();
    EraseRect(&fTextRect);
    DrawTextInBox(line, &fTextRect, kJustifySystem);
    SetPresetColor(kGrayTextPreset);
}
