/*
 * Moves, removes and exchanges items on one volume while keeping their companions, folder listings
 * and directory ids in step. Move wraps MoveItem between a Trash Begin and End. MoveItem renames
 * without replacing, invalidates both folders' listings, then moves the companion, renaming the
 * item back if the companion cannot follow. Exchange reads both items' forks first, swaps the
 * files in one kernel call, then rewrites the forks.
 */
#include "files/ItemMover.h"

#include "files/CatalogWriter.h"
#include "files/DirectoryIds.h"
#include "files/DirectoryListing.h"
#include "files/ItemLocator.h"
#include "files/ItemMetadata.h"
#include "core/PosixErrors.h"
#include "platform/Errors.h"
#include "platform/ForkStore.h"
#include "platform/TrashMove.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <unistd.h>

namespace files {

namespace {

// A path to `name` through the folder's descriptor, for the fork store, which is given paths.
std::string ProcPath(int folderFd, const std::string& name)
{
    return "/proc/self/fd/" + std::to_string(folderFd) + "/" + name;
}

// rename without replacing; file systems without RENAME_NOREPLACE get a check first.
int RenameNoReplace(int fromFd, const std::string& from, int toFd, const std::string& to)
{
    // With RENAME_NOREPLACE the kernel answers EEXIST when the target is taken; EINVAL can mean
    // the file system lacks the flag, so only that error falls through to the check below.
    if (renameat2(fromFd, from.c_str(), toFd, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    struct stat source {};
    struct stat target {};
    if (fstatat(fromFd, from.c_str(), &source, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    // A file system that ignores case may report the item itself under the new spelling.
    if (fstatat(toFd, to.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0 && target.st_ino != source.st_ino)
        return EEXIST;
    // Plain renameat, reached only when the target name is free or resolves to the item itself.
    return renameat(fromFd, from.c_str(), toFd, to.c_str()) == 0 ? 0 : errno;
}

// Drops the holding folder's cached listing; for a folder it also forgets its directory id and
// reports that paths changed, since the folder and all below it moved.
void Changed(const Location& location, bool folder, SInt32 folderId)
{
    DirectoryListing::Shared().Invalidate(*location.volume, location.parentId);
    if (folder) {
        DirectoryIds::Shared().Forget(*location.volume, folderId);
        DirectoryIds::Shared().PathsChanged();
    }
}

} // namespace

static OSErr MoveItem(const Location& from, SInt32 toId, int toFd, const std::string& name)
{
    if (from.isRoot)
        return paramErr;
    bool folder = from.IsFolder();
    // Looked up before the rename, because afterwards `from` no longer names anything at its old
    // place.
    SInt32 folderId = folder ? ItemLocator::FolderId(from) : 0;
    bool companion = ItemMetadata::HasCompanion(from);
    int error = RenameNoReplace(from.parentFd, from.name, toFd, name);
    if (error == EINVAL && folder)
        return badMovErr;  // into itself or a folder inside it
    if (error != 0)
        return error == EPERM ? CatalogWriter::ErrorFor(from, error) : platform::ErrFromErrno(error);
    Changed(from, folder, folderId);
    DirectoryListing::Shared().Invalidate(*from.volume, toId);
    if (!companion)
        return noErr;
    OSErr err = platform::ForkStore::MoveCompanion(ProcPath(from.parentFd, from.name), ProcPath(toFd, name));
    if (err != noErr) {
        // The companion could not follow: put the item back beside it.
        if (RenameNoReplace(toFd, name, from.parentFd, from.name) != 0)
            return err;
    }
    // The companion's error is returned even when the item was put back; if the rename back fails
    // too, the item stays at the new name without its companion.
    return err;
}

OSErr ItemMover::Move(const Location& from, SInt32 toId, int toFd, const std::string& name)
{
    // An item moved into, renamed in or moved out of a freedesktop Trash keeps its .trashinfo
    // entry right, so that the desktop lists and restores it.
    platform::TrashMove trash;
    // When Begin fails no move is tried; End learns whether the move succeeded.
    OSErr err = trash.Begin(from.AbsolutePath(), toFd, name);
    if (err == noErr)
        err = MoveItem(from, toId, toFd, name);
    trash.End(err == noErr);
    return err;
}

OSErr ItemMover::Remove(const Location& item)
{
    if (item.isRoot)
        return fBsyErr;
    bool folder = item.IsFolder();
    SInt32 folderId = folder ? ItemLocator::FolderId(item) : 0;
    if (unlinkat(item.parentFd, item.name.c_str(), folder ? AT_REMOVEDIR : 0) != 0) {
        int error = errno;
        // rmdir of a non-empty folder may fail with EEXIST or ENOTEMPTY; both are reported alike.
        if (error == EEXIST)
            error = ENOTEMPTY;
        return CatalogWriter::ErrorFor(item, error);
    }
    Changed(item, folder, folderId);
    // The companion is removed only once the item is gone.
    return platform::ForkStore::RemoveCompanion(item.ProcPath());
}

OSErr ItemMover::Exchange(const Location& first, const Location& second)
{
    if (first.volume->refNum != second.volume->refNum)
        return diffVolErr;
    if (!S_ISREG(first.info.stx_mode) || !S_ISREG(second.info.stx_mode))
        return notAFileErr;
    if (first.info.stx_ino == second.info.stx_ino)
        return sameFileErr;
    std::string firstPath = first.ProcPath();
    std::string secondPath = second.ProcPath();
    platform::ItemForks firstForks;
    platform::ItemForks secondForks;
    // Both items' forks are read before the swap, so a failed read leaves both files untouched.
    OSErr err = platform::ForkStore::Read(firstPath, firstForks);
    if (err == noErr)
        err = platform::ForkStore::Read(secondPath, secondForks);
    if (err != noErr)
        return err;
    if (renameat2(first.parentFd, first.name.c_str(), second.parentFd, second.name.c_str(), RENAME_EXCHANGE) != 0)
        return errno == EINVAL ? OSErr(wrgVolTypErr) : CatalogWriter::ErrorFor(first, errno);
    DirectoryListing::Shared().Invalidate(*first.volume, first.parentId);
    DirectoryListing::Shared().Invalidate(*second.volume, second.parentId);
    bool firstPlain = firstForks.resourceFork.empty() && firstForks.finderInfo == platform::FinderInfoBytes {};
    bool secondPlain = secondForks.resourceFork.empty() && secondForks.finderInfo == platform::FinderInfoBytes {};
    if (firstPlain && secondPlain)
        return noErr;
    // The resource forks go with the contents; each name keeps its Finder information.
    platform::ItemForks atFirst {secondForks.resourceFork, firstForks.finderInfo};
    platform::ItemForks atSecond {firstForks.resourceFork, secondForks.finderInfo};
    err = platform::ForkStore::Write(firstPath, atFirst);
    if (err == noErr)
        err = platform::ForkStore::Write(secondPath, atSecond);
    if (err != noErr) {
        // Undo: the contents go back, and each name gets its own forks again.
        renameat2(first.parentFd, first.name.c_str(), second.parentFd, second.name.c_str(), RENAME_EXCHANGE);
        platform::ForkStore::Write(firstPath, firstForks);
        platform::ForkStore::Write(secondPath, secondForks);
    }
    return err;
}

} // namespace files
