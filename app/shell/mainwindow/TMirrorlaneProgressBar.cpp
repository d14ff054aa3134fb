/*
 * Extends the library's time-remaining bar with a rate line. SetProgress first lets the base draw
 * the bar, then at most once per quiet period works out megabytes per minute from the fraction
 * done and the run's byte total. It writes that through SetRateText into rateRect, which is the
 * base's own text line.
 */
#include "mainwindow/TMirrorlaneProgressBar.h"

#include "drawing/PenColors.h"
#include "drawing/TextDrawing.h"
#include "mainwindow/TMirrorlaneWindow.h"
#include "platform/DateTime.h"
#include "platform/NumberStrings.h"
#include "platform/QuickDraw.h"
#include "run/RunState.h"
#include "strings/IndexedStrings.h"
#include "strings/PascalStrings.h"

#include <cmath>

namespace {

constexpr UInt32 kRateQuietSeconds = 4;

UInt32 Now()
{
    UInt32 seconds = 0;
    GetDateTime(&seconds);
    return seconds;
}

} // namespace

// Example: fraction 0.5 of 104857600 bytes after 60 seconds gives 873813 bytes per second, and
// dividing by 17476 gives about 50 megabytes per minute.
double TransferRate(double fraction, SInt64 bytes, UInt32 seconds)
{
    if (seconds == 0)
        return 0;
    return fraction * double(bytes) / double(seconds) / double(kBytesPerSecondPerMBPerMinute);
}

void TMirrorlaneProgressBar::Init(const Rect& bar, TWindow* window)
{
    TTimeRemainingProgressBar::Init(bar, window);
    rateRect = fTextRect;
    lastRateTime = fStartTime;
}

void TMirrorlaneProgressBar::Draw()
{
    TTimeRemainingProgressBar::Draw();
    UseWindowPort();
    EraseRect(&rateRect);
}

void TMirrorlaneProgressBar::SetProgress(double fraction)
{
    TTimeRemainingProgressBar::SetProgress(fraction);
    if (gRunState.deletePass)
        return;
    const UInt32 now = Now();
    // A new rate needs now to be more than 4 seconds past the last one, so at least 5 seconds
    // apart.
    if (now <= lastRateTime + kRateQuietSeconds)
        return;
    lastRateTime = now;
    const double rate = TransferRate(fraction, gRunState.bytesToCopy, now - fStartTime);
    const long rounded = std::lround(rate);
    // A rate that rounds to zero leaves the previous text in place.
    if (rounded <= 0)
        return;
    Str255 text;
    Str255 unit;
    NumToString(rounded, text);
    GetIndexedString(kWindowStringsId, kRateUnitItem, unit);
    ConcatStrings(2, text, unit);
    SetRateText(text);
}

Boolean TMirrorlaneProgressBar::HasAppearance()
{
    return false;
}

void TMirrorlaneProgressBar::SetRateText(ConstStr255Param text)
{
    UseWindowPort();
    EraseRect(&rateRect);
    SetPresetColor(1);
    DrawTextInBox(text, &rateRect, 0);
    ResetPen();
}
