// The progress bar of a set's window: the library's bar with its time-remaining line, drawn by
// the library itself, and the transfer rate of the copy shown under it at most every 5 seconds
// in megabytes per minute. The rate and the time-remaining line share the line under the bar:
// the text drawn last stays.
#pragma once

#include "progress/TTimeRemainingProgressBar.h"

class TMirrorlaneProgressBar : public TTimeRemainingProgressBar {
public:
    void Init(const Rect& bar, TWindow* window) override;
    void Draw() override;
    void SetProgress(double fraction) override;
    Boolean HasAppearance() override;
    // Erases the line under the bar and writes the text there.
    virtual void SetRateText(ConstStr255Param text);

    Rect rateRect{};
    UInt32 lastRateTime = 0;  // seconds of the platform clock
};

// Megabytes per minute from bytes per second: 2^20 / 60.
enum : UInt32 { kBytesPerSecondPerMBPerMinute = 17476 };
// The rate in megabytes per minute after `seconds` seconds with `fraction` of `bytes` copied;
// 0 when no time has passed.
double TransferRate(double fraction, SInt64 bytes, UInt32 seconds);
