// The volume calls: the default folder, volume information by index, reference or name, the
// volume parameters, the backup date, flushing and unmounting.
#include "platform/Files.h"

#include "files/DirectoryIds.h"
#include "files/FileDates.h"
#include "files/ItemLocator.h"
#include "files/ItemNames.h"
#include "core/PosixErrors.h"
#include "files/VolumeInfo.h"
#include "files/VolumeList.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The spawned tools get this process's environment, including PATH.
extern char** environ;

using namespace files;

namespace {

// Volume names are cut to this many bytes when written into the records.
constexpr size_t kVolumeNameBytes = 27;  // what the classic volume records hold

// The volume a call designates: by index (> 0), else by name when one is given and the index
// asks for it, else by reference (0: the default volume).
const Volume* Designated(SInt16 index, StringPtr name, SInt16 vRefNum, OSErr* err)
{
    *err = noErr;
    // A positive index wins over a name and a reference.
    if (index > 0) {
        const Volume* volume = VolumeList::Shared().AtIndex(size_t(index));
        if (!volume)
            *err = nsvErr;
        return volume;
    }
    // A negative index with a non-empty name looks up by name. Index 0, or a negative index
    // without a name, uses the reference, and FindVolume sets err.
    if (index < 0 && name && name[0]) {
        const Volume* volume = VolumeList::Shared().ByName(ItemNames::FromPascal(name));
        if (!volume)
            *err = nsvErr;
        return volume;
    }
    return ItemLocator::FindVolume(vRefNum, err);
}

// Values that both volume-information calls report, gathered once per call.
struct Common {
    UInt32 created = 0;
    UInt32 modified = 0;
    SInt16 attributes = 0;
    VolumeInfo::Space space;
};

// Dates come from the mount point's statx: creation uses birth time when the file system reports
// it, else modification time. The name is written only when a buffer is given, and the space
// lookup's error is the result.
OSErr Gather(const Volume& volume, StringPtr name, Common* common)
{
    struct statx root {};
    if (statx(AT_FDCWD, volume.mountPoint.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &root) != 0)
        return platform::ErrFromErrno(errno, platform::ErrnoContext::kDirectory);
    auto time = [](const statx_timestamp& t) { return timespec {time_t(t.tv_sec), long(t.tv_nsec)}; };
    common->created = FileDates::LocalSeconds(time(root.stx_mask & STATX_BTIME ? root.stx_btime : root.stx_mtime));
    common->modified = FileDates::LocalSeconds(time(root.stx_mtime));
    // A read-only volume is reported as hardware-locked.
    common->attributes = volume.readOnly ? kHWLockedVolumeMask : 0;
    if (name)
        ItemNames::ToPascal(volume.name, name, kVolumeNameBytes);
    return VolumeInfo::GetSpace(volume, &common->space);
}

// Spawns argv[0] through a PATH search and waits for it. Returns its exit status, or -1 when it
// could not start or did not exit normally.
int Run(const char* const argv[])
{
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Reports the default folder's volume name, reference and directory id. Each output pointer may be
// null.
OSErr HGetVol(StringPtr volName, SInt16* vRefNum, SInt32* dirID)
{
    const Volume* volume = nullptr;
    SInt32 folder = 0;
    OSErr err = ItemLocator::DefaultFolder(&volume, &folder);
    if (err != noErr)
        return err;
    if (volName)
        ItemNames::ToPascal(volume->name, volName, kVolumeNameBytes);
    if (vRefNum)
        *vRefNum = volume->refNum;
    if (dirID)
        *dirID = folder;
    return noErr;
}

OSErr HSetVol(ConstStr63Param, SInt16 vRefNum, SInt32 dirID)
{
    const Volume* volume = nullptr;
    // The volume name is ignored. The folder is resolved, opened through DirectoryIds and made the
    // working directory with fchdir.
    OSErr err = ItemLocator::ResolveFolder(vRefNum, dirID, &volume, &dirID);
    int fd = -1;
    if (err == noErr)
        err = DirectoryIds::Shared().Open(*volume, dirID, &fd);
    if (err == noErr && fchdir(fd) != 0)
        err = platform::ErrFromErrno(errno, platform::ErrnoContext::kDirectory);
    return err;
}

OSErr PBHGetVInfoSync(HParmBlkPtr pb)
{
    if (!pb)
        return paramErr;
    HVolumeParam& p = pb->volumeParam;
    OSErr err = noErr;
    const Volume* volume = Designated(p.ioVolIndex, p.ioNamePtr, p.ioVRefNum, &err);
    Common common;
    if (err == noErr)
        err = Gather(*volume, p.ioNamePtr, &common);
    if (err == noErr) {
        // Classic records count in 16-bit blocks: the block grows until the (at most 2 GB)
        // size fits, as the platform always reported large volumes.
        UInt64 total = std::min<UInt64>(common.space.totalBytes, 0x7FFFFFFF);
        UInt64 free = std::min<UInt64>(common.space.freeBytes, 0x7FFFFFFF);
        UInt64 block = common.space.blockSize;
        // For example, the 2 GB cap of 2147483647 bytes with 4096-byte blocks gives 524287 blocks.
        // Doubling the block to 32768 gives 65535 blocks, which fits.
        while (total / block > 0xFFFF)
            block *= 2;
        p.ioVRefNum = volume->refNum;
        p.ioVCrDate = common.created;
        p.ioVLsMod = common.modified;
        p.ioVAtrb = common.attributes;
        // Fields with no counterpart here are zeroed.
        p.ioVNmFls = 0;
        p.ioVBitMap = 0;
        p.ioAllocPtr = 0;
        p.ioVNmAlBlks = UInt16(total / block);
        p.ioVAlBlkSiz = UInt32(block);
        p.ioVClpSiz = UInt32(block);
        p.ioAlBlSt = 0;
        p.ioVNxtCNID = 0;
        // Free space is counted in the same block size as the total, so the two counts compare.
        p.ioVFrBlk = UInt16(free / block);
        p.ioVSigWord = UInt16(kHFSPlusSigWord);
        p.ioVDrvInfo = 0;
        p.ioVDRefNum = 0;
        p.ioVFSID = 0;
        p.ioVBkUp = VolumeInfo::BackupDate(*volume);
        p.ioVSeqNum = 0;
        p.ioVWrCnt = 0;
        p.ioVFilCnt = UInt32(std::min<UInt64>(common.space.filesUsed, 0xFFFFFFFF));
        p.ioVDirCnt = 0;
        std::memset(p.ioVFndrInfo, 0, sizeof p.ioVFndrInfo);
    }
    p.ioResult = err;
    return err;
}

OSErr PBXGetVolInfoSync(XVolumeParamPtr pb)
{
    if (!pb)
        return paramErr;
    OSErr err = noErr;
    const Volume* volume = Designated(pb->ioVolIndex, pb->ioNamePtr, pb->ioVRefNum, &err);
    Common common;
    if (err == noErr)
        err = Gather(*volume, pb->ioNamePtr, &common);
    if (err == noErr) {
        UInt64 block = common.space.blockSize;
        pb->ioVRefNum = volume->refNum;
        pb->ioVCrDate = common.created;
        pb->ioVLsMod = common.modified;
        pb->ioVAtrb = common.attributes;
        pb->ioVNmFls = 0;
        // Block counts are capped at 32 bits, while the exact byte totals go into the 64-bit
        // fields.
        pb->ioVNmAlBlks = UInt32(std::min<UInt64>(common.space.totalBytes / block, 0xFFFFFFFF));
        pb->ioVAlBlkSiz = UInt32(block);
        pb->ioVClpSiz = UInt32(block);
        pb->ioVFrBlk = UInt32(std::min<UInt64>(common.space.freeBytes / block, 0xFFFFFFFF));
        pb->ioVSigWord = UInt16(kHFSPlusSigWord);
        pb->ioVBkUp = VolumeInfo::BackupDate(*volume);
        pb->ioVFilCnt = UInt32(std::min<UInt64>(common.space.filesUsed, 0xFFFFFFFF));
        pb->ioVDirCnt = 0;
        pb->ioVTotalBytes = common.space.totalBytes;
        pb->ioVFreeBytes = common.space.freeBytes;
    }
    pb->ioResult = err;
    return err;
}

OSErr PBHGetVolParmsSync(HParmBlkPtr pb)
{
    if (!pb)
        return paramErr;
    HIOParam& p = pb->ioParam;
    OSErr err = noErr;
    // Index -1 makes a given name pick the volume, else the reference.
    const Volume* volume = Designated(-1, p.ioNamePtr, p.ioVRefNum, &err);
    // The caller must give a buffer and a positive count.
    if (err == noErr && (!p.ioBuffer || p.ioReqCount <= 0))
        err = paramErr;
    if (err == noErr) {
        GetVolParmsInfoBuffer parms {};
        parms.vMVersion = 4;
        // No system folder, boot blocks or desktop items are reported.
        parms.vMAttrib = (1 << bNoSysDir) | (1 << bNoBootBlks) | (1 << bNoDeskItems);
        if (VolumeInfo::KeepsComments(*volume))
            parms.vMAttrib |= 1 << bHasDesktopMgr;
        if (volume->network) {
            // A network volume gets a server address derived from its source: each byte is xored
            // into a 32-bit hash, which is then multiplied. Setting the low bit keeps it nonzero,
            // and the same source always gives the same address.
            UInt32 hash = 2166136261u;
            for (char c : volume->source)
                hash = (hash ^ UInt8(c)) * 16777619u;
            parms.vMServerAdr = SInt32(hash | 1);
        }
        // These file system types are reported without the case-sensitive and symbolic-link bits;
        // all others get both.
        bool caseBlind = volume->fsType == "vfat" || volume->fsType == "exfat" || volume->fsType == "ntfs"
            || volume->fsType == "ntfs3" || volume->fsType == "msdos";
        parms.vMExtendedAttributes = (1 << bSupportsHFSPlusAPIs) | (1 << bSupportsLongNames)
            | (1 << bSupportsFSExchangeObjects) | (1 << bSupports2TBFiles) | (1 << bIsCasePreserving)
            | (caseBlind ? 0 : (1 << bIsCaseSensitive) | (1 << bSupportsSymbolicLinks));
        // Mounts under /media/ or /run/media/ are reported as ejectable and removable.
        if (volume->mountPoint.rfind("/media/", 0) == 0 || volume->mountPoint.rfind("/run/media/", 0) == 0)
            parms.vMExtendedAttributes |= (1 << bIsEjectable) | (1 << bIsRemovable);
        parms.vMMaxNameLength = 255;
        // Copies no more than the caller asked for and reports how much it copied. For example,
        // ioReqCount 8 copies the first 8 bytes.
        long count = std::min<long>(p.ioReqCount, long(sizeof parms));
        std::memcpy(p.ioBuffer, &parms, size_t(count));
        p.ioActCount = count;
        p.ioVRefNum = volume->refNum;
    }
    p.ioResult = err;
    return err;
}

OSErr PBSetVInfoSync(HParmBlkPtr pb)
{
    if (!pb)
        return paramErr;
    HVolumeParam& p = pb->volumeParam;
    OSErr err = noErr;
    // Only the backup date is set, and the result comes from finding the volume alone.
    const Volume* volume = ItemLocator::FindVolume(p.ioVRefNum, &err);
    if (err == noErr)
        VolumeInfo::SetBackupDate(*volume, p.ioVBkUp);  // kept wherever it can be, never an error
    p.ioResult = err;
    return err;
}

OSErr FlushVol(ConstStr63Param volName, SInt16 vRefNum)
{
    OSErr err = noErr;
    const Volume* volume = Designated(-1, const_cast<StringPtr>(volName), vRefNum, &err);
    if (err != noErr)
        return err;
    // DirectoryIds state is flushed first, then syncfs flushes the whole file system holding the
    // mount point.
    DirectoryIds::Shared().Flush();
    int fd = open(volume->mountPoint.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return platform::ErrFromErrno(errno, platform::ErrnoContext::kDirectory);
    if (syncfs(fd) != 0)
        err = platform::ErrFromErrno(errno);
    close(fd);
    return err;
}

OSErr UnmountVol(ConstStr63Param volName, SInt16 vRefNum)
{
    OSErr err = noErr;
    const Volume* volume = Designated(-1, const_cast<StringPtr>(volName), vRefNum, &err);
    if (err != noErr)
        return err;
    // The root file system is never unmounted and reports as busy.
    if (volume->mountPoint == "/")
        return fBsyErr;
    DirectoryIds::Shared().Flush();
    DirectoryIds::Shared().ForgetVolume(*volume);  // the layer's own open folders would keep it busy
    std::string mountPoint = volume->mountPoint;
    std::string source = volume->source;
    // The desktop's way first (udisks, for the user's removable disks), then umount, which
    // unmounts what fstab lets the user unmount.
    int status = -1;
    // udisksctl is only tried for sources that are device paths, and umount follows if it fails.
    if (source.rfind("/dev/", 0) == 0) {
        const char* udisks[] = {"udisksctl", "unmount", "--no-user-interaction", "-b", source.c_str(), nullptr};
        status = Run(udisks);
    }
    if (status != 0) {
        const char* umount[] = {"umount", "--", mountPoint.c_str(), nullptr};
        status = Run(umount);
    }
    // The volume list is refreshed whatever the outcome. Any failure to unmount is reported as
    // fBsyErr.
    VolumeList::Shared().Refresh(true);
    return status == 0 ? OSErr(noErr) : OSErr(fBsyErr);
}
