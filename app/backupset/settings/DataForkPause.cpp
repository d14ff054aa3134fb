/*
 * Saves the data fork's position and closes it; the destructor reopens the fork through the file's
 * own OpenDataFork and seeks back.
 */
#include "settings/DataForkPause.h"

#include "errors/CheckError.h"
#include "platform/Files.h"

DataForkPause::DataForkPause(TFile& file)
    : fFile(file)
    , fWasOpen(file.dataForkRefNum != 0)
{
    if (!fWasOpen)
        return;
    CheckResult(GetFPos(file.dataForkRefNum, &fPosition));
    CheckResult(FSClose(file.dataForkRefNum));
    file.dataForkRefNum = 0;
}

DataForkPause::~DataForkPause()
{
    // If reopening fails the fork stays closed and no seek is made.
    if (fWasOpen && fFile.OpenDataFork())
        CheckResult(SetFPos(fFile.dataForkRefNum, fsFromStart, fPosition));
}
