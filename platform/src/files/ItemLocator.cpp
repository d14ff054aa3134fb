/*
 * Turns the classic volume, directory ID and name triple, or a directory ID and index, into a
 * Location holding the parent folder's descriptor, the on-disk name and stat information.
 * ResolveFolder picks the volume and folder: both zero means the current working directory, and a
 * zero directory ID alone means the root. Locate then chooses the root, the folder itself or a
 * child. LocateChild stats the child through the catalog cache, falls back to a short-name search,
 * and reports a folder that has been removed. LocateFolder rebuilds a folder's own Location by
 * going through its parent. FolderId and NodeId map a Location back to the IDs callers see.
 */
#include "files/ItemLocator.h"

#include "files/CatalogCache.h"
#include "files/DirectoryIds.h"
#include "files/DirectoryListing.h"
#include "files/ItemNames.h"
#include "core/PosixErrors.h"
#include "files/VolumeList.h"
#include "platform/Errors.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace files {

namespace {

// The on-disk name a short name stands for, found by reading the folder once.
bool FindLongName(int folderFd, std::string_view shortName, std::string* longName)
{
    // A name that does not carry an inode cannot be a short name, so the folder is not read at
    // all.
    auto inode = ItemNames::ShortNameInode(shortName);
    if (!inode)
        return false;
    // A fresh descriptor is opened because closedir also closes the descriptor given to fdopendir,
    // and folderFd must stay open.
    int fd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return false;
    }
    bool found = false;
    while (dirent* entry = readdir(dir)) {
        // Matching the inode first avoids computing a short name for most entries.
        if (UInt64(entry->d_ino) == *inode && ItemNames::ShortName(entry->d_name, *inode) == shortName) {
            *longName = entry->d_name;
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

} // namespace

const Volume* ItemLocator::FindVolume(SInt16 vRefNum, OSErr* err)
{
    const Volume* volume = nullptr;
    // vRefNum 0 means the volume of the current working directory. The folder found is discarded
    // here.
    if (vRefNum == 0) {
        SInt32 dirID = 0;
        *err = DefaultFolder(&volume, &dirID);
        return *err == noErr ? volume : nullptr;
    }
    volume = VolumeList::Shared().ByRefNum(vRefNum);
    *err = volume ? noErr : nsvErr;
    return volume;
}

OSErr ItemLocator::DefaultFolder(const Volume** volume, SInt32* dirID)
{
    char path[PATH_MAX];
    // The working directory's path gives the volume and relative path, and its stat gives the
    // device and inode that identify its folder ID.
    if (!getcwd(path, sizeof path))
        return platform::ErrFromErrno(errno, platform::ErrnoContext::kDirectory);
    struct stat info {};
    if (stat(path, &info) != 0)
        return platform::ErrFromErrno(errno, platform::ErrnoContext::kDirectory);
    std::string relative;
    *volume = VolumeList::Shared().ForPath(path, &relative, info.st_dev);
    if (!*volume)
        return nsvErr;
    *dirID = DirectoryIds::Shared().IdFor(**volume, relative, info.st_ino);
    return noErr;
}

OSErr ItemLocator::ResolveFolder(SInt16 vRefNum, SInt32 dirID, const Volume** volume, SInt32* folderId)
{
    OSErr err = noErr;
    if (vRefNum == 0 && dirID == 0) {
        err = DefaultFolder(volume, &dirID);
    } else {
        *volume = FindVolume(vRefNum, &err);
        if (dirID == 0)
            dirID = fsRtDirID;
    }
    *folderId = dirID;
    return err;
}

OSErr ItemLocator::LocateEntry(const Volume& volume, SInt32 dirID, SInt32 index, bool filesOnly,
    Location* location, int* hasCompanion)
{
    // Indexes start at 1. When filesOnly is set, folders are not counted, so with entries [folder
    // A, file B, file C], index 2 picks C.
    if (index < 1)
        return paramErr;
    // A stale listing is re-read at most once. If the second attempt also misses, the result is
    // fnfErr.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = -1;
        OSErr err = DirectoryIds::Shared().Open(volume, dirID, &fd);
        if (err != noErr)
            return err;
        const auto* entries = DirectoryListing::Shared().Entries(volume, dirID, fd);
        if (!entries)
            return platform::ErrFromErrno(errno, platform::ErrnoContext::kDirectory);
        const DirectoryListing::Entry* chosen = nullptr;
        SInt32 count = 0;
        for (const auto& entry : *entries) {
            if (filesOnly && entry.type == DT_DIR)
                continue;
            if (++count == index) {
                chosen = &entry;
                break;
            }
        }
        if (!chosen)
            return fnfErr;
        *hasCompanion = chosen->hasCompanion ? 1 : 0;
        std::string name = chosen->name;
        err = LocateChild(volume, dirID, name, location);
        if (err != noErr)
            return err;
        // The listing's entry type can be out of date, so the stat result is checked again for a
        // folder.
        if (location->Exists() && !(filesOnly && location->IsFolder()))
            return noErr;
        // The entry went away (or changed kind) since the folder was read: read it again.
        DirectoryListing::Shared().Invalidate(volume, dirID);
    }
    return fnfErr;
}

OSErr ItemLocator::Locate(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, Location* location)
{
    const Volume* volume = nullptr;
    OSErr err = ResolveFolder(vRefNum, dirID, &volume, &dirID);
    if (err != noErr)
        return err;
    std::string text = ItemNames::FromPascal(name);
    // When dirID is fsRtParID, an empty name or the volume's name both yield the root.
    if (dirID == fsRtParID) {
        // The parent of the root holds the root alone, under the volume's name.
        if (!text.empty() && text != volume->name)
            return fnfErr;
        return LocateFolder(*volume, fsRtDirID, location);
    }
    // An empty name stands for the folder given by dirID itself.
    if (text.empty())
        return LocateFolder(*volume, dirID, location);
    return LocateChild(*volume, dirID, text, location);
}

OSErr ItemLocator::LocateChild(const Volume& volume, SInt32 parentId, std::string_view name, Location* location)
{
    if (ItemNames::IsRefused(name))
        return bdNamErr;
    int fd = -1;
    OSErr err = DirectoryIds::Shared().Open(volume, parentId, &fd);
    if (err != noErr)
        return err;
    location->volume = &volume;
    location->parentId = parentId;
    location->parentFd = fd;
    location->isRoot = false;
    location->name = std::string(name);
    bool known = false;
    location->statError = CatalogCache::Shared().Stat(volume, parentId, fd, location->name, &location->info, &known);
    // Short-name lookup is tried only when the exact name is missing and short enough to be a
    // short name. On success, Restat replaces the stat result with that of the long name.
    if (location->statError == ENOENT && name.size() <= ItemNames::kMaxShortName) {
        std::string longName;
        if (FindLongName(fd, name, &longName)) {
            location->name = longName;
            location->Restat();
        }
    }
    // A missing name still returns noErr below, with statError set, so callers must check
    // Exists(). Only a folder with no links left turns into dirNFErr, after its ID is forgotten.
    if (location->statError == ENOENT && !known) {
        // The folder itself may have gone: say so rather than "no such file". (A missing name
        // the cache answered for lies in a folder whose removal would have been reported.)
        struct stat self {};
        if (fstat(fd, &self) == 0 && self.st_nlink == 0) {
            DirectoryIds::Shared().Forget(volume, parentId);
            return dirNFErr;
        }
    }
    return noErr;
}

OSErr ItemLocator::LocateFolder(const Volume& volume, SInt32 dirID, Location* location)
{
    int fd = -1;
    OSErr err = DirectoryIds::Shared().Open(volume, dirID, &fd);
    if (err != noErr)
        return err;
    location->volume = &volume;
    // The root's Location uses the root's own descriptor as its parent descriptor and the volume
    // name as its name.
    if (dirID == fsRtDirID) {
        location->parentId = fsRtParID;
        location->parentFd = fd;
        location->isRoot = true;
        location->name = volume.name;
        location->Restat();
        return location->statError ? platform::ErrFromErrno(location->statError, platform::ErrnoContext::kDirectory) : OSErr(noErr);
    }
    std::string relative;
    err = DirectoryIds::Shared().PathOf(volume, dirID, &relative);
    if (err != noErr)
        return err;
    // The relative path is split at its last slash. For example, "a/b/c" gives parent "a/b" and
    // name "c", and "c" gives an empty parent, meaning the root.
    size_t slash = relative.rfind('/');
    std::string parentRelative = slash == std::string::npos ? std::string() : relative.substr(0, slash);
    std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);
    // The parent's inode comes from opening ".." of the folder's own descriptor, so the parent's
    // ID is keyed to the directory actually above it.
    int parentFd = openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat parent {};
    bool ok = parentFd >= 0 && fstat(parentFd, &parent) == 0;
    if (parentFd >= 0)
        close(parentFd);
    if (!ok)
        return dirNFErr;
    SInt32 parentId = DirectoryIds::Shared().IdFor(volume, parentRelative, parent.st_ino);
    // If the child lookup fails, or finds an item that is not a folder, the result is dirNFErr.
    if (LocateChild(volume, parentId, name, location) != noErr || !location->IsFolder())
        return dirNFErr;
    return noErr;
}

SInt32 ItemLocator::FolderId(const Location& location)
{
    if (location.isRoot)
        return fsRtDirID;
    std::string relative;
    // If the parent's path cannot be found, the ID is keyed by the item's name alone.
    if (ParentRelative(location, &relative) != noErr)
        relative.clear();
    relative = relative.empty() ? location.name : relative + "/" + location.name;
    return DirectoryIds::Shared().IdFor(*location.volume, relative, location.info.stx_ino);
}

UInt32 ItemLocator::NodeId(const Location& location)
{
    if (location.IsFolder())
        return UInt32(FolderId(location));
    // A file's node ID is its inode cut to its low 32 bits.
    return UInt32(location.info.stx_ino);
}

OSErr ItemLocator::ParentRelative(const Location& location, std::string* relative)
{
    // The root's relative path is empty, with no lookup needed.
    if (location.isRoot) {
        relative->clear();
        return noErr;
    }
    return DirectoryIds::Shared().PathOf(*location.volume, location.parentId, relative);
}

} // namespace files
