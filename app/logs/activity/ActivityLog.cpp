#include "activity/ActivityLog.h"

#include "activity/TActivityFile.h"
#include "activity/TActivityLog.h"
#include "errors/LastError.h"
#include "objects/ReportResult.h"
#include "MLCocoaBridge.h"

TActivityLog* gActivityLog = nullptr;

namespace {

Boolean gKeepActivityLog = true;

} // namespace

void SetKeepActivityLog(Boolean keep)
{
    gKeepActivityLog = keep;
}

Boolean KeepActivityLog()
{
    return gKeepActivityLog;
}

void InitActivityLog()
{
    CloseActivityLog();
    auto* log = new TActivityLog;
    CheckMemError();
    if (!log)
        return;
    log->Init();
    gActivityLog = log;
}

void FlushActivityLog()
{
    if (gActivityLog)
        gActivityLog->Flush();
}

void CloseActivityLog()
{
    if (!gActivityLog)
        return;
    TActivityLog* log = gActivityLog;
    log->Flush();
    gActivityLog = nullptr;
    log->Free();
}

void ShowActivityLog()
{
    FSSpec file{};
    if (TActivityFile::FindLogFile(file))
        ShowReportWindow(file, false);
}
