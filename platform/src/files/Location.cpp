/*
 * Stats an item and builds paths to it, all from the descriptor in parentFd, which for the root is
 * the root folder itself.
 */
#include "files/Location.h"

#include <cerrno>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace files {

int Location::Stat(struct statx* info, unsigned mask) const
{
    // Symbolic links are stat'ed themselves; for the root, AT_EMPTY_PATH lets statx describe the
    // descriptor.
    int flags = AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT | (isRoot ? AT_EMPTY_PATH : 0);
    return statx(parentFd, AtName(), flags, mask, info) == 0 ? 0 : errno;
}

int Location::Restat()
{
    statError = Stat(&info);
    return statError;
}

std::string Location::ProcPath() const
{
    // For the root, "/." names the folder itself rather than the descriptor's magic link.
    return "/proc/self/fd/" + std::to_string(parentFd) + "/" + (isRoot ? std::string(".") : name);
}

std::string Location::AbsolutePath() const
{
    char target[PATH_MAX + 1];
    std::string link = "/proc/self/fd/" + std::to_string(parentFd);
    // readlink does not end the text with NUL, so only `length` bytes are used; failure gives an
    // empty path.
    ssize_t length = readlink(link.c_str(), target, PATH_MAX);
    if (length <= 0)
        return {};
    std::string path(target, size_t(length));
    if (isRoot)
        return path;
    // A holding folder of "/" gives "/name", not "//name".
    return path == "/" ? "/" + name : path + "/" + name;
}

} // namespace files
