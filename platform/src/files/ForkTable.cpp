/*
 * Keeps every open fork of the process in a vector whose index plus one is the reference number.
 * Open enforces the classic permission rules, then opens a descriptor for a data fork or loads the
 * whole resource fork into memory. It also duplicates the holding folder's descriptor, so that
 * later path-based work reaches the item through that folder. Flush writes a dirty resource fork
 * back through the fork store, or syncs a data fork. Close flushes, closes both descriptors and
 * frees the slot for reuse. Shared builds the one table and, once, tells the fork store how to ask
 * whether a data fork is open.
 */
#include "files/ForkTable.h"

#include "files/CatalogWriter.h"
#include "files/ItemMetadata.h"
#include "core/PosixErrors.h"
#include "platform/Errors.h"
#include "platform/ForkStore.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace files {

std::string OpenFork::ItemPath() const
{
    // The path goes through the folder descriptor held by the fork, not through a path looked up
    // at open time.
    return "/proc/self/fd/" + std::to_string(folderFd) + "/" + name;
}

ForkTable& ForkTable::Shared()
{
    // The lambda runs once, as part of initialising the function-local static, so the query is
    // registered a single time. The query calls Shared again, which by then returns the finished
    // table.
    static ForkTable& table = []() -> ForkTable& {
        static ForkTable instance;
        // A resource-fork write must not replace a file whose data fork is open here.
        platform::ForkStore::SetDataForkOpenQuery([](dev_t device, ino_t inode) {
            return ForkTable::Shared().IsOpen(device, inode, false);
        });
        return instance;
    }();
    return table;
}

bool ForkTable::WriterExists(dev_t device, ino_t inode, bool resource) const
{
    for (const auto& fork : fForks) {
        // Only writers of the same fork kind conflict. A read-only opener never blocks a writer.
        if (fork && fork->canWrite && fork->device == device && fork->inode == inode && fork->resource == resource)
            return true;
    }
    return false;
}

bool ForkTable::IsOpen(dev_t device, ino_t inode, bool resource) const
{
    for (const auto& fork : fForks) {
        if (fork && fork->device == device && fork->inode == inode && fork->resource == resource)
            return true;
    }
    return false;
}

OSErr ForkTable::Open(const Location& location, bool resource, SInt8 permission, FSIORefNum* refNum)
{
    if (!location.Exists())
        return fnfErr;
    if (location.IsFolder())
        return notAFileErr;
    // Forks are opened only on regular files.
    if (!S_ISREG(location.info.stx_mode))
        return resource ? OSErr(errFSForkNotFound) : OSErr(fnfErr);  // a link or a device has no forks to open
    size_t slot = 0;
    // The first empty slot is reused, so the reference number of a closed fork can come back for a
    // later Open.
    while (slot < fForks.size() && fForks[slot])
        ++slot;
    if (slot >= kMaxOpen)
        return tmfoErr;
    auto fork = std::make_unique<OpenFork>();
    fork->resource = resource;
    fork->device = makedev(location.info.stx_dev_major, location.info.stx_dev_minor);
    fork->inode = location.info.stx_ino;
    fork->name = location.name;
    fork->vRefNum = location.volume->refNum;
    fork->parentId = location.parentId;
    bool wantWrite = permission != fsRdPerm;
    bool shared = permission == fsRdWrShPerm;
    // A non-shared write request meets an existing writer of the same fork. fsCurPerm quietly
    // degrades to read-only, and the other write permissions fail with opWrErr.
    if (wantWrite && !shared && WriterExists(fork->device, fork->inode, resource)) {
        if (permission != fsCurPerm)
            return opWrErr;
        wantWrite = false;
    }
    if (!resource) {
        // O_NOFOLLOW refuses a symbolic link that replaced the item after it was looked up.
        // O_NONBLOCK applies to the open call only and is cleared again once the descriptor
        // exists.
        int flags = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        int fd = openat(location.parentFd, location.name.c_str(), flags | (wantWrite ? O_RDWR : O_RDONLY));
        // With fsCurPerm, a refusal to write falls back to a read-only open instead of failing.
        if (fd < 0 && permission == fsCurPerm && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            wantWrite = false;
            fd = openat(location.parentFd, location.name.c_str(), flags | O_RDONLY);
        }
        if (fd < 0)
            return CatalogWriter::ErrorFor(location, errno);
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        fork->fd = fd;
        fork->allResource = ItemMetadata::IsAllResourceFile(location);
    } else {
        // Write access is judged on the folder with the effective IDs, because the resource fork
        // is written back there.
        if (wantWrite && faccessat(location.parentFd, ".", W_OK, AT_EACCESS) != 0) {
            // The companion lives in the folder: without the right to write there, only reading.
            if (permission != fsCurPerm)
                return platform::ErrFromErrno(errno);
            wantWrite = false;
        }
        OSErr err = ItemMetadata::ReadResourceFork(location, &fork->bytes);
        if (err != noErr)
            return err;
    }
    fork->canWrite = wantWrite;
    // If this duplication fails, the data descriptor opened above is closed so that nothing leaks.
    fork->folderFd = fcntl(location.parentFd, F_DUPFD_CLOEXEC, 0);
    if (fork->folderFd < 0) {
        if (fork->fd >= 0)
            close(fork->fd);
        return tmfoErr;
    }
    if (slot == fForks.size())
        fForks.emplace_back();
    fForks[slot] = std::move(fork);
    *refNum = FSIORefNum(slot + 1);
    return noErr;
}

OpenFork* ForkTable::Get(FSIORefNum refNum)
{
    // Reference numbers start at 1. A closed slot holds a null pointer, so a stale number also
    // yields nullptr.
    if (refNum < 1 || size_t(refNum) > fForks.size())
        return nullptr;
    return fForks[size_t(refNum) - 1].get();
}

OSErr ForkTable::PrepareDataWrite(OpenFork& fork)
{
    if (!fork.allResource)
        return noErr;
    OSErr err = platform::ForkStore::MoveToCompanionForm(fork.ItemPath());
    if (err != noErr)
        return err;
    // Clearing the flag makes later writes skip the conversion.
    fork.allResource = false;
    return noErr;
}

OSErr ForkTable::Flush(FSIORefNum refNum)
{
    OpenFork* fork = Get(refNum);
    if (!fork)
        return rfNumErr;
    if (!fork->resource)
        return fdatasync(fork->fd) == 0 || errno == EINVAL ? OSErr(noErr) : platform::ErrFromErrno(errno);
    if (!fork->dirty)
        return noErr;
    // The item is found again through the kept folder descriptor and its name, so a deleted item
    // gives fnfErr and stays dirty.
    Location location;
    location.parentFd = fork->folderFd;
    location.name = fork->name;
    location.Restat();
    if (!location.Exists())
        return fnfErr;
    OSErr err = platform::ForkStore::WriteResourceFork(fork->ItemPath(), fork->bytes);
    // The dirty flag is cleared only on a successful write, so a failed flush is retried by the
    // next Flush or Close.
    if (err == noErr)
        fork->dirty = false;
    return err;
}

OSErr ForkTable::Close(FSIORefNum refNum)
{
    OpenFork* fork = Get(refNum);
    if (!fork)
        return rfNumErr;
    // Only a resource fork needs flushing on close.
    OSErr err = fork->resource ? Flush(refNum) : OSErr(noErr);
    // A close error is reported only when nothing failed before it, and EINTR is not treated as a
    // failure.
    if (fork->fd >= 0 && close(fork->fd) != 0 && err == noErr && errno != EINTR)
        err = platform::ErrFromErrno(errno);
    close(fork->folderFd);
    // The slot is freed even when flushing failed, so unsaved resource bytes are discarded along
    // with the reference number.
    fForks[size_t(refNum) - 1].reset();
    return err;
}

} // namespace files
