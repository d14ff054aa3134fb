/*
 * Finds, creates, reads and writes a preferences file whose settings live in its resource fork.
 * OpenPreferences looks for the file by type and creator, first in the default folder and then in
 * the Preferences folder. When it is found, OpenPreferences opens the fork, lets ReadFromDisk read
 * from it and closes it. When it is missing, a default name is built and the file and its fork are
 * created. ClosePreferences relies on the onDisk flag that OpenPreferences leaves: it creates the
 * file only when onDisk is false, then opens the fork around WriteToDisk and frees the object.
 */
#include "files/TPreferencesFile.h"

#include "files/FindByType.h"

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
    // The volume and folder are stored before the search, so fileSpec points at the last folder
    // searched even when no file turns up.
    fileSpec.vRefNum = vRefNum;
    fileSpec.parID = dirID;
    fileSpec.name[0] = 0;
    return FindFileOfType(vRefNum, dirID, fileType, creator, fileSpec);
}

void TPreferencesFile::OpenPreferences()
{
    Init();
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    // When HGetVol fails, the default folder is not searched at all.
    Boolean found = CheckResult(HGetVol(nullptr, &vRefNum, &dirID)) == noErr
        && FindInFolder(vRefNum, dirID);
    if (!found && CheckResult(FindSystemFolder(kPreferencesFolderType, &vRefNum, &dirID)) == noErr)
        found = FindInFolder(vRefNum, dirID);
    if (found) {
        // onDisk is set even when the fork cannot be opened, so ClosePreferences will not create
        // the file a second time.
        onDisk = true;
        SInt16 refNum = OpenResourceFork();
        if (refNum != kResFileNotOpened) {
            ReadFromDisk();
            CloseResFile(refNum);
            CheckResult(ResError());
        }
        return;
    }
    // The file is created in the folder that the last FindInFolder call left in fileSpec.
    MakeDefaultName();
    CreateFile();
    SInt16 refNum = OpenResourceFork();
    if (refNum != kResFileNotOpened) {
        CloseResFile(refNum);
        CheckResult(ResError());
        // Here onDisk is set only once the new fork has opened; otherwise ClosePreferences tries
        // CreateFile again.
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
    // The suffix is appended after the application name, so the name is the application string or
    // launch name followed by the list item.
    AppendText(name, GetAppIndString(kPreferencesNamesListId, kPreferencesSuffixItem, suffix));
    SetSpecName(fileSpec, name);
}
