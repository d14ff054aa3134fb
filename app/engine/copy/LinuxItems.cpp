/*
 * Answers file-type questions and copies links and extended attributes by turning each FSSpec into
 * a POSIX path and calling the system directly. lstat and the l-prefixed xattr calls act on a link
 * itself, never on its target. ErrorOf maps system errors to toolbox result codes.
 */
#include "copy/LinuxItems.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

const char kCommentAttribute[] = "user.xdg.comment";

// Fails when the item cannot be made into an FSRef, so an item that does not exist yet has no
// path.
Boolean PathOf(const FSSpec& item, std::string& path)
{
    FSRef ref;
    UInt8 buffer[PATH_MAX];
    if (FSpMakeFSRef(&item, &ref) != noErr || FSRefMakePath(&ref, buffer, sizeof buffer) != noErr)
        return false;
    path = reinterpret_cast<const char*>(buffer);
    return true;
}

Boolean StatOf(const FSSpec& item, struct stat& info)
{
    std::string path;
    return PathOf(item, path) && lstat(path.c_str(), &info) == 0;
}

// Errors without a closer toolbox code become ioErr.
OSErr ErrorOf(int error)
{
    switch (error) {
    case ENOENT: return fnfErr;
    case EEXIST: return dupFNErr;
    case EACCES:
    case EPERM: return permErr;
    case EROFS: return wPrErr;
    case ENOSPC:
    case EDQUOT: return dskFulErr;
    default: return ioErr;
    }
}

} // namespace

Boolean IsSpecialFile(const FSSpec& item)
{
    struct stat info {};
    // An item that cannot be looked up counts as not special.
    return StatOf(item, info) && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode) && !S_ISLNK(info.st_mode);
}

Boolean IsSymbolicLink(const FSSpec& item)
{
    struct stat info {};
    return StatOf(item, info) && S_ISLNK(info.st_mode);
}

OSErr CopySymbolicLink(const FSSpec& source, const FSSpec& destination)
{
    std::string from;
    if (!PathOf(source, from))
        return fnfErr;
    // readlink writes no terminator, so at most PATH_MAX bytes are read into PATH_MAX + 1 and the
    // terminator goes after them. The target is copied as it is, so a relative link stays
    // relative.
    std::vector<char> target(PATH_MAX + 1);
    ssize_t length = readlink(from.c_str(), target.data(), PATH_MAX);
    if (length < 0)
        return ErrorOf(errno);
    target[size_t(length)] = 0;
    FSSpec folder {};
    const UInt8 noName[] = {0};
    std::string folderPath;
    // The link does not exist yet, so its path is built from its folder's path and the name's
    // length-prefixed bytes. A failure here returns the same value as kFolderMissingErr.
    if (FSMakeFSSpec(destination.vRefNum, destination.parID, noName, &folder) != noErr || !PathOf(folder, folderPath))
        return 1000;
    std::string to = folderPath + "/" + std::string(reinterpret_cast<const char*>(destination.name + 1), destination.name[0]);
    return symlink(target.data(), to.c_str()) == 0 ? OSErr(noErr) : ErrorOf(errno);
}

OSErr CopyUserAttributes(const FSSpec& source, const FSSpec& destination)
{
    std::string from;
    std::string to;
    if (!PathOf(source, from) || !PathOf(destination, to))
        return fnfErr;
    ssize_t size = llistxattr(from.c_str(), nullptr, 0);
    // A size of zero or an error means there is nothing to copy; the second call fills a buffer of
    // the size the first one reported.
    if (size <= 0)
        return noErr;
    std::vector<char> names(static_cast<size_t>(size));
    size = llistxattr(from.c_str(), names.data(), names.size());
    if (size <= 0)
        return noErr;
    std::vector<char> value;
    for (const char* name = names.data(); name < names.data() + size; name += std::strlen(name) + 1) {
        if (std::strncmp(name, "user.", 5) != 0 || std::strcmp(name, kCommentAttribute) == 0)
            continue;
        ssize_t length = lgetxattr(from.c_str(), name, nullptr, 0);
        if (length < 0)
            continue;  // removed meanwhile
        value.resize(size_t(length) + 1);
        length = lgetxattr(from.c_str(), name, value.data(), value.size());
        if (length < 0)
            continue;
        // A destination without attribute support ends the loop as success, since no later
        // attribute could be set either.
        if (lsetxattr(to.c_str(), name, value.data(), size_t(length), 0) != 0) {
            if (errno == ENOTSUP || errno == EOPNOTSUPP)
                return noErr;
            return ErrorOf(errno);
        }
    }
    return noErr;
}
