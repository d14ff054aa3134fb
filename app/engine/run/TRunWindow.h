// What the backup engine needs of the window whose set it runs. The main window of a backup set
// implements it; the engine reaches every setting through it: the set's document, and the two
// settings that are values of the window's controls (copyMode, showReportFirst), read at the
// moment of use.
#pragma once

#include "platform/Windows.h"

class TMirrorlaneFile;

class TRunWindow {
public:
    virtual ~TRunWindow() = default;

    // The platform window, by which GetRunWindow finds this object in the window list.
    virtual WindowRef Window() = 0;
    virtual TMirrorlaneFile* Document() = 0;
    // The value of the mode pop-up: 1 to 4.
    virtual SInt16 CopyMode() = 0;
    // The value of the report check box.
    virtual Boolean ShowReportFirst() = 0;

    // Status line 1 names the current item and empties itself a while after it was last set;
    // the short form cuts a long text to the line's width.
    virtual void SetStatusLine1(ConstStr255Param text) = 0;
    virtual void SetStatusLine1Short(ConstStr255Param text) = 0;
    // Status line 2 names the phase of the run.
    virtual void SetStatusLine2(ConstStr255Param text) = 0;
    virtual void GetStatusLine2(StringPtr text) = 0;
    // Shows the date of the last run.
    virtual void ShowLastRun() = 0;
    // Redraws the progress bar from the run state (indeterminate while collecting, else
    // itemsDone / itemsTotal).
    virtual void UpdateProgress() = 0;
    virtual void UpdateProgressFraction(double fraction) = 0;
    virtual void Draw() = 0;
    virtual void DrawSourceLines() = 0;
    virtual void DrawDestinationLines() = 0;
    // The progress bar's clock (for its transfer rate) starts again, and the text under the bar.
    virtual void ResetProgressClock() = 0;
    virtual void SetProgressText(ConstStr255Param text) = 0;
    // Makes the window's port current.
    virtual void SetPort() = 0;
};
