// The run's records as the application keeps them: activity log entries go to gActivityLog and
// update report lines to the logs layer's report, which shows itself in the report window and
// waits for the user's answer. Each run takes the keepActivityLog preference as it stands when
// the run starts.
#pragma once

#include "run/TRunRecords.h"

class TShellRunRecords : public TRunRecords {
public:
    void LogRunSeparator() override;
    void LogRunHeader() override;
    void LogCopyToDestinationPass() override;
    void LogCopyToSourcePass() override;
    void LogDeletePass() override;
    void LogCopyStart(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name) override;
    void LogCopyFailed() override;
    void LogFolderLoop() override;
    void LogMovedToTrash(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name) override;
    void LogArchived(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name) override;
    void LogDeleted(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name) override;
    void FlushActivityLog() override;

    void StartUpdateReport() override;
    void DiscardUpdateReport() override;
    void ReportString(ConstStr255Param text) override;
    void ReportReturn() override;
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
