/*
 * Turns a located item, with its statx information and companion metadata, into the fields of
 * classic parameter blocks, FSCatalogInfo and FSSpec. Gather must run first: it stores the
 * location, the lock state, the Finder information (with derived flags added) and, for folders,
 * the folder ID and entry count, which every Fill method reads. Sizes that do not fit in 32 bits
 * are clamped. Creation dates fall back to the modification time when the file system gives no
 * birth time. The free functions convert between the raw Finder information bytes and the native
 * 32-byte layout, which is a 16-byte basic record followed by a 16-byte extended record.
 */
#include "files/CatalogFacts.h"

#include "files/DirectoryIds.h"
#include "files/DirectoryListing.h"
#include "files/FileDates.h"
#include "files/ItemLocator.h"
#include "files/ItemNames.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace files {

namespace {

timespec Time(const statx_timestamp& t)
{
    timespec time {};
    time.tv_sec = t.tv_sec;
    time.tv_nsec = t.tv_nsec;
    return time;
}

SInt32 Clamp32(UInt64 size)
{
    // Sizes above the signed 32-bit maximum saturate, so a 5 GiB file reports 0x7FFFFFFF.
    return size > 0x7FFFFFFF ? 0x7FFFFFFF : SInt32(size);
}

} // namespace

void FinderInfoToNative(const FinderInfoBytes& raw, bool folder, UInt8 native[32])
{
    // Folders use the folder records and files the file records. Each fills 16 of the 32 native
    // bytes.
    if (folder) {
        DInfo info;
        DXInfo xinfo;
        FinderInfoToFolderRecords(raw.data(), &info, &xinfo);
        std::memcpy(native, &info, 16);
        std::memcpy(native + 16, &xinfo, 16);
    } else {
        FInfo info;
        FXInfo xinfo;
        FinderInfoToFileRecords(raw.data(), &info, &xinfo);
        std::memcpy(native, &info, 16);
        std::memcpy(native + 16, &xinfo, 16);
    }
}

void NativeToFinderInfo(const UInt8 native[32], bool folder, FinderInfoBytes* raw)
{
    if (folder) {
        DInfo info;
        DXInfo xinfo;
        std::memcpy(&info, native, 16);
        std::memcpy(&xinfo, native + 16, 16);
        // This is the inverse of FinderInfoToNative: the 32 native bytes are split back into the
        // two records before packing.
        FolderRecordsToFinderInfo(&info, &xinfo, raw->data());
    } else {
        FInfo info;
        FXInfo xinfo;
        std::memcpy(&info, native, 16);
        std::memcpy(&xinfo, native + 16, 16);
        FileRecordsToFinderInfo(&info, &xinfo, raw->data());
    }
}

bool IsImmutable(const struct statx& info)
{
    // The attribute counts only when the mask says the file system reports it; otherwise the item
    // is treated as not locked.
    return (info.stx_attributes_mask & STATX_ATTR_IMMUTABLE) && (info.stx_attributes & STATX_ATTR_IMMUTABLE);
}

OSErr CatalogFacts::Gather(const Location& location, int hasCompanion, bool wantValence)
{
    // A missing item gives fnfErr and leaves every member as it was.
    if (!location.Exists())
        return fnfErr;
    fLocation = location;
    fLocked = IsImmutable(location.info);
    fAllResource = ItemMetadata::IsAllResourceFile(location);
    // A companion that cannot be read (damaged, or unreadable) leaves the item listed with no
    // Finder information; opening its resource fork reports the fault.
    if (ItemMetadata::Read(location, hasCompanion, &fMetadata) != noErr)
        fMetadata = ItemMetadata::Facts();
    fFinderInfo = fMetadata.finderInfo;
    // The derived flags go into this copy only, not into fMetadata.
    ItemMetadata::AddDerivedFlags(location, &fFinderInfo);
    if (location.IsFolder()) {
        fFolderId = ItemLocator::FolderId(location);
        if (wantValence) {
            int fd = -1;
            // Counting the entries opens the folder and lists it. If the open fails fValence keeps
            // its value; a failed listing gives 0.
            if (DirectoryIds::Shared().Open(*location.volume, fFolderId, &fd) == noErr) {
                const auto* entries = DirectoryListing::Shared().Entries(*location.volume, fFolderId, fd);
                fValence = entries ? UInt32(entries->size()) : 0;
            }
        }
    }
    return noErr;
}

UInt64 CatalogFacts::DataSize() const
{
    // An all-resource file's bytes are its resource fork; its data fork is empty.
    return S_ISREG(fLocation.info.stx_mode) && !fAllResource ? fLocation.info.stx_size : 0;
}

std::string CatalogFacts::ShortName() const
{
    if (fLocation.isRoot)
        return fLocation.volume->name.substr(0, ItemNames::CutAtBoundary(fLocation.volume->name, 63));
    return ItemNames::ShortName(fLocation.name, fLocation.info.stx_ino);
}

SInt8 CatalogFacts::Attributes() const
{
    SInt8 attributes = 0;
    if (fLocked)
        attributes |= kioFlAttribLockedMask;
    if (IsFolder())
        attributes |= kioFlAttribDirMask;
    return attributes;
}

void CatalogFacts::FillFileInfo(HFileInfo* pb) const
{
    const struct statx& info = fLocation.info;
    pb->ioFRefNum = 0;
    pb->ioFlAttrib = Attributes();
    pb->ioACUser = 0;
    FinderInfoToFileRecords(fFinderInfo.data(), &pb->ioFlFndrInfo, &pb->ioFlXFndrInfo);
    // A file's ioDirID carries its file number, which is the inode cut to 32 bits.
    pb->ioDirID = SInt32(UInt32(info.stx_ino));
    pb->ioFlStBlk = 0;
    pb->ioFlLgLen = Clamp32(DataSize());
    // Physical size counts 512-byte blocks, so 8 blocks give 4096.
    pb->ioFlPyLen = Clamp32(UInt64(info.stx_blocks) * 512);
    pb->ioFlRStBlk = 0;
    pb->ioFlRLgLen = Clamp32(ResourceSize());
    // The resource fork reports the same logical and physical size.
    pb->ioFlRPyLen = Clamp32(ResourceSize());
    // When statx does not report a birth time, the modification time is used as the creation date.
    pb->ioFlCrDat = FileDates::LocalSeconds(Time(info.stx_mask & STATX_BTIME ? info.stx_btime : info.stx_mtime));
    pb->ioFlMdDat = FileDates::LocalSeconds(Time(info.stx_mtime));
    pb->ioFlBkDat = 0;
    pb->ioFlParID = fLocation.parentId;
    pb->ioFlClpSiz = 0;
}

void CatalogFacts::FillDirInfo(DirInfo* pb) const
{
    const struct statx& info = fLocation.info;
    pb->ioFRefNum = 0;
    pb->ioFlAttrib = Attributes();
    pb->ioACUser = 0;
    FinderInfoToFolderRecords(fFinderInfo.data(), &pb->ioDrUsrWds, &pb->ioDrFndrInfo);
    pb->ioDrDirID = fFolderId;
    // The 16-bit count saturates, so 70000 entries are reported as 65535.
    pb->ioDrNmFls = UInt16(std::min<UInt32>(fValence, 0xFFFF));
    pb->ioDrCrDat = FileDates::LocalSeconds(Time(info.stx_mask & STATX_BTIME ? info.stx_btime : info.stx_mtime));
    pb->ioDrMdDat = FileDates::LocalSeconds(Time(info.stx_mtime));
    pb->ioDrBkDat = 0;
    pb->ioDrParID = fLocation.parentId;
}

void CatalogFacts::FillFileParam(HFileParam* pb) const
{
    const struct statx& info = fLocation.info;
    pb->ioFRefNum = 0;
    pb->ioFlAttrib = Attributes();
    FinderInfoToFileRecords(fFinderInfo.data(), &pb->ioFlFndrInfo, nullptr);
    pb->ioFlStBlk = 0;
    pb->ioFlLgLen = Clamp32(DataSize());
    pb->ioFlPyLen = Clamp32(UInt64(info.stx_blocks) * 512);
    pb->ioFlRStBlk = 0;
    pb->ioFlRLgLen = Clamp32(ResourceSize());
    pb->ioFlRPyLen = Clamp32(ResourceSize());
    pb->ioFlCrDat = FileDates::LocalSeconds(Time(info.stx_mask & STATX_BTIME ? info.stx_btime : info.stx_mtime));
    pb->ioFlMdDat = FileDates::LocalSeconds(Time(info.stx_mtime));
}

void CatalogFacts::FillCatalogInfo(FSCatalogInfoBitmap which, FSCatalogInfo* out) const
{
    const struct statx& info = fLocation.info;
    if (which & kFSCatInfoTextEncoding)
        out->textEncodingHint = 0x08000100;  // Unicode, UTF-8 form
    if (which & kFSCatInfoNodeFlags)
        out->nodeFlags = UInt16((fLocked ? kFSNodeLockedMask : 0) | (IsFolder() ? kFSNodeIsDirectoryMask : 0));
    if (which & kFSCatInfoVolume)
        out->volume = fLocation.volume->refNum;
    if (which & kFSCatInfoParentDirID)
        out->parentDirID = UInt32(fLocation.parentId);
    if (which & kFSCatInfoNodeID)
        out->nodeID = IsFolder() ? UInt32(fFolderId) : UInt32(info.stx_ino);
    if (which & kFSCatInfoCreateDate)
        out->createDate = FileDates::ToUTC(Time(info.stx_mask & STATX_BTIME ? info.stx_btime : info.stx_mtime));
    if (which & kFSCatInfoContentMod)
        out->contentModDate = FileDates::ToUTC(Time(info.stx_mtime));
    // The attribute modification date comes from the inode change time.
    if (which & kFSCatInfoAttrMod)
        out->attributeModDate = FileDates::ToUTC(Time(info.stx_ctime));
    if (which & kFSCatInfoAccessDate)
        out->accessDate = FileDates::ToUTC(Time(info.stx_atime));
    if (which & kFSCatInfoBackupDate)
        out->backupDate = UTCDateTime {};
    if (which & kFSCatInfoPermissions) {
        out->permissions[0] = info.stx_uid;
        out->permissions[1] = info.stx_gid;
        // Keeps the permission bits together with setuid, setgid and sticky, so mode 0100644 gives
        // 0644.
        out->permissions[2] = UInt32(info.stx_mode & 07777);
        out->permissions[3] = 0;
    }
    if (which & (kFSCatInfoFinderInfo | kFSCatInfoFinderXInfo)) {
        UInt8 native[32];
        // Both halves come from one conversion, which is made only when either half is requested.
        FinderInfoToNative(fFinderInfo, IsFolder(), native);
        if (which & kFSCatInfoFinderInfo)
            std::memcpy(out->finderInfo, native, 16);
        if (which & kFSCatInfoFinderXInfo)
            std::memcpy(out->extFinderInfo, native + 16, 16);
    }
    if (which & kFSCatInfoValence)
        out->valence = fValence;
    if (which & kFSCatInfoDataSizes) {
        out->dataLogicalSize = DataSize();
        out->dataPhysicalSize = UInt64(info.stx_blocks) * 512;
    }
    if (which & kFSCatInfoRsrcSizes) {
        out->rsrcLogicalSize = ResourceSize();
        out->rsrcPhysicalSize = ResourceSize();
    }
    if (which & kFSCatInfoSharingFlags)
        out->sharingFlags = 0;
    if (which & kFSCatInfoUserPrivs)
        out->userPrivileges = 0;
}

void CatalogFacts::FillSpec(FSSpec* spec) const
{
    spec->vRefNum = fLocation.volume->refNum;
    spec->parID = fLocation.parentId;
    // FSSpec names hold at most 63 bytes, so the short name is cut to fit.
    ItemNames::ToPascal(ShortName(), spec->name, 63);
}

} // namespace files
