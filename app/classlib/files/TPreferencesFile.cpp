#include "files/TPreferencesFile.h"

#include "errors/CheckError.h"
#include "errors/ErrorText.h"
#include "errors/LastError.h"
#include "files/ApplicationResources.h"
#include "files/DocumentResources.h"
#include "files/FileMessages.h"
#include "files/SystemFolders.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/TextUtils.h"

#include <cerrno>
#include <cstring>

namespace {

enum : SInt16 {
    kPreferencesNamesListId = 2008,
    kPreferencesSuffixItem = 1,
};

void SetSpecName(FSSpec& spec, ConstStr255Param name)
{
    Str255 shortName;
    std::memcpy(shortName, name, size_t(name[0]) + 1);
    platform::TruncatePascalString(shortName, sizeof spec.name - 1);
    std::memcpy(spec.name, shortName, size_t(shortName[0]) + 1);
}

} // namespace

Boolean TPreferencesFile::ReadFromDisk()
{
    return true;
}

Boolean TPreferencesFile::WriteToDisk()
{
    return CheckRoomToWrite();
}

void TPreferencesFile::EditPreferences()
{
}

Boolean TPreferencesFile::FindInFolder(SInt16 vRefNum, SInt32 dirID)
{
    fileSpec.vRefNum = vRefNum;
    fileSpec.parID = dirID;
    fileSpec.name[0] = 0;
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
            // The end of the folder is the expected way out.
            gLastError = err;
            if (err != fnfErr)
                CheckError(err);
            return false;
        }
        const FInfo& info = pb.fileParam.ioFlFndrInfo;
        if (info.fdType == fileType && info.fdCreator == creator) {
            SetSpecName(fileSpec, name);
            return true;
        }
    }
    return false;
}

void TPreferencesFile::OpenPreferences()
{
    Init();
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    Boolean found = CheckResult(HGetVol(nullptr, &vRefNum, &dirID)) == noErr
        && FindInFolder(vRefNum, dirID);
    if (!found && CheckResult(FindSystemFolder(kPreferencesFolderType, &vRefNum, &dirID)) == noErr)
        found = FindInFolder(vRefNum, dirID);
    if (found) {
        onDisk = true;
        SInt16 refNum = OpenResourceFork();
        if (refNum != kResFileNotOpened) {
            ReadFromDisk();
            CloseResFile(refNum);
            CheckResult(ResError());
        }
        return;
    }
    MakeDefaultName();
    CreateFile();
    SInt16 refNum = OpenResourceFork();
    if (refNum != kResFileNotOpened) {
        CloseResFile(refNum);
        CheckResult(ResError());
        onDisk = true;
    }
}

void TPreferencesFile::ClosePreferences()
{
    if (!onDisk)
        CreateFile();
    SInt16 refNum = OpenResourceFork();
    if (refNum != kResFileNotOpened) {
        WriteToDisk();
        CloseResFile(refNum);
        CheckResult(ResError());
    }
    Free();
}

void TPreferencesFile::MakeDefaultName()
{
    Str255 name;
    name[0] = 0;
    if (Handle appName = CopyAppResource(kStringResType, kAppMissingAppStringId)) {
        HLock(appName);
        CopyStringFromBlock(*appName, GetHandleSize(appName), name);
        DisposeHandle(appName);
    } else {
        // The name the application was started under.
        Str255 launched;
        platform::SetPascalString(launched, program_invocation_short_name);
        AppendText(name, launched);
    }
    Str255 suffix;
    AppendText(name, GetAppIndString(kPreferencesNamesListId, kPreferencesSuffixItem, suffix));
    SetSpecName(fileSpec, name);
}
