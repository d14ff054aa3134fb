// Where a run writes what it does: the activity log's entries and the update report's lines,
// with the names the logs layer gives them. The base records nothing and never shows the report
// (Continue); TLogsRunRecords, the default, forwards every call to the application's activity
// log and update report. Tests install their own to see what a run records.
#pragma once

#include "platform/FilesTypes.h"

class TRunRecords {
public:
    virtual ~TRunRecords() = default;

    // Activity log.
    virtual void LogRunSeparator() {}
    virtual void LogRunHeader() {}
    virtual void LogCopyToDestinationPass() {}
    virtual void LogCopyToSourcePass() {}
    virtual void LogDeletePass() {}
    virtual void LogCopyStart(SInt16, SInt32, ConstStr255Param) {}
    virtual void LogCopyFailed() {}
    virtual void LogFolderLoop() {}
    virtual void LogMovedToTrash(SInt16, SInt32, ConstStr255Param) {}
    virtual void LogArchived(SInt16, SInt32, ConstStr255Param) {}
    virtual void LogDeleted(SInt16, SInt32, ConstStr255Param) {}
    virtual void FlushActivityLog() {}

    // Update report.
    virtual void StartUpdateReport() {}
    virtual void DiscardUpdateReport() {}
    virtual void ReportString(ConstStr255Param) {}
    virtual void ReportReturn() {}
    // The path of the folder the walk is in, relative to the pass's root ("A/B/"), given before
    // every file entry and warning.
    virtual void UpdateReportFolderPath(ConstStr255Param) {}
    virtual void ReportCopyToDestinationHeader() {}
    virtual void ReportCopyToSourceHeader() {}
    virtual void ReportDeletePassHeader() {}
    virtual void ReportFileToDelete(ConstStr255Param, UInt32) {}
    virtual void ReportDestinationNewer(ConstStr255Param) {}
    virtual void ReportBothChanged(ConstStr255Param) {}
    virtual void ReportFutureDate() {}
    virtual void ReportFolderInTheWay() {}
    virtual void ReportFileInTheWay() {}
    virtual void ReportFileDates(ConstStr255Param, UInt32, UInt32) {}
    // Shows the report and waits for Continue or Cancel; Cancel clears backupRunning.
    virtual void ShowUpdateReport() {}
};

// The installed records; without one, the application's activity log and update report
// (TLogsRunRecords).
TRunRecords& RunRecords();
void SetRunRecords(TRunRecords* records);  // null: the application's logs
