// Catalog information through references: reading any of its fields, writing the settable
// ones, and reading a folder's entries in bulk.
#include "platform/Files.h"

#include "files/CatalogFacts.h"
#include "files/CatalogWriter.h"
#include "files/FileDates.h"
#include "files/FileRef.h"
#include "files/ItemLocator.h"
#include "files/ItemNames.h"
#include "files/VolumeList.h"
#include "platform/Errors.h"

#include <cstring>

using namespace files;

// Iterator state kept between bulk calls. It holds the volume's reference number, the folder's id
// and the 1-based index of the next entry to locate. The volume is looked up again on every call,
// so an unmounted volume gives nsvErr instead of a dangling pointer.
struct OpaqueFSIterator {
    SInt16 vRefNum;
    SInt32 dirID;
    SInt32 nextIndex;
};

namespace {

// Copies the gathered facts into every output the caller passed non-null. Catalog information is
// filled only when `which` is nonzero. A name too long for HFSUniStr255 stops with
// errFSNameTooLong before the spec, ref and parent ref are filled. The parent ref is cleared
// first, so for the root it is cleared and nothing more.
OSErr Report(const CatalogFacts& facts, FSCatalogInfoBitmap which, FSCatalogInfo* info,
    HFSUniStr255* outName, FSSpec* fsSpec, FSRef* ref, FSRef* parentRef)
{
    const Location& location = facts.Where();
    if (info && which)
        facts.FillCatalogInfo(which, info);
    if (outName && !ItemNames::ToUnicode(location.isRoot ? location.volume->name : location.name, outName))
        return errFSNameTooLong;
    if (fsSpec)
        facts.FillSpec(fsSpec);
    if (ref)
        FileRef::Make(location, ref);
    if (parentRef) {
        std::memset(parentRef, 0, sizeof *parentRef);
        if (!location.isRoot)
            return FileRef::MakeForFolder(*location.volume, location.parentId, parentRef);
    }
    return noErr;
}

} // namespace

OSErr FSGetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfo,
    HFSUniStr255* outName, FSSpec* fsSpec, FSRef* parentRef)
{
    Location location;
    OSErr err = FileRef::Resolve(ref, &location);
    if (err != noErr)
        return err;
    CatalogFacts facts;
    // Folder item counts are gathered only when kFSCatInfoValence is requested.
    err = facts.Gather(location, -1, (whichInfo & kFSCatInfoValence) != 0);
    if (err != noErr)
        return err;
    // A null catalogInfo passes a zero bitmap, so Report skips it. The ref is never filled,
    // because the caller already holds it.
    return Report(facts, catalogInfo ? whichInfo : 0, catalogInfo, outName, fsSpec, nullptr, parentRef);
}

OSErr FSSetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, const FSCatalogInfo* info)
{
    if (!info)
        return paramErr;
    Location location;
    OSErr err = FileRef::Resolve(ref, &location);
    if (err != noErr)
        return err;
    bool setLock = (whichInfo & kFSCatInfoNodeFlags) != 0;
    bool lock = (info->nodeFlags & kFSNodeLockedMask) != 0;
    // A locked item is unlocked before anything else changes and locked after everything has.
    if (setLock && !lock)
        err = CatalogWriter::SetLocked(location, false);
    // Unlocking changed the item, so its status is read again; later steps, and the final
    // SetLocked check, rely on location.info being current.
    if (err == noErr && setLock && !lock)
        location.Restat();
    // The stored 32 bytes are converted to native order and only the requested half is
    // overwritten. For example, with only kFSCatInfoFinderXInfo, bytes 16 to 31 come from the
    // caller and bytes 0 to 15 stay as gathered.
    if (err == noErr && (whichInfo & (kFSCatInfoFinderInfo | kFSCatInfoFinderXInfo))) {
        bool folder = location.IsFolder();
        UInt8 native[32];
        CatalogFacts current;
        err = current.Gather(location, -1, false);
        if (err == noErr) {
            FinderInfoToNative(current.FinderInfo(), folder, native);
            if (whichInfo & kFSCatInfoFinderInfo)
                std::memcpy(native, info->finderInfo, 16);
            if (whichInfo & kFSCatInfoFinderXInfo)
                std::memcpy(native + 16, info->extFinderInfo, 16);
            FinderInfoBytes raw;
            NativeToFinderInfo(native, folder, &raw);
            err = CatalogWriter::SetFinderInfo(location, raw);
        }
    }
    if (err == noErr && (whichInfo & kFSCatInfoPermissions))
        err = CatalogWriter::SetPermissions(location, info->permissions);
    // Each date that was not requested is passed as nullopt, so SetTimes leaves it untouched.
    if (err == noErr && (whichInfo & (kFSCatInfoContentMod | kFSCatInfoAccessDate))) {
        std::optional<timespec> modified;
        std::optional<timespec> accessed;
        if (whichInfo & kFSCatInfoContentMod)
            modified = FileDates::FromUTC(info->contentModDate);
        if (whichInfo & kFSCatInfoAccessDate)
            accessed = FileDates::FromUTC(info->accessDate);
        err = CatalogWriter::SetTimes(location, modified, accessed);
    }
    // Creation, attribute-modification and backup dates have no settable place on Linux.
    if (err == noErr && setLock && lock) {
        // The status is refreshed because SetLocked compares against location.info. Locking comes
        // last because the immutable attribute would refuse the earlier changes. If any earlier
        // step failed, the lock is not applied.
        location.Restat();
        err = CatalogWriter::SetLocked(location, true);
    }
    return err;
}

// Only flat iteration is supported. The iterator is heap-allocated, starts at index 1 and belongs
// to the caller until FSCloseIterator deletes it.
OSErr FSOpenIterator(const FSRef* container, FSIteratorFlags iteratorFlags, FSIterator* iterator)
{
    if (!iterator)
        return paramErr;
    if (iteratorFlags != kFSIterateFlat)
        return errFSBadIteratorFlags;
    const Volume* volume = nullptr;
    SInt32 dirID = 0;
    OSErr err = FileRef::FolderOf(container, &volume, &dirID);
    if (err != noErr)
        return err;
    *iterator = new OpaqueFSIterator {volume->refNum, dirID, 1};
    return noErr;
}

OSErr FSCloseIterator(FSIterator iterator)
{
    // A null iterator is reported as errFSBadIteratorFlags, not paramErr.
    if (!iterator)
        return errFSBadIteratorFlags;
    delete iterator;
    return noErr;
}

// Fills up to maximumObjects slots of the parallel output arrays, always at index *actualObjects.
// containerChanged is always false. Running out of entries returns errFSNoMoreItems even when some
// items were filled. For example, asking for 10 with 3 entries left gives *actualObjects 3 and
// errFSNoMoreItems.
OSErr FSGetCatalogInfoBulk(FSIterator iterator, ItemCount maximumObjects, ItemCount* actualObjects,
    Boolean* containerChanged, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfos,
    FSRef* refs, FSSpec* specs, HFSUniStr255* names)
{
    if (!iterator || !actualObjects)
        return paramErr;
    *actualObjects = 0;
    if (containerChanged)
        *containerChanged = false;
    const Volume* volume = VolumeList::Shared().ByRefNum(iterator->vRefNum);
    if (!volume)
        return nsvErr;
    while (*actualObjects < maximumObjects) {
        Location location;
        // The companion status found while locating the entry is handed on to Gather.
        int hasCompanion = -1;
        OSErr err = ItemLocator::LocateEntry(*volume, iterator->dirID, iterator->nextIndex, false,
            &location, &hasCompanion);
        if (err == fnfErr)
            return errFSNoMoreItems;
        if (err != noErr)
            return err;
        ++iterator->nextIndex;
        CatalogFacts facts;
        // nextIndex has already advanced and no slot was used, so an entry that vanished is
        // skipped for good.
        if (facts.Gather(location, hasCompanion, (whichInfo & kFSCatInfoValence) != 0) != noErr)
            continue;  // gone meanwhile
        ItemCount i = *actualObjects;
        err = Report(facts, catalogInfos ? whichInfo : 0, catalogInfos ? &catalogInfos[i] : nullptr,
            names ? &names[i] : nullptr, specs ? &specs[i] : nullptr, refs ? &refs[i] : nullptr, nullptr);
        if (err != noErr)
            return err;
        ++*actualObjects;
    }
    return noErr;
}
