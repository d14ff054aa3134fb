/*
 * Finds the stationery backup set that new sets start from. It walks the preferences folder's
 * catalog entries by index and takes the first file whose type and Finder stationery flag both
 * match.
 */
#include "application/DefaultBackupSet.h"
#include "platform/Errors.h"

#include "files/SystemFolders.h"
#include "platform/Files.h"
#include "platform/Finder.h"
#include "platform/Folders.h"

namespace {

constexpr OSType kBackupSetType = FOUR_CHAR("MrLf");

} // namespace

Boolean FindStationeryBackupSet(SInt16 vRefNum, SInt32 dirID, FSSpec* found)
{
    // Catalog indices start at 1. The loop ends on the first catalog error, which includes
    // stepping past the folder's last entry.
    for (SInt16 index = 1; index > 0; ++index) {
        // The buffer receives the indexed entry's name, which FSMakeFSSpec then reuses to build
        // the result.
        Str255 name{};
        CInfoPBRec pb{};
        pb.hFileInfo.ioNamePtr = name;
        pb.hFileInfo.ioVRefNum = vRefNum;
        pb.hFileInfo.ioDirID = dirID;
        pb.hFileInfo.ioFDirIndex = index;
        if (PBGetCatInfoSync(&pb) != noErr)
            return false;
        // Folders are skipped because their catalog record carries no file type or Finder flags to
        // test.
        if (pb.hFileInfo.ioFlAttrib & kioFlAttribDirMask)
            continue;
        const FInfo& info = pb.hFileInfo.ioFlFndrInfo;
        if (info.fdType == kBackupSetType && (info.fdFlags & kIsStationery) != 0)
            return FSMakeFSSpec(vRefNum, dirID, name, found) == noErr;
    }
    return false;
}

Boolean FindDefaultBackupSet(FSSpec* found)
{
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    if (FindSystemFolder(kPreferencesFolderType, &vRefNum, &dirID) != noErr)
        return false;
    return FindStationeryBackupSet(vRefNum, dirID, found);
}
