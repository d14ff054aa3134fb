// The run's records as the application keeps them: the entries go to the activity log
// (gActivityLog, when the application has made it) and the lines to the update report.
#pragma once

#include "run/TRunRecords.h"

class TLogsRunRecords : public TRunRecords {
public:
    void LogRunSeparator() override;
    void LogRunHeader() override;
    void LogCopyToDestinationPass() override;
    void LogCopyToSourcePass() override;
    void LogDeletePass() override;
    void LogCopyStart(SInt16 volume, SInt32 directory, ConstStr255Param name) override;
    void LogCopyFailed() override;
    void LogFolderLoop() override;
    void LogMovedToTrash(SInt16 volume, SInt32 directory, ConstStr255Param name) override;
    void LogArchived(SInt16 volume, SInt32 directory, ConstStr255Param name) override;
    void LogDeleted(SInt16 volume, SInt32 directory, ConstStr255Param name) override;
    void FlushActivityLog() override;

    void StartUpdateReport() override;
    void DiscardUpdateReport() override;
    void ReportString(ConstStr255Param text) override;
    void ReportReturn() override;
    // The report reads the relative path from the run's context itself.
    void UpdateReportFolderPath(ConstStr255Param path) override;
    void ReportCopyToDestinationHeader() override;
    void ReportCopyToSourceHeader() override;
    void ReportDeletePassHeader() override;
    void ReportFileToDelete(ConstStr255Param name, UInt32 date) override;
    void ReportDestinationNewer(ConstStr255Param name) override;
    void ReportBothChanged(ConstStr255Param name) override;
    void ReportFutureDate() override;
    void ReportFolderInTheWay() override;
    void ReportFileInTheWay() override;
    void ReportFileDates(ConstStr255Param name, UInt32 sourceDate, UInt32 destinationDate) override;
    void ShowUpdateReport() override;
};
