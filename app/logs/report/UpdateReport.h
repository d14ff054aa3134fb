// The report of files to update: written during the first walk of each pass, optionally shown
// in the report window before the pass acts.
//
// Per pass: StartUpdateReport, a header, entries during the walk, optionally ShowUpdateReport
// (which waits for Continue or Cancel; Cancel stops the run through StopRun), then
// DiscardUpdateReport. Every operation does nothing when no report was started.
#pragma once

#include "platform/Types.h"

class TReportTextBuffer;

// String list 130: the report's lines (and the run's status texts).
enum : SInt16 {
    kReportTextsListId = 130,
    kDeletePassTitleItem = 8,
    kCopyToDestinationTitleItem = 9,
    kFromItem = 10,
    kToItem = 11,
    kCopyToSourceTitleItem = 12,
    kFileToDeleteItem = 13,
    kAfterNameItem = 14,
    kModifiedItem = 15,
    kSourceDateItem = 16,
    kDestinationDateItem = 17,
    kReplaceItem = 18,
    kReplaceNewerItem = 19,
    kNewFileItem = 20,
    kDestinationNewerItem = 21,
    kDestinationNewerEndItem = 22,
    kSourceDatesItem = 23,
    kDestinationDatesItem = 24,
    kDatesAfterNameItem = 25,
    kBothChangedItem = 26,
    kBothChangedEndItem = 27,
    kLastRunItem = 28,
    kNeverRunItem = 29,
    kFutureDateItem = 34,
    kFolderInTheWayItem = 35,
    kFileInTheWayItem = 36,
};

// String list 135 item 3: the name of a shown report's file. Dialog 136: the report cannot be
// moved to the volume of the temporary items folder.
enum : SInt16 {
    kReportFileNameListId = 135,
    kReportFileNameItem = 3,
    kReportVolumeDialogId = 136,
};

// The report of the pass in progress, or null.
extern TReportTextBuffer* gReportBuffer;
// The folder of the entry being written, relative to the pass's root.
extern Str255 gReportFolderPath;

void StartUpdateReport();
// Frees the report buffer, which deletes its temporary file.
void DiscardUpdateReport();
void ReportString(ConstStr255Param s);
void ReportReturn();
// Recomputes gReportFolderPath from the run's walk.
void UpdateReportFolderPath();

void ReportCopyToDestinationHeader();
void ReportCopyToSourceHeader();
void ReportDeletePassHeader();
// A file the copy pass will copy: new, replacing an older one, or replacing a newer one (a
// source date below an existing destination's); with both dates when the destination exists.
void ReportFileToCopy(ConstStr255Param name, UInt32 sourceDate, UInt32 destinationDate);
void ReportFileToDelete(ConstStr255Param name, UInt32 date);
// Warnings.
void ReportDestinationNewer(ConstStr255Param name);
void ReportBothChanged(ConstStr255Param name);
void ReportFutureDate();
void ReportFolderInTheWay();
void ReportFileInTheWay();
void ReportFileDates(ConstStr255Param name, UInt32 sourceDate, UInt32 destinationDate);
// "<abbreviated date>, <time with seconds>".
void ReportDateAndTime(UInt32 date);

// Moves the report into its file, shows it with Continue and Cancel and waits until the window
// has closed. The run goes on only if it may (Cancel has cleared backupRunning).
void ShowUpdateReport();
