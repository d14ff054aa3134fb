// FindFolder and FSFindFolder over the freedesktop folders (see platform/Folders.h).
#include "platform/Folders.h"

#include "aliases/ItemPaths.h"
#include "files/ItemLocator.h"
#include "files/VolumeList.h"
#include "folders/TrashFolders.h"
#include "folders/XdgFolders.h"
#include "platform/Errors.h"

#include <sys/stat.h>

using aliases::ItemPaths;
using folders::XdgFolders;

namespace {

// The "disks" that mean the user's own folders rather than one volume; a real volume that
// happens to carry the same number wins.
bool IsUserDisk(SInt16 vRefNum)
{
    if (vRefNum == kOnSystemDisk)
        return true;
    if (vRefNum < kOnAppropriateDisk || vRefNum > kClassicDomain)
        return false;
    return files::VolumeList::Shared().ByRefNum(vRefNum) == nullptr;
}

OSErr TrashPath(SInt16 vRefNum, bool create, std::string* path)
{
    OSErr err = noErr;
    SInt16 refNum = IsUserDisk(vRefNum) ? XdgFolders::VolumeHolding(XdgFolders::HomeTrash()) : vRefNum;
    const files::Volume* volume = files::ItemLocator::FindVolume(refNum, &err);
    if (!volume)
        return err != noErr ? err : OSErr(nsvErr);
    std::string trash;
    err = folders::TrashFolders::ForVolume(*volume, create, &trash);
    if (err == noErr)
        *path = ItemPaths::Join(trash, "files");
    return err;
}

// A folder of the user's (temporary items, preferences): found on the user's disk or on the
// volume that holds it, nowhere else.
OSErr UserFolderPath(SInt16 vRefNum, const std::string& folder, bool create, std::string* path)
{
    if (!IsUserDisk(vRefNum)) {
        OSErr err = noErr;
        const files::Volume* volume = files::ItemLocator::FindVolume(vRefNum, &err);
        if (!volume)
            return err != noErr ? err : OSErr(nsvErr);
        if (XdgFolders::VolumeHolding(folder) != volume->refNum)
            return fnfErr;
    }
    // An existing folder is checked (and made private) the same way as a new one.
    struct stat info {};
    if (!create && lstat(folder.c_str(), &info) != 0)
        return fnfErr;
    OSErr err = XdgFolders::MakeFolders(folder, 0700, true);
    if (err != noErr)
        return err;
    *path = folder;
    return noErr;
}

OSErr FolderPath(SInt16 vRefNum, OSType folderType, bool create, std::string* path)
{
    switch (folderType) {
    case kTrashFolderType:
        return TrashPath(vRefNum, create, path);
    case kTemporaryFolderType:
        return UserFolderPath(vRefNum, XdgFolders::TemporaryItems(), create, path);
    case kPreferencesFolderType:
        return UserFolderPath(vRefNum, XdgFolders::Preferences(), create, path);
    case kWhereToEmptyTrashFolderType:
    default:
        return fnfErr;
    }
}

} // namespace

OSErr FindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, SInt16* foundVRefNum,
    SInt32* foundDirID)
{
    if (!foundVRefNum || !foundDirID)
        return paramErr;
    std::string path;
    OSErr err = FolderPath(vRefNum, folderType, createFolder, &path);
    if (err == noErr)
        err = ItemPaths::IdsOf(path, foundVRefNum, foundDirID);
    return err;
}

OSErr FSFindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, FSRef* foundRef)
{
    if (!foundRef)
        return paramErr;
    std::string path;
    OSErr err = FolderPath(vRefNum, folderType, createFolder, &path);
    if (err == noErr)
        err = ItemPaths::RefOf(path, foundRef);
    return err;
}
