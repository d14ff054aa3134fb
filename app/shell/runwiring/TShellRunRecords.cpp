/*
 * Forwards each record call of the run engine. Activity-log entries go to gActivityLog and are
 * silently dropped while it is null. Update-report calls go straight to the free functions of the
 * same names. LogRunSeparator is the one place that reads the keepActivityLog preference, so a
 * change made between runs takes effect at the next run's separator.
 */
#include "runwiring/TShellRunRecords.h"

#include "activity/ActivityLog.h"
#include "activity/TActivityLog.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "report/UpdateReport.h"

void TShellRunRecords::LogRunSeparator()
{
    // The preference is copied before the separator entry is written; without gPreferences the
    // value last given to SetKeepActivityLog stays in force.
    if (gPreferences)
        SetKeepActivityLog(gPreferences->keepActivityLog);
    if (gActivityLog)
        gActivityLog->LogRunSeparator();
}

void TShellRunRecords::LogRunHeader()
{
    if (gActivityLog)
        gActivityLog->LogRunHeader();
}

void TShellRunRecords::LogCopyToDestinationPass()
{
    if (gActivityLog)
        gActivityLog->LogCopyToDestinationPass();
}

void TShellRunRecords::LogCopyToSourcePass()
{
    if (gActivityLog)
        gActivityLog->LogCopyToSourcePass();
}

void TShellRunRecords::LogDeletePass()
{
    if (gActivityLog)
        gActivityLog->LogDeletePass();
}

// The location arrives as volume reference, directory ID and Pascal name and is passed on
// unchanged.
void TShellRunRecords::LogCopyStart(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name)
{
    if (gActivityLog)
        gActivityLog->LogCopyStart(vRefNum, dirID, name);
}

void TShellRunRecords::LogCopyFailed()
{
    if (gActivityLog)
        gActivityLog->LogCopyFailed();
}

void TShellRunRecords::LogFolderLoop()
{
    if (gActivityLog)
        gActivityLog->LogFolderLoop();
}

void TShellRunRecords::LogMovedToTrash(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name)
{
    if (gActivityLog)
        gActivityLog->LogMovedToTrash(vRefNum, dirID, name);
}

void TShellRunRecords::LogArchived(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name)
{
    if (gActivityLog)
        gActivityLog->LogArchived(vRefNum, dirID, name);
}

void TShellRunRecords::LogDeleted(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name)
{
    if (gActivityLog)
        gActivityLog->LogDeleted(vRefNum, dirID, name);
}

// The qualified name reaches the global function; an unqualified call would resolve to this member
// and recurse without end.
void TShellRunRecords::FlushActivityLog()
{
    ::FlushActivityLog();
}

// The report calls forward unconditionally, with no check of gActivityLog or gPreferences as the
// log calls above make.
void TShellRunRecords::StartUpdateReport() { ::StartUpdateReport(); }
void TShellRunRecords::DiscardUpdateReport() { ::DiscardUpdateReport(); }
void TShellRunRecords::ReportString(ConstStr255Param text) { ::ReportString(text); }
void TShellRunRecords::ReportReturn() { ::ReportReturn(); }
// The logs layer asks the run's log context for the folder path itself.
void TShellRunRecords::UpdateReportFolderPath(ConstStr255Param) { ::UpdateReportFolderPath(); }
void TShellRunRecords::ReportCopyToDestinationHeader() { ::ReportCopyToDestinationHeader(); }
void TShellRunRecords::ReportCopyToSourceHeader() { ::ReportCopyToSourceHeader(); }
void TShellRunRecords::ReportDeletePassHeader() { ::ReportDeletePassHeader(); }

void TShellRunRecords::ReportFileToDelete(ConstStr255Param name, UInt32 date)
{
    ::ReportFileToDelete(name, date);
}

void TShellRunRecords::ReportDestinationNewer(ConstStr255Param name) { ::ReportDestinationNewer(name); }
void TShellRunRecords::ReportBothChanged(ConstStr255Param name) { ::ReportBothChanged(name); }
void TShellRunRecords::ReportFutureDate() { ::ReportFutureDate(); }
void TShellRunRecords::ReportFolderInTheWay() { ::ReportFolderInTheWay(); }
void TShellRunRecords::ReportFileInTheWay() { ::ReportFileInTheWay(); }

void TShellRunRecords::ReportFileDates(ConstStr255Param name, UInt32 sourceDate, UInt32 destinationDate)
{
    ::ReportFileDates(name, sourceDate, destinationDate);
}

// As the header states, the report window is shown and waits for the user's answer, turning events
// through the step that InstallRunWiring sets.
void TShellRunRecords::ShowUpdateReport()
{
    ::ShowUpdateReport();
}
