#include "MLCocoaBridge.h"

#include "MLCocoa.h"

namespace {

ReportFileCountProc gFileCount = nullptr;
ReportCancelProc gCancel = nullptr;
ReportWindowTestHook gTestHook = nullptr;
FSSpec gReportFile{};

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
    if (gTestHook) {
        if (gTestHook(file, showCancel) == ReportAnswer::kCancel && showCancel)
            ReportWindowCancelRun();
        return;
    }
    auto* controller = new ReportController;
    if (controller->init())
        controller->showCancelButton(showCancel);
}

Boolean ReportWindowIsOpen()
{
    return ReportController::LastShownIsOpen();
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
