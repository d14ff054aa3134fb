#include "report/TReportTextFile.h"

#include "errors/CheckError.h"
#include "errors/ErrorText.h"
#include "files/ApplicationResources.h"
#include "files/FileNames.h"
#include "files/SystemFolders.h"
#include "platform/DateStrings.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/Windows.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "report/TReportTextBuffer.h"
#include "report/UpdateReport.h"
#include "text/TTextBufferTemporaryFile.h"

#include <cstring>

namespace {

// Dialog 136: the report's temporary file and the report file are on different volumes.
void ShowVolumeDialog()
{
    DialogRef dialog = GetNewDialog(kReportVolumeDialogId, nullptr, kFirstWindowOfClass);
    if (!dialog)
        return;
    ShowWindow(GetDialogWindow(dialog));
    DialogItemIndex item = 0;
    ModalDialog(nullptr, &item);
    DisposeDialog(dialog);
}

} // namespace

void TReportTextFile::Init()
{
    TFile::Init();
    creator = FOUR_CHAR("ttxt");
    fileType = FOUR_CHAR("TEXT");
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    if (CheckResult(FindSystemFolder(kTemporaryFolderType, &vRefNum, &dirID)) != noErr)
        return;
    fileSpec.vRefNum = vRefNum;
    fileSpec.parID = dirID;

    UInt32 now = 0;
    GetDateTime(&now);
    const unsigned char space[2] = {1, ' '};
    Str255 name;
    Str255 time;
    GetAppIndString(kReportFileNameListId, kReportFileNameItem, name);
    AppendText(name, space);
    TimeString(now, false, time);
    AppendText(name, time);
    MakeLegalFileName(name);
    std::memcpy(fileSpec.name, name, size_t(name[0]) + 1);
}

Boolean TReportTextFile::WriteToDisk()
{
    if (!TFile::WriteToDisk())
        return false;
    TTextBufferTemporaryFile* spill = gReportBuffer ? gReportBuffer->fSpillFile : nullptr;
    if (!spill)
        return false;
    if (spill->fileSpec.vRefNum != fileSpec.vRefNum) {
        ShowVolumeDialog();
        return false;
    }
    // Whatever a failed write kept in memory goes to the file before the contents move.
    gReportBuffer->SpillIfFull();
    if (spill->dataForkRefNum != 0) {
        CheckResult(FSClose(spill->dataForkRefNum));
        spill->dataForkRefNum = 0;
    }
    return CheckResult(FSpExchangeFiles(&spill->fileSpec, &fileSpec)) == noErr;
}
