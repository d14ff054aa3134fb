#include "report/ReportWindowWait.h"

#include "MLCocoaBridge.h"
#include "errors/RunErrorHooks.h"
#include "errors/TRunLogContext.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {

void ProcessQtEvents()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

ReportEventStep gEventStep = ProcessQtEvents;

UInt32 RunFilesToCopy()
{
    return gRunLogContext ? gRunLogContext->FilesToCopy() : 0;
}

} // namespace

void SetReportEventStep(ReportEventStep step)
{
    gEventStep = step ? step : ProcessQtEvents;
}

void ShowReportAndWait(const FSSpec& file, Boolean showCancel)
{
    SetReportWindowRunProcs(RunFilesToCopy, StopRun);
    ShowReportWindow(file, showCancel);
    const UInt32 window = LastReportWindow();
    while (ReportWindowIsOpen(window))
        gEventStep();
}
