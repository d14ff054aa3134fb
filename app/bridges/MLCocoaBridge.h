// The bridge between the application and its report window: the window is a separate user
// interface layer (a Qt Designer form driven by ReportController), reached through these calls.
#pragma once

#include "platform/FilesTypes.h"

// What the window needs of the run: the number of files to update for its status line, and a
// way to stop the run when the user hits Cancel. Either may be null (0 files, nothing stopped).
using ReportFileCountProc = UInt32 (*)();
using ReportCancelProc = void (*)();
void SetReportWindowRunProcs(ReportFileCountProc fileCount, ReportCancelProc cancel);

// Opens a report window on the file and returns at once; the window stays open until the user
// hits Continue (OK), Cancel or the close box. Without showCancel the window has only an OK
// button and no status line.
void ShowReportWindow(const FSSpec& file, Boolean showCancel);
// The window the last ShowReportWindow opened (0 when none was, as with a test hook), and
// whether a window is still open: a run waits for its own window, whatever other report windows
// the user opens or closes meanwhile.
UInt32 LastReportWindow();
Boolean ReportWindowIsOpen(UInt32 window);
// What the controller reads: the file given to the last ShowReportWindow, the number of files
// to update, and the run's stop, through the procedures set above.
const FSSpec& ReportWindowFile();
UInt32 ReportWindowFileCount();
void ReportWindowCancelRun();

// How a test answers report windows without showing them.
enum class ReportAnswer { kContinue, kCancel, kClose };
using ReportWindowTestHook = ReportAnswer (*)(const FSSpec& file, Boolean showCancel);
// With a hook installed, ShowReportWindow asks it instead of opening a window and acts on the
// answer at once (Cancel stops the run); null puts real windows back.
void SetReportWindowTestHook(ReportWindowTestHook hook);
