/*
 * Decides whether a write may go ahead. WriteBlockedMessage checks, in order, the estimated size
 * against the volume's free bytes, then the volume's hardware and software lock bits, then the
 * file's locked attribute. It returns the message item of the first check that fails. Free space
 * comes from the 64-bit volume call when Gestalt reports large-volume support, and otherwise from
 * the free block count times the block size.
 */
#include "files/VolumeChecks.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "files/FileMessages.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Gestalt.h"

namespace {

bool HasLargeVolumeCalls()
{
    SInt32 attributes = 0;
    return Gestalt(gestaltFSAttr, &attributes) == noErr
        && (attributes & (1 << gestaltFSSupports2TBVols)) != 0;
}

// The volume's attributes (ioVAtrb), 0 when they cannot be read.
SInt16 VolumeAttributes(SInt16 vRefNum)
{
    HParamBlockRec pb{};
    pb.volumeParam.ioVRefNum = vRefNum;
    pb.volumeParam.ioVolIndex = 0;
    if (CheckResult(PBHGetVInfoSync(&pb)) != noErr)
        return 0;
    return pb.volumeParam.ioVAtrb;
}

bool FileIsLocked(const FSSpec& spec)
{
    HParamBlockRec pb{};
    Str255 name;
    // The name is copied, length byte included, into a local buffer because the parameter block
    // takes a writable name pointer.
    for (int i = 0; i <= spec.name[0]; ++i)
        name[i] = spec.name[i];
    pb.fileParam.ioNamePtr = name;
    pb.fileParam.ioVRefNum = spec.vRefNum;
    pb.fileParam.ioDirID = spec.parID;
    pb.fileParam.ioFDirIndex = 0;
    OSErr err = PBHGetFInfoSync(&pb);
    // A vanished file is the caller's to handle (it saves elsewhere): kept, not reported.
    gLastError = err;
    // The error is still kept in gLastError, so a caller can tell a missing file from a locked
    // one.
    if (err != fnfErr)
        CheckError(err);
    return err == noErr && (pb.fileParam.ioFlAttrib & kioFlAttribLockedMask) != 0;
}

} // namespace

double FreeBytesOnVolume(SInt16 vRefNum)
{
    if (HasLargeVolumeCalls()) {
        XVolumeParam pb{};
        pb.ioVRefNum = vRefNum;
        pb.ioVolIndex = 0;
        if (CheckResult(PBXGetVolInfoSync(&pb)) != noErr)
            return 0;
        return double(pb.ioVFreeBytes);
    }
    HParamBlockRec pb{};
    pb.volumeParam.ioVRefNum = vRefNum;
    pb.volumeParam.ioVolIndex = 0;
    if (CheckResult(PBHGetVInfoSync(&pb)) != noErr)
        return 0;
    // For example, 1000 free blocks of 4096 bytes give 4,096,000 bytes.
    return double(pb.volumeParam.ioVFrBlk) * double(pb.volumeParam.ioVAlBlkSiz);
}

SInt16 WriteBlockedMessage(const FSSpec& spec, UInt32 estimatedSize, Boolean onDisk)
{
    // A failed volume query counts as 0 free bytes, so any non-zero size is then reported as no
    // room.
    if (double(estimatedSize) > FreeBytesOnVolume(spec.vRefNum))
        return kNoRoomOnDiskItem;
    if (VolumeAttributes(spec.vRefNum) & (kHWLockedVolumeMask | kSWLockedVolumeMask))
        return kDiskLockedItem;
    // The file's own lock is checked only when the file exists.
    if (onDisk && FileIsLocked(spec))
        return kFileLockedItem;
    return 0;
}
