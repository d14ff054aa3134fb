#include "report/UpdateReport.h"

#include "errors/BusyCursor.h"
#include "errors/LastError.h"
#include "objects/ReportResult.h"
#include "errors/TRunLogContext.h"
#include "files/ApplicationResources.h"
#include "platform/DateStrings.h"
#include "platform/DateTime.h"
#include "report/ReportWindowWait.h"
#include "report/TReportTextBuffer.h"
#include "report/TReportTextFile.h"

#include <cstring>

TReportTextBuffer* gReportBuffer = nullptr;
Str255 gReportFolderPath = {0};

namespace {

const unsigned char kComma[3] = {2, ',', ' '};

void ReportItem(SInt16 item)
{
    Str255 text;
    ReportString(GetAppIndString(kReportTextsListId, item, text));
}

void ReportSourcePath()
{
    Str255 path;
    path[0] = 0;
    if (gRunLogContext)
        gRunLogContext->SourceDisplayPath(path);
    ReportString(path);
}

void ReportDestinationPath()
{
    Str255 path;
    path[0] = 0;
    if (gRunLogContext)
        gRunLogContext->DestinationDisplayPath(path);
    ReportString(path);
}

// The relative folder path and the name.
void ReportEntryName(ConstStr255Param name)
{
    ReportString(gReportFolderPath);
    ReportString(name);
}

// title, two line ends, then "from" and "to" with the two paths.
void ReportCopyHeader(SInt16 title, void (*from)(), void (*to)())
{
    ReportItem(title);
    ReportReturn();
    ReportReturn();
    ReportItem(kFromItem);
    from();
    ReportReturn();
    ReportItem(kToItem);
    to();
    ReportReturn();
    ReportReturn();
    UInt32 now = 0;
    GetDateTime(&now);
    Str255 text;
    DateString(now, longDate, text);
    ReportString(text);
    ReportString(kComma);
    TimeString(now, true, text);
    ReportString(text);
    ReportReturn();
    UInt32 lastRun = gRunLogContext ? gRunLogContext->LastBackupDate() : 0;
    if (lastRun != 0) {
        ReportItem(kLastRunItem);
        ReportDateAndTime(lastRun);
    } else {
        ReportItem(kNeverRunItem);
    }
    ReportReturn();
    ReportReturn();
}

} // namespace

void StartUpdateReport()
{
    DiscardUpdateReport();
    gReportFolderPath[0] = 0;
    auto* buffer = new TReportTextBuffer;
    CheckMemError();
    if (!buffer)
        return;
    buffer->Init();
    gReportBuffer = buffer;
}

void DiscardUpdateReport()
{
    if (gReportBuffer) {
        TReportTextBuffer* buffer = gReportBuffer;
        gReportBuffer = nullptr;
        buffer->Free();
    }
}

void ReportString(ConstStr255Param s)
{
    if (gReportBuffer)
        gReportBuffer->AppendString(s);
}

void ReportReturn()
{
    if (gReportBuffer)
        gReportBuffer->AppendReturn();
}

void UpdateReportFolderPath()
{
    gReportFolderPath[0] = 0;
    if (gRunLogContext)
        gRunLogContext->RelativeFolderPath(gReportFolderPath);
}

void ReportDateAndTime(UInt32 date)
{
    Str255 text;
    DateString(date, abbrevDate, text);
    ReportString(text);
    ReportString(kComma);
    TimeString(date, true, text);
    ReportString(text);
}

void ReportCopyToDestinationHeader()
{
    ReportCopyHeader(kCopyToDestinationTitleItem, ReportSourcePath, ReportDestinationPath);
}

void ReportCopyToSourceHeader()
{
    ReportCopyHeader(kCopyToSourceTitleItem, ReportDestinationPath, ReportSourcePath);
}

void ReportDeletePassHeader()
{
    ReportItem(kDeletePassTitleItem);
    ReportReturn();
    ReportReturn();
    ReportItem(kFromItem);
    ReportDestinationPath();
    ReportReturn();
    ReportReturn();
}

void ReportFileToCopy(ConstStr255Param name, UInt32 sourceDate, UInt32 destinationDate)
{
    UpdateReportFolderPath();
    if (sourceDate < destinationDate && sourceDate != 0)
        ReportItem(kReplaceNewerItem);
    else if (destinationDate != 0)
        ReportItem(kReplaceItem);
    else
        ReportItem(kNewFileItem);
    ReportEntryName(name);
    ReportItem(kAfterNameItem);
    if (destinationDate != 0) {
        ReportReturn();
        ReportItem(kSourceDateItem);
        ReportDateAndTime(sourceDate);
        ReportReturn();
        ReportItem(kDestinationDateItem);
        ReportDateAndTime(destinationDate);
    }
    ReportReturn();
}

void ReportFileToDelete(ConstStr255Param name, UInt32 date)
{
    UpdateReportFolderPath();
    ReportItem(kFileToDeleteItem);
    ReportEntryName(name);
    ReportItem(kAfterNameItem);
    ReportItem(kModifiedItem);
    ReportDateAndTime(date);
    ReportReturn();
}

void ReportDestinationNewer(ConstStr255Param name)
{
    UpdateReportFolderPath();
    ReportItem(kDestinationNewerItem);
    ReportEntryName(name);
    ReportItem(kDestinationNewerEndItem);
    ReportReturn();
}

void ReportBothChanged(ConstStr255Param name)
{
    UpdateReportFolderPath();
    ReportItem(kBothChangedItem);
    ReportEntryName(name);
    ReportItem(kBothChangedEndItem);
    ReportReturn();
}

void ReportFutureDate()
{
    UpdateReportFolderPath();
    ReportItem(kFutureDateItem);
    ReportReturn();
}

void ReportFolderInTheWay()
{
    ReportItem(kFolderInTheWayItem);
    ReportReturn();
}

void ReportFileInTheWay()
{
    ReportItem(kFileInTheWayItem);
    ReportReturn();
}

void ReportFileDates(ConstStr255Param name, UInt32 sourceDate, UInt32 destinationDate)
{
    UpdateReportFolderPath();
    ReportItem(kSourceDatesItem);
    ReportEntryName(name);
    ReportItem(kDatesAfterNameItem);
    ReportDateAndTime(sourceDate);
    ReportReturn();
    if (destinationDate != 0) {
        UpdateReportFolderPath();
        ReportItem(kDestinationDatesItem);
        ReportEntryName(name);
        ReportItem(kDatesAfterNameItem);
        ReportDateAndTime(destinationDate);
        ReportReturn();
    }
}

void ShowUpdateReport()
{
    auto* file = new TReportTextFile;
    CheckMemError();
    if (!file)
        return;
    file->Init();
    file->WriteToDisk();
    StopBusyCursor();
    ShowReportAndWait(file->fileSpec, true);
    file->Free();
}
