// The error hooks of a backup run. The run installs ReportRunError and StopRun when it starts
// (SetErrorReportHook, SetErrorStopHook); operations of the run swap in ReportFileError while
// they copy or delete items and IgnoreError while they open folders, and put ReportRunError back
// afterwards. Each error then becomes one line of the run's error log instead of an alert.
#pragma once

#include "platform/Types.h"

// String list 138: the frames of the error log's lines.
enum : SInt16 {
    kErrorLogTextsListId = 138,
    kErrorLogNameItem = 1,
    kLineStartItem = 3,
    kAfterCodeItem = 4,
    kAfterExplanationItem = 5,
    kBeforeDeletedPathItem = 6,
    kLineEndItem = 7,
    kBeforeSourcePathItem = 8,
    kBetweenPathsItem = 9,
    kBeforeItemNameItem = 11,
};

// Appends the line naming the code, its explanation and the current item; nothing is shown.
Boolean ReportRunError(OSErr code, StringPtr text);
// Appends a line naming the current item's source and destination paths (the single path during
// the delete pass); when the run has already been stopped, asks for the alert instead.
Boolean ReportFileError(OSErr code, StringPtr text);
// Nothing is reported.
Boolean IgnoreError(OSErr code, StringPtr text);
// Stops the run at its next check.
void StopRun();
