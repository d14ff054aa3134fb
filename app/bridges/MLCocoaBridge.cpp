/*
 * Holds the bridge's state at file scope: the run procedures, the test hook, the file given to the
 * last ShowReportWindow, and the serial of the window it opened. The file is stored before the
 * controller is made, because init reads it back through ReportWindowFile.
 */
#include "MLCocoaBridge.h"

#include "MLCocoa.h"

namespace {

ReportFileCountProc gFileCount = nullptr;
ReportCancelProc gCancel = nullptr;
ReportWindowTestHook gTestHook = nullptr;
FSSpec gReportFile{};
UInt32 gLastWindow = 0;

} // namespace

void SetReportWindowRunProcs(ReportFileCountProc fileCount, ReportCancelProc cancel)
{
    gFileCount = fileCount;
    gCancel = cancel;
}

void SetReportWindowTestHook(ReportWindowTestHook hook)
{
    gTestHook = hook;
}

void ShowReportWindow(const FSSpec& file, Boolean showCancel)
{
    gReportFile = file;
    // Reset first, so a call answered by the hook leaves 0.
    gLastWindow = 0;
    if (gTestHook) {
        // A Cancel answer stops the run only when a Cancel button would have been shown.
        if (gTestHook(file, showCancel) == ReportAnswer::kCancel && showCancel)
            ReportWindowCancelRun();
        return;
    }
    auto* controller = new ReportController;
    if (controller->init()) {
        gLastWindow = ReportController::LastSerial();
        controller->showCancelButton(showCancel);
    }
}

UInt32 LastReportWindow()
{
    return gLastWindow;
}

Boolean ReportWindowIsOpen(UInt32 window)
{
    return window != 0 && ReportController::IsOpen(window);
}

const FSSpec& ReportWindowFile()
{
    return gReportFile;
}

UInt32 ReportWindowFileCount()
{
    return gFileCount ? gFileCount() : 0;
}

void ReportWindowCancelRun()
{
    if (gCancel)
        gCancel();
}
