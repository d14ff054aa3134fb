// Item specifications and references: making them from ids and names, from Unicode names and
// from paths, and turning a reference back into a path.
#include "platform/Files.h"

#include "files/DirectoryIds.h"
#include "files/FileRef.h"
#include "files/ItemLocator.h"
#include "files/ItemNames.h"
#include "core/PosixErrors.h"
#include "files/VolumeList.h"
#include "platform/Errors.h"

#include <cerrno>
#include <cstring>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace files;

namespace {

// An absolute path's folder made canonical (symbolic links resolved), and its last component
// kept as it is, so that a path to a symbolic link designates the link.
OSErr LocatePath(const std::string& path, Location* location)
{
    if (path.empty())
        return fnfErr;
    std::string folder;
    std::string last;
    // For example, "/home/a/b.txt" splits into "/home/a" and "b.txt", and "/x" splits into "/" and
    // "x". A path with no slash is taken relative to the working folder.
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        folder = ".";
        last = path;
    } else {
        folder = slash == 0 ? "/" : path.substr(0, slash);
        last = path.substr(slash + 1);
    }
    if (last.empty() || last == "." || last == "..") {
        folder = path;  // the path names a folder: resolve it whole
        last.clear();
    }
    char real[PATH_MAX];
    if (!realpath(folder.c_str(), real))
        return platform::ErrFromErrno(errno == ENOTDIR ? ENOENT : errno);
    struct stat info {};
    if (stat(real, &info) != 0)
        return platform::ErrFromErrno(errno);
    std::string relative;
    // Finds the volume holding the resolved folder and sets relative to the folder's path within
    // it. The device number is passed along with the path.
    const Volume* volume = VolumeList::Shared().ForPath(real, &relative, info.st_dev);
    if (!volume)
        return nsvErr;
    // A folder part that resolves to something other than a folder designates no item.
    if (!S_ISDIR(info.st_mode))
        return fnfErr;
    // The folder's directory id comes from its path within the volume and its inode.
    SInt32 dirID = DirectoryIds::Shared().IdFor(*volume, relative, info.st_ino);
    if (last.empty())
        return ItemLocator::LocateFolder(*volume, dirID, location);
    OSErr err = ItemLocator::LocateChild(*volume, dirID, last, location);
    if (err != noErr)
        return err == bdNamErr ? OSErr(fnfErr) : err;
    if (!location->Exists())
        return fnfErr;
    if (location->IsFolder() && makedev(location->info.stx_dev_major, location->info.stx_dev_minor) != volume->device) {
        // A mount point: the item is the root of the volume mounted there.
        std::string mounted = std::string(real) + (std::strcmp(real, "/") ? "/" : "") + last;
        // The inner volume must be mounted exactly at the joined path. For example, real "/" and
        // last "mnt" give "/mnt".
        const Volume* inner = VolumeList::Shared().ForPath(mounted, nullptr,
            makedev(location->info.stx_dev_major, location->info.stx_dev_minor));
        if (!inner || inner->mountPoint != mounted)
            return fnfErr;
        return ItemLocator::LocateFolder(*inner, fsRtDirID, location);
    }
    return noErr;
}

} // namespace

OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec)
{
    if (!spec)
        return paramErr;
    Location location;
    OSErr err = ItemLocator::Locate(vRefNum, dirID, fileName, &location);
    if (err != noErr)
        return err;
    // The volume and parent are filled in even for a missing item, so the spec can still be used
    // to create it. That is the fnfErr case below.
    spec->vRefNum = location.volume->refNum;
    spec->parID = location.parentId;
    if (!location.Exists()) {
        std::string name = ItemNames::FromPascal(fileName);
        // A missing item's name is not shortened: a name longer than the short-name limit is
        // refused.
        if (name.size() > ItemNames::kMaxShortName)
            return bdNamErr;
        ItemNames::ToPascal(name, spec->name, ItemNames::kMaxShortName);
        return fnfErr;
    }
    // An existing item gets the short form of its on-disk name, which is derived with its inode.
    // The root gets the volume's name.
    std::string shortName = location.isRoot ? location.volume->name
                                            : ItemNames::ShortName(location.name, location.info.stx_ino);
    ItemNames::ToPascal(shortName, spec->name, ItemNames::kMaxShortName);
    return noErr;
}

OSErr FSpMakeFSRef(const FSSpec* source, FSRef* newRef)
{
    if (!source || !newRef)
        return paramErr;
    Location location;
    OSErr err = ItemLocator::Locate(source->vRefNum, source->parID, source->name, &location);
    if (err != noErr)
        return err;
    if (!location.Exists())
        return fnfErr;
    FileRef::Make(location, newRef);
    return noErr;
}

OSErr FSMakeFSRefUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name,
    TextEncoding, FSRef* newRef)
{
    // A null name is allowed only with length 0, and more than 255 UTF-16 units are refused.
    if (!newRef || (nameLength && !name) || nameLength > 255)
        return paramErr;
    const Volume* volume = nullptr;
    SInt32 dirID = 0;
    OSErr err = FileRef::FolderOf(parentRef, &volume, &dirID);
    if (err != noErr)
        return err;
    auto bytes = ItemNames::FromUnicode(name, nameLength);
    // FromUnicode gives no value when the name cannot be converted. IsRefused rejects names the
    // layer will not use.
    if (!bytes || ItemNames::IsRefused(*bytes))
        return bdNamErr;
    Location location;
    err = ItemLocator::LocateChild(*volume, dirID, *bytes, &location);
    if (err != noErr)
        return err;
    // Unless the found item's on-disk name is byte for byte the converted name, the item counts as
    // missing.
    if (!location.Exists() || location.name != *bytes)
        return fnfErr;
    FileRef::Make(location, newRef);
    return noErr;
}

OSErr FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory)
{
    if (!path || !ref)
        return paramErr;
    Location location;
    // The path is read as a NUL-terminated byte string.
    OSErr err = LocatePath(reinterpret_cast<const char*>(path), &location);
    if (err != noErr)
        return err;
    if (!location.Exists())
        return fnfErr;
    FileRef::Make(location, ref);
    if (isDirectory)
        *isDirectory = location.IsFolder();
    return noErr;
}

OSStatus FSRefMakePath(const FSRef* ref, UInt8* path, UInt32 maxPathSize)
{
    if (!path || maxPathSize == 0)
        return paramErr;
    Location location;
    OSErr err = FileRef::Resolve(ref, &location);
    if (err != noErr)
        return err;
    std::string text = location.AbsolutePath();
    if (text.empty())
        return fnfErr;
    // The buffer must also hold the terminating NUL. For example, a 10-byte path needs maxPathSize
    // of at least 11.
    if (text.size() + 1 > maxPathSize)
        return errFSBadBuffer;
    std::memcpy(path, text.c_str(), text.size() + 1);
    return noErr;
}

OSErr FSCompareFSRefs(const FSRef* ref1, const FSRef* ref2)
{
    Location first;
    Location second;
    OSErr err = FileRef::Resolve(ref1, &first);
    // The second reference is only resolved when the first one was.
    if (err == noErr)
        err = FileRef::Resolve(ref2, &second);
    if (err != noErr)
        return err;
    // References on different volumes give diffVolErr. On the same volume they are equal exactly
    // when their inodes match.
    if (first.volume->refNum != second.volume->refNum)
        return diffVolErr;
    return first.info.stx_ino == second.info.stx_ino ? OSErr(noErr) : OSErr(errFSRefsDifferent);
}
