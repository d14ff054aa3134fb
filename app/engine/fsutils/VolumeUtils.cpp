/*
 * Wraps volume parameter calls and the desktop-database calls that hold Finder comments.
 * GetComment, SetComment and FlushDesktopDB take the reference that GetDesktopDBRef returns, so a
 * caller fetches it once per volume and passes it on. Results go to gLastError, while flush
 * failures go through CheckResult.
 */
#include "fsutils/VolumeUtils.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Gestalt.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr SInt32 kMaxCommentWritten = 200;

bool HasLargeVolumes()
{
    SInt32 response = 0;
    // This Gestalt bit tells whether the 64-bit volume call exists.
    return Gestalt(gestaltFSAttr, &response) == noErr && (response & (1 << gestaltFSSupports2TBVols));
}

void Clear(DTPBRec* pb, SInt16 desktopRef, SInt32 directory, ConstStr255Param name)
{
    std::memset(pb, 0, sizeof *pb);
    pb->ioDTRefNum = desktopRef;
    pb->ioDirID = directory;
    pb->ioNamePtr = const_cast<StringPtr>(name);
}

} // namespace

UInt64 FreeSpace(SInt16 volume)
{
    if (HasLargeVolumes()) {
        XVolumeParam pb;
        std::memset(&pb, 0, sizeof pb);
        pb.ioVRefNum = volume;
        if (CheckResult(PBXGetVolInfoSync(&pb)) != noErr)
            return 0;
        return pb.ioVFreeBytes;
    }
    HParamBlockRec pb;
    std::memset(&pb, 0, sizeof pb);
    pb.volumeParam.ioVRefNum = volume;
    gLastError = PBHGetVInfoSync(&pb);
    // The count is widened before the multiply, so large values do not overflow: 1000 free blocks
    // of 4096 bytes give 4,096,000.
    return gLastError == noErr ? UInt64(pb.volumeParam.ioVFrBlk) * pb.volumeParam.ioVAlBlkSiz : 0;
}

bool VolumeHasDesktopDB(SInt16 volume)
{
    GetVolParmsInfoBuffer parms {};
    HParamBlockRec pb;
    std::memset(&pb, 0, sizeof pb);
    pb.ioParam.ioVRefNum = volume;
    pb.ioParam.ioBuffer = reinterpret_cast<Ptr>(&parms);
    pb.ioParam.ioReqCount = sizeof parms;
    gLastError = PBHGetVolParmsSync(&pb);
    // The volume's attribute word tells whether it has a desktop database.
    return gLastError == noErr && (parms.vMAttrib & (1L << bHasDesktopMgr));
}

SInt16 GetDesktopDBRef(SInt16 volume)
{
    DTPBRec pb;
    // Only the volume number is set on the zeroed record for PBDTGetPath.
    Clear(&pb, 0, 0, nullptr);
    pb.ioVRefNum = volume;
    gLastError = PBDTGetPath(&pb);
    return gLastError == noErr ? pb.ioDTRefNum : 0;
}

bool GetComment(SInt16 desktopRef, SInt32 directory, ConstStr255Param name, StringPtr comment)
{
    DTPBRec pb;
    Clear(&pb, desktopRef, directory, name);
    // The comment is read straight into the Pascal string's body. Its length byte is set from the
    // count actually read, or to 0 on error.
    pb.ioDTBuffer = reinterpret_cast<Ptr>(comment + 1);
    pb.ioDTReqCount = 255;
    gLastError = PBDTGetCommentSync(&pb);
    comment[0] = gLastError == noErr ? UInt8(std::min<SInt32>(pb.ioDTActCount, 255)) : 0;
    return gLastError == noErr && comment[0] > 0;
}

OSErr SetComment(SInt16 desktopRef, SInt32 directory, ConstStr255Param name, ConstStr255Param comment)
{
    SInt32 length = std::min<SInt32>(comment[0], kMaxCommentWritten);
    // Same cut rule as in AliasPathText: for a 210-byte comment whose 201st byte is a continuation
    // byte, the length backs up to that character's start.
    while (length > 0 && length < comment[0] && (comment[length + 1] & 0xC0) == 0x80)
        --length;  // never cut inside a character
    DTPBRec pb;
    Clear(&pb, desktopRef, directory, name);
    pb.ioDTBuffer = reinterpret_cast<Ptr>(const_cast<UInt8*>(comment + 1));
    pb.ioDTReqCount = length;
    gLastError = PBDTSetCommentSync(&pb);
    return gLastError;
}

void FlushDesktopDB(SInt16 desktopRef)
{
    DTPBRec pb;
    Clear(&pb, desktopRef, 0, nullptr);
    CheckResult(PBDTFlushSync(&pb));
}

void FlushAllVolumes()
{
    // Indexed calls walk the mounted volumes from 1; the first failure, past the last volume, ends
    // the loop.
    for (SInt16 index = 1;; ++index) {
        HParamBlockRec pb;
        std::memset(&pb, 0, sizeof pb);
        pb.volumeParam.ioVolIndex = index;
        if (PBHGetVInfoSync(&pb) != noErr)
            break;
        // With a null name, the volume is chosen by its reference number alone.
        CheckResult(FlushVol(nullptr, pb.volumeParam.ioVRefNum));
    }
}
