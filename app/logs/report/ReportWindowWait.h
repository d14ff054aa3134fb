// Showing a text file in the report window and waiting for the user, in one place: the report
// of files to update, the run's error log and the activity log all come here.
#pragma once

#include "platform/FilesTypes.h"

// Shows the file in the report window (with Cancel when showCancel; Cancel stops the run) and
// turns the event loop until the window has closed.
void ShowReportAndWait(const FSSpec& file, Boolean showCancel);

// One turn of the event loop while the report window is open. The default lets Qt handle the
// events that arrive (waiting for one when none is pending); the application points it at its
// own event loop.
using ReportEventStep = void (*)();
void SetReportEventStep(ReportEventStep step);
