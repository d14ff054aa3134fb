/*
 * Applies catalog changes to one item through the kernel. Finder information goes through
 * ItemMetadata, times through utimensat, owner and mode through fchownat and chmod, and the lock
 * is the immutable inode flag. Each setter decides from the status cached in the Location, so
 * after changing the lock a caller must refresh it before relying on another setter. Failures pass
 * through ErrorFor, which reports EPERM on an immutable item as fLckdErr.
 */
#include "files/CatalogWriter.h"

#include "files/CatalogCache.h"
#include "files/CatalogFacts.h"
#include "files/FileDates.h"
#include "files/ItemMetadata.h"
#include "core/PosixErrors.h"
#include "platform/Errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace files {

// EPERM has several causes. Only when a fresh status shows the immutable attribute is the error
// reported as the lock; otherwise the general errno mapping applies.
OSErr CatalogWriter::ErrorFor(const Location& location, int error)
{
    if (error == EPERM) {
        struct statx info {};
        if (location.Stat(&info) == 0 && IsImmutable(info))
            return fLckdErr;
    }
    return platform::ErrFromErrno(error);
}

OSErr CatalogWriter::SetFinderInfo(const Location& location, const FinderInfoBytes& info)
{
    return ItemMetadata::WriteFinderInfo(location, info);
}

// Reads the stored 32 bytes and replaces only the first 16, so the extended half is written back
// as it was.
OSErr CatalogWriter::SetMainFinderInfo(const Location& location, const FinderInfoBytes& info)
{
    ItemMetadata::Facts facts;
    OSErr err = ItemMetadata::Read(location, -1, &facts);
    if (err != noErr)
        return err;
    FinderInfoBytes merged = facts.finderInfo;
    std::memcpy(merged.data(), info.data(), 16);
    return ItemMetadata::WriteFinderInfo(location, merged);
}

// utimensat takes access time first and modification time second. UTIME_OMIT in tv_nsec leaves
// that time unchanged. The root is reached through its /proc path; any other item is reached by
// name relative to its parent, without following a symbolic link.
OSErr CatalogWriter::SetTimes(const Location& location, std::optional<timespec> modified, std::optional<timespec> accessed)
{
    if (!modified && !accessed)
        return noErr;
    timespec times[2];
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_nsec = UTIME_OMIT;
    if (accessed)
        times[0] = *accessed;
    if (modified)
        times[1] = *modified;
    int result = location.isRoot ? utimensat(AT_FDCWD, location.ProcPath().c_str(), times, 0)
                                 : utimensat(location.parentFd, location.name.c_str(), times, AT_SYMLINK_NOFOLLOW);
    return result == 0 ? OSErr(noErr) : ErrorFor(location, errno);
}

// The current mtime is converted to local seconds. If it equals `seconds`, nothing is written and
// the nanoseconds survive. For example, an mtime of N.25 seconds asked to become N stays N.25.
// Otherwise mtime becomes FromLocalSeconds(seconds).
OSErr CatalogWriter::SetClassicModDate(const Location& location, UInt32 seconds)
{
    timespec current {location.info.stx_mtime.tv_sec, location.info.stx_mtime.tv_nsec};
    if (FileDates::LocalSeconds(current) == seconds)
        return noErr;
    return SetTimes(location, FileDates::FromLocalSeconds(seconds), std::nullopt);
}

OSErr CatalogWriter::SetPermissions(const Location& location, const UInt32 permissions[4])
{
    if (S_ISLNK(location.info.stx_mode))
        return noErr;  // a symbolic link has no permissions of its own
    uid_t owner = permissions[0];
    gid_t group = permissions[1];
    // permissions[0] is the owner and [1] the group. EPERM is ignored, so an unprivileged process
    // still gets its mode change applied below.
    if (owner != location.info.stx_uid || group != location.info.stx_gid) {
        // Owner and group are given where the process may give them.
        if (fchownat(location.parentFd, location.AtName(), owner, group,
                AT_SYMLINK_NOFOLLOW | (location.isRoot ? AT_EMPTY_PATH : 0)) != 0
            && errno != EPERM) {
            return ErrorFor(location, errno);
        }
    }
    // Only the low 12 bits of permissions[2] (permission, setuid, setgid and sticky bits) are
    // applied. An unchanged mode skips chmod.
    mode_t mode = permissions[2] & 07777;
    if (mode == (location.info.stx_mode & 07777))
        return noErr;
    if (chmod(location.ProcPath().c_str(), mode) != 0)
        return ErrorFor(location, errno);
    return noErr;
}

OSErr CatalogWriter::SetLocked(const Location& location, bool locked)
{
    // Already in the requested state means noErr. This check relies on location.info being
    // current.
    if (IsImmutable(location.info) == locked)
        return noErr;
    if (S_ISLNK(location.info.stx_mode))
        return paramErr;
    // The descriptor is opened without following a link and without blocking, only to carry the
    // ioctls and fchmod.
    int fd = open(location.ProcPath().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return platform::ErrFromErrno(errno);
    int flags = 0;
    OSErr err = noErr;
    // The kernel reports no change of this attribute to folder watchers (ours, and those of
    // other processes that keep catalog facts): a mode change to the same mode is reported, so
    // it is made while the item can still take it, before locking and after unlocking.
    auto announce = [&] { (void)fchmod(fd, location.info.stx_mode & 07777); };
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        // ENOTTY or EOPNOTSUPP means the file system has no inode flags, reported as wrgVolTypErr.
        err = errno == ENOTTY || errno == EOPNOTSUPP ? OSErr(wrgVolTypErr) : platform::ErrFromErrno(errno);
    } else {
        if (locked)
            announce();
        // Only the immutable bit changes; every other inode flag is written back as read.
        flags = locked ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            err = errno == ENOTTY || errno == EOPNOTSUPP ? OSErr(wrgVolTypErr) : platform::ErrFromErrno(errno);
        else if (!locked)
            announce();
    }
    close(fd);
    // The catalog cache entry under the parent id and name is dropped even on failure, so cached
    // facts are read again.
    if (!location.isRoot)
        CatalogCache::Shared().Forget(*location.volume, location.parentId, location.name);
    return err;
}

} // namespace files
