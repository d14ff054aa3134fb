// Creating, deleting, renaming, moving and exchanging items, and their locks.
#include "platform/Files.h"

#include "files/CatalogWriter.h"
#include "files/DirectoryIds.h"
#include "files/DirectoryListing.h"
#include "files/FileRef.h"
#include "files/ItemLocator.h"
#include "files/ItemMetadata.h"
#include "files/ItemMover.h"
#include "files/ItemNames.h"
#include "core/PosixErrors.h"
#include "platform/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace files;

namespace {

constexpr OSType kBusyType = FOUR_CHAR("bzy ");
constexpr OSType kUnknownCreator = FOUR_CHAR("????");

// Where a new item goes. A name the volume cannot hold fails as a missing folder does, so that
// callers make the name safe and try again.
OSErr LocateNew(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, Location* location)
{
    // A missing or empty name gets the same dirNFErr as a name the volume refuses.
    if (!name || name[0] == 0)
        return dirNFErr;
    OSErr err = ItemLocator::Locate(vRefNum, dirID, name, location);
    // In the root's parent, any name other than the volume's is fnfErr from Locate. Here it
    // becomes dirNFErr, because nothing can be created there.
    if (err == bdNamErr || (err == fnfErr && dirID == fsRtParID))
        return dirNFErr;
    if (err != noErr)
        return err;
    // An existing item gives dupFNErr. A missing one is the success case, with location ready for
    // creation.
    return location->Exists() ? OSErr(dupFNErr) : OSErr(noErr);
}

OSErr CreateFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, OSType creator, OSType fileType)
{
    Location location;
    OSErr err = LocateNew(vRefNum, dirID, name, &location);
    if (err != noErr)
        return err;
    // O_EXCL makes the create fail if something appeared under the name after the lookup, rather
    // than opening that item.
    int fd = openat(location.parentFd, location.name.c_str(),
        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return platform::ErrFromErrno(errno, platform::ErrnoContext::kCreate);
    close(fd);
    // The cached listing of the parent is dropped, so indexed enumeration sees the new file.
    DirectoryListing::Shared().Invalidate(*location.volume, location.parentId);
    // A file being written ("bzy ", "????") carries no Mac metadata, and gets no companion.
    if ((creator == kUnknownCreator && fileType == kBusyType) || (creator == 0 && fileType == 0))
        return noErr;
    // The location was filled while the item was missing, so it is stat'ed again before metadata
    // is written.
    location.Restat();
    FInfo info {};
    info.fdType = fileType;
    info.fdCreator = creator;
    FinderInfoBytes raw {};
    FileRecordsToFinderInfo(&info, nullptr, raw.data());
    err = CatalogWriter::SetFinderInfo(location, raw);
    if (err != noErr)
        unlinkat(location.parentFd, location.name.c_str(), 0);  // no half-made file is left
    return err;
}

OSErr CreateFolder(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, SInt32* createdDirID)
{
    Location location;
    OSErr err = LocateNew(vRefNum, dirID, name, &location);
    if (err != noErr)
        return err;
    if (mkdirat(location.parentFd, location.name.c_str(), 0777) != 0)
        return platform::ErrFromErrno(errno, platform::ErrnoContext::kCreate);
    DirectoryListing::Shared().Invalidate(*location.volume, location.parentId);
    // Restat gives the new folder's inode, which FolderId needs to assign its directory ID.
    location.Restat();
    if (createdDirID)
        *createdDirID = ItemLocator::FolderId(location);
    return noErr;
}

OSErr LocateExisting(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, Location* location)
{
    OSErr err = ItemLocator::Locate(vRefNum, dirID, name, location);
    if (err == noErr && !location->Exists())
        err = fnfErr;
    return err;
}

OSErr Delete(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name)
{
    Location location;
    OSErr err = LocateExisting(vRefNum, dirID, name, &location);
    return err == noErr ? ItemMover::Remove(location) : err;
}

OSErr Rename(const Location& location, const std::string& newName)
{
    if (ItemNames::IsRefused(newName))
        return bdNamErr;
    // Renaming to the same name succeeds without touching the disk. Refused names are rejected
    // first, even then.
    if (newName == location.name)
        return noErr;
    if (location.isRoot)
        return paramErr;  // a volume's name is its label, not changed here
    // A rename is a move within the same parent folder.
    return ItemMover::Move(location, location.parentId, location.parentFd, newName);
}

OSErr SetLock(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, bool locked)
{
    Location location;
    OSErr err = LocateExisting(vRefNum, dirID, name, &location);
    return err == noErr ? CatalogWriter::SetLocked(location, locked) : err;
}

} // namespace

OSErr FSpCreate(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode)
{
    // Each FSSpec entry point returns paramErr for a null spec before any lookup.
    return spec ? CreateFile(spec->vRefNum, spec->parID, spec->name, creator, fileType) : OSErr(paramErr);
}

OSErr HCreate(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, OSType creator, OSType fileType)
{
    return CreateFile(vRefNum, dirID, fileName, creator, fileType);
}

OSErr PBDirCreateSync(HParmBlkPtr pb)
{
    if (!pb)
        return paramErr;
    HFileParam& file = pb->fileParam;
    SInt32 created = 0;
    // On success the new folder's ID is returned through ioDirID. ioResult mirrors the return
    // value in both cases.
    OSErr err = CreateFolder(file.ioVRefNum, file.ioDirID, file.ioNamePtr, &created);
    if (err == noErr)
        file.ioDirID = created;
    file.ioResult = err;
    return err;
}

OSErr FSpDirCreate(const FSSpec* spec, ScriptCode, SInt32* createdDirID)
{
    return spec ? CreateFolder(spec->vRefNum, spec->parID, spec->name, createdDirID) : OSErr(paramErr);
}

OSErr HDelete(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName)
{
    return Delete(vRefNum, dirID, fileName);
}

OSErr FSpDelete(const FSSpec* spec)
{
    return spec ? Delete(spec->vRefNum, spec->parID, spec->name) : OSErr(paramErr);
}

OSErr FSDeleteObject(const FSRef* ref)
{
    Location location;
    OSErr err = FileRef::Resolve(ref, &location);
    return err == noErr ? ItemMover::Remove(location) : err;
}

OSErr HRename(SInt16 vRefNum, SInt32 dirID, ConstStr255Param oldName, ConstStr255Param newName)
{
    Location location;
    OSErr err = LocateExisting(vRefNum, dirID, oldName, &location);
    return err == noErr ? Rename(location, ItemNames::FromPascal(newName)) : err;
}

OSErr FSpRename(const FSSpec* spec, ConstStr255Param newName)
{
    return spec ? HRename(spec->vRefNum, spec->parID, spec->name, newName) : OSErr(paramErr);
}

OSErr FSRenameUnicode(const FSRef* ref, UniCharCount nameLength, const UniChar* name, TextEncoding, FSRef* newRef)
{
    // The name is checked before the reference is resolved. A name that cannot be converted, or
    // that converts to more than kMaxName bytes, gives bdNamErr.
    if ((nameLength && !name) || nameLength > 255)
        return paramErr;
    auto bytes = ItemNames::FromUnicode(name, nameLength);
    if (!bytes || bytes->size() > ItemNames::kMaxName)
        return bdNamErr;
    Location location;
    OSErr err = FileRef::Resolve(ref, &location);
    if (err == noErr)
        err = Rename(location, *bytes);
    if (err == noErr && newRef) {
        // The new reference is made from the renamed location. It is stat'ed under its new name
        // first, so the reference carries fresh information.
        location.name = *bytes;
        location.Restat();
        FileRef::Make(location, newRef);
    }
    return err;
}

OSErr FSpCatMove(const FSSpec* source, const FSSpec* dest)
{
    if (!source || !dest)
        return paramErr;
    Location item;
    OSErr err = LocateExisting(source->vRefNum, source->parID, source->name, &item);
    if (err != noErr)
        return err;
    Location folder;
    // The destination spec names the folder itself. Any not-found result, or a non-folder, is
    // reported as dirNFErr.
    err = ItemLocator::Locate(dest->vRefNum, dest->parID, dest->name, &folder);
    if (err == noErr && !folder.IsFolder())
        err = dirNFErr;
    if (err != noErr)
        return err == fnfErr ? OSErr(dirNFErr) : err;
    // Moves between volumes are refused with badMovErr.
    if (folder.volume->refNum != item.volume->refNum)
        return badMovErr;
    SInt32 folderId = ItemLocator::FolderId(folder);
    // Moving into the folder that already holds the item succeeds and does nothing.
    if (folderId == item.parentId)
        return noErr;
    int folderFd = -1;
    err = DirectoryIds::Shared().Open(*folder.volume, folderId, &folderFd);
    return err == noErr ? ItemMover::Move(item, folderId, folderFd, item.name) : err;
}

OSErr FSpExchangeFiles(const FSSpec* source, const FSSpec* dest)
{
    if (!source || !dest)
        return paramErr;
    Location first;
    Location second;
    // Both items must already exist. The first lookup error is returned, and nothing is exchanged.
    OSErr err = LocateExisting(source->vRefNum, source->parID, source->name, &first);
    if (err == noErr)
        err = LocateExisting(dest->vRefNum, dest->parID, dest->name, &second);
    return err == noErr ? ItemMover::Exchange(first, second) : err;
}

OSErr HSetFLock(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName)
{
    return SetLock(vRefNum, dirID, fileName, true);
}

OSErr HRstFLock(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName)
{
    return SetLock(vRefNum, dirID, fileName, false);
}

OSErr FSpSetFLock(const FSSpec* spec)
{
    return spec ? SetLock(spec->vRefNum, spec->parID, spec->name, true) : OSErr(paramErr);
}

OSErr FSpRstFLock(const FSSpec* spec)
{
    return spec ? SetLock(spec->vRefNum, spec->parID, spec->name, false) : OSErr(paramErr);
}
