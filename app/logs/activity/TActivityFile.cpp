#include "activity/TActivityFile.h"

#include "activity/TActivityLog.h"
#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "files/ApplicationResources.h"
#include "files/FindByType.h"
#include "files/SystemFolders.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/TextUtils.h"

#include <cstring>

namespace {

enum : OSType {
    kActivityLogCreator = FOUR_CHAR("MrLk"),
    kActivityLogType = FOUR_CHAR("TEXT"),
};

enum : UInt32 { kLineStartSearchLimit = 100 };


// The first file of the log's type and creator in the folder.
Boolean FindInFolder(SInt16 vRefNum, SInt32 dirID, FSSpec& spec)
{
    return FindFileOfType(vRefNum, dirID, kActivityLogType, kActivityLogCreator, spec);
}

} // namespace

Boolean TActivityFile::FindLogFile(FSSpec& spec)
{
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    if (CheckResult(FindSystemFolder(kPreferencesFolderType, &vRefNum, &dirID)) != noErr)
        return false;
    return FindInFolder(vRefNum, dirID, spec);
}

void TActivityFile::Init()
{
    TFile::Init();
    creator = kActivityLogCreator;
    fileType = kActivityLogType;
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    if (CheckResult(FindSystemFolder(kPreferencesFolderType, &vRefNum, &dirID)) != noErr)
        return;
    fileSpec.vRefNum = vRefNum;
    fileSpec.parID = dirID;
    if (FindInFolder(vRefNum, dirID, fileSpec)) {
        onDisk = true;
    } else {
        Str255 name;
        GetAppIndString(kActivityLogTextsListId, kActivityLogNameItem, name);
        SetSpecName(fileSpec, name);
        onDisk = CreateFile();
    }
    if (onDisk)
        OpenDataFork();
}

Boolean TActivityFile::TrimToLimit()
{
    if (dataForkRefNum == 0)
        return false;
    return KeepTail(kActivityLogLimit, 13, kLineStartSearchLimit);
}
