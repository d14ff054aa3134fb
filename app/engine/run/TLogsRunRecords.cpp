/*
 * Forwards every run record to the application. Activity-log entries go through ML_LOG to
 * gActivityLog and are dropped while it is null; update-report calls go straight to the free
 * functions of the same names. The global-scope :: is needed because each member shares its name
 * with the free function it calls, and without it the call would recurse into the member itself.
 */
#include "run/TLogsRunRecords.h"

#include "activity/ActivityLog.h"
#include "activity/TActivityLog.h"
#include "report/UpdateReport.h"

// Each entry goes to the activity log when there is one.
#define ML_LOG(call) \
    do { \
        if (gActivityLog) \
            gActivityLog->call; \
    } while (false)

// ML_LOG's do-while wrapper makes each use one statement, so it stays correct inside an unbraced
// if, and its test reads gActivityLog afresh at each call.
void TLogsRunRecords::LogRunSeparator() { ML_LOG(LogRunSeparator()); }
void TLogsRunRecords::LogRunHeader() { ML_LOG(LogRunHeader()); }
void TLogsRunRecords::LogCopyToDestinationPass() { ML_LOG(LogCopyToDestinationPass()); }
void TLogsRunRecords::LogCopyToSourcePass() { ML_LOG(LogCopyToSourcePass()); }
void TLogsRunRecords::LogDeletePass() { ML_LOG(LogDeletePass()); }
void TLogsRunRecords::LogCopyStart(SInt16 volume, SInt32 directory, ConstStr255Param name)
{
    ML_LOG(LogCopyStart(volume, directory, name));
}
void TLogsRunRecords::LogCopyFailed() { ML_LOG(LogCopyFailed()); }
void TLogsRunRecords::LogFolderLoop() { ML_LOG(LogFolderLoop()); }
void TLogsRunRecords::LogMovedToTrash(SInt16 volume, SInt32 directory, ConstStr255Param name)
{
    ML_LOG(LogMovedToTrash(volume, directory, name));
}
void TLogsRunRecords::LogArchived(SInt16 volume, SInt32 directory, ConstStr255Param name)
{
    ML_LOG(LogArchived(volume, directory, name));
}
void TLogsRunRecords::LogDeleted(SInt16 volume, SInt32 directory, ConstStr255Param name)
{
    ML_LOG(LogDeleted(volume, directory, name));
}
// Flushing bypasses ML_LOG, so it is forwarded even while gActivityLog is null.
void TLogsRunRecords::FlushActivityLog() { ::FlushActivityLog(); }

void TLogsRunRecords::StartUpdateReport() { ::StartUpdateReport(); }
void TLogsRunRecords::DiscardUpdateReport() { ::DiscardUpdateReport(); }
void TLogsRunRecords::ReportString(ConstStr255Param text) { ::ReportString(text); }
void TLogsRunRecords::ReportReturn() { ::ReportReturn(); }
// The path argument is discarded, so whatever path a caller passes has no effect on the report.
void TLogsRunRecords::UpdateReportFolderPath(ConstStr255Param) { ::UpdateReportFolderPath(); }
void TLogsRunRecords::ReportCopyToDestinationHeader() { ::ReportCopyToDestinationHeader(); }
void TLogsRunRecords::ReportCopyToSourceHeader() { ::ReportCopyToSourceHeader(); }
void TLogsRunRecords::ReportDeletePassHeader() { ::ReportDeletePassHeader(); }
void TLogsRunRecords::ReportFileToDelete(ConstStr255Param name, UInt32 date) { ::ReportFileToDelete(name, date); }
void TLogsRunRecords::ReportDestinationNewer(ConstStr255Param name) { ::ReportDestinationNewer(name); }
void TLogsRunRecords::ReportBothChanged(ConstStr255Param name) { ::ReportBothChanged(name); }
void TLogsRunRecords::ReportFutureDate() { ::ReportFutureDate(); }
void TLogsRunRecords::ReportFolderInTheWay() { ::ReportFolderInTheWay(); }
void TLogsRunRecords::ReportFileInTheWay() { ::ReportFileInTheWay(); }
void TLogsRunRecords::ReportFileDates(ConstStr255Param name, UInt32 sourceDate, UInt32 destinationDate)
{
    ::ReportFileDates(name, sourceDate, destinationDate);
}
void TLogsRunRecords::ShowUpdateReport() { ::ShowUpdateReport(); }
