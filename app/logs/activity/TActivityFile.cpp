#include "activity/TActivityFile.h"

#include "activity/TActivityLog.h"
#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "files/ApplicationResources.h"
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

void SetSpecName(FSSpec& spec, ConstStr255Param name)
{
    Str255 shortName;
    std::memcpy(shortName, name, size_t(name[0]) + 1);
    platform::TruncatePascalString(shortName, sizeof spec.name - 1);
    std::memcpy(spec.name, shortName, size_t(shortName[0]) + 1);
}

// The first file of the log's type and creator in the folder, by index.
Boolean FindInFolder(SInt16 vRefNum, SInt32 dirID, FSSpec& spec)
{
    for (SInt16 index = 1; index > 0; ++index) {
        Str255 name;
        name[0] = 0;
        HParamBlockRec pb{};
        pb.fileParam.ioNamePtr = name;
        pb.fileParam.ioVRefNum = vRefNum;
        pb.fileParam.ioDirID = dirID;
        pb.fileParam.ioFDirIndex = index;
        OSErr err = PBHGetFInfoSync(&pb);
        if (err != noErr) {
            // Running off the end of the folder is how the search ends.
            gLastError = err;
            if (err != fnfErr)
                CheckError(err);
            return false;
        }
        const FInfo& info = pb.fileParam.ioFlFndrInfo;
        if (info.fdType == kActivityLogType && info.fdCreator == kActivityLogCreator) {
            spec.vRefNum = vRefNum;
            spec.parID = dirID;
            SetSpecName(spec, name);
            return true;
        }
    }
    return false;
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
