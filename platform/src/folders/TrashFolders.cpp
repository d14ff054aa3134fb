/*
 * Locates and checks the freedesktop Trash of a volume, and recognises a Trash "files" folder from
 * its path. ForVolume picks the home trash when the volume holds it and a top-folder trash
 * otherwise. Complete then requires the Trash and its files and info folders to be real folders
 * owned by the effective user. OfFilesFolder accepts the same three layouts, comparing resolved
 * paths.
 */
#include "folders/TrashFolders.h"

#include "files/VolumeList.h"
#include "folders/XdgFolders.h"
#include "platform/Errors.h"

#include <cerrno>
#include <climits>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folders {

namespace {

std::string Uid()
{
    return std::to_string(geteuid());
}

std::string Join(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string Parent(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    // "/a" and a path with no slash give "/"; "/a/b" gives "/a".
    return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

std::string LastName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

// A real folder (not a link to one) that belongs to this user.
bool IsOwnFolder(const std::string& path)
{
    struct stat info {};
    // lstat does not follow links, so a symbolic link to a folder fails the check.
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

// $topdir/.Trash as the desktop accepts it: a real folder with the sticky bit.
bool IsSharedTrash(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX);
}

bool IsMountPoint(const std::string& path)
{
    const files::Volume* volume = files::VolumeList::Shared().ForPath(path);
    return volume && volume->mountPoint == path;
}

std::string RealPath(const std::string& path)
{
    char real[PATH_MAX];
    return realpath(path.c_str(), real) ? std::string(real) : std::string();
}

} // namespace

std::string TrashFolders::TopdirTrash(const std::string& topdir, bool create)
{
    std::string shared = Join(topdir, ".Trash");
    // The shared .Trash is used only when the per-user folder in it already exists; that folder is
    // never made here.
    if (IsSharedTrash(shared) && IsOwnFolder(Join(shared, Uid())))
        return Join(shared, Uid());
    std::string own = Join(topdir, ".Trash-" + Uid());
    // EEXIST is accepted because Complete checks what is there. "" comes back only when mkdir
    // fails for another reason, which ForVolume reports as permErr.
    if (create && mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    return own;
}

OSErr TrashFolders::Complete(const std::string& trash, bool create)
{
    for (const char* part : {"", "files", "info"}) {
        // The Trash itself comes first so files and info are made inside an existing folder. An
        // entry that exists but is not this user's own folder ends the loop with fnfErr and is
        // never replaced.
        std::string path = *part ? Join(trash, part) : trash;
        if (IsOwnFolder(path))
            continue;
        struct stat info {};
        if (!create || lstat(path.c_str(), &info) == 0)
            return fnfErr;  // missing, or something that is not this user's folder
        if (mkdir(path.c_str(), 0700) != 0)
            return errno == EACCES || errno == EROFS ? OSErr(permErr) : OSErr(fnfErr);
    }
    return noErr;
}

OSErr TrashFolders::ForVolume(const files::Volume& volume, bool create, std::string* trash)
{
    std::string home = XdgFolders::HomeTrash();
    // VolumeHolding resolves links, so a home trash reached through symbolic links is matched to
    // the volume that really holds it.
    if (XdgFolders::VolumeHolding(home) == volume.refNum) {
        if (create) {
            OSErr err = XdgFolders::MakeFolders(home, 0700, true);
            if (err != noErr)
                return err;
        }
        *trash = RealPath(home);
        // The resolved form is what OfFilesFolder compares against. It is empty when the folder
        // does not exist.
        if (trash->empty())
            return fnfErr;
    } else {
        *trash = TopdirTrash(volume.mountPoint, create);
        if (trash->empty())
            return permErr;
    }
    return Complete(*trash, create);
}

std::string TrashFolders::OfFilesFolder(const std::string& folder)
{
    if (LastName(folder) != "files")
        return {};
    std::string trash = Parent(folder);
    std::string home = RealPath(XdgFolders::HomeTrash());
    if (!home.empty() && trash == home)
        return trash;
    std::string name = LastName(trash);
    std::string above = Parent(trash);
    // e.g. "/mnt/usb/.Trash-1000/files" is accepted for uid 1000 when "/mnt/usb" is itself a mount
    // point.
    if (name == ".Trash-" + Uid() && IsMountPoint(above))
        return trash;
    // e.g. "/mnt/usb/.Trash/1000/files" also needs the sticky bit on "/mnt/usb/.Trash".
    if (name == Uid() && LastName(above) == ".Trash" && IsMountPoint(Parent(above)) && IsSharedTrash(above))
        return trash;
    return {};
}

std::string TrashFolders::InfoPath(const std::string& trash, const std::string& name)
{
    return Join(Join(trash, "info"), name + ".trashinfo");
}

} // namespace folders
