// Finder comments through the desktop-database calls, kept in the user.xdg.comment extended
// attribute (freedesktop shared metadata), which file managers and getfattr show.
#include "platform/Files.h"

#include "files/CatalogWriter.h"
#include "files/ItemLocator.h"
#include "files/VolumeInfo.h"
#include "files/VolumeList.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/xattr.h>
#include <vector>

using namespace files;

namespace {

constexpr char kCommentAttribute[] = "user.xdg.comment";

// The item of a request: the desktop reference is the volume's reference number.
OSErr Item(DTPBPtr pb, Location* location)
{
    if (!pb)
        return paramErr;
    const Volume* volume = VolumeList::Shared().ByRefNum(pb->ioDTRefNum);
    // The desktop reference is valid only on volumes that keep comments; any other volume gives
    // rfNumErr, as a bad reference would.
    if (!volume || !VolumeInfo::KeepsComments(*volume))
        return rfNumErr;
    OSErr err = ItemLocator::Locate(volume->refNum, pb->ioDirID, pb->ioNamePtr, location);
    if (err == noErr && !location->Exists())
        err = fnfErr;
    return err;
}

// The result is stored in ioResult as well as returned, and a null block is tolerated.
OSErr Finish(DTPBPtr pb, OSErr err)
{
    if (pb)
        pb->ioResult = err;
    return err;
}

} // namespace

OSErr PBDTGetPath(DTPBPtr pb)
{
    if (!pb)
        return paramErr;
    OSErr err = noErr;
    const Volume* volume = ItemLocator::FindVolume(pb->ioVRefNum, &err);
    // Cleared first, so a failing call leaves no usable reference behind.
    pb->ioDTRefNum = 0;
    if (err == noErr && !VolumeInfo::KeepsComments(*volume))
        err = wrgVolTypErr;  // no user extended attributes: no desktop database
    if (err == noErr)
        pb->ioDTRefNum = volume->refNum;
    return Finish(pb, err);
}

OSErr PBDTGetCommentSync(DTPBPtr pb)
{
    Location location;
    OSErr err = Item(pb, &location);
    if (err != noErr)
        return Finish(pb, err);
    pb->ioDTActCount = 0;
    // Reads into 4096 bytes first. On ERANGE it retries once with 65536 bytes; a longer comment
    // still fails and is reported as not found.
    std::vector<char> value(4096);
    ssize_t length = lgetxattr(location.ProcPath().c_str(), kCommentAttribute, value.data(), value.size());
    if (length < 0 && errno == ERANGE) {
        value.resize(65536);
        length = lgetxattr(location.ProcPath().c_str(), kCommentAttribute, value.data(), value.size());
    }
    // A missing comment and an empty one both give afpItemNotFound.
    if (length <= 0)
        return Finish(pb, afpItemNotFound);
    // Copies the smaller of the comment's length and the request, with a negative request counted
    // as 0. For example, a 300-byte comment with ioDTReqCount 200 copies 200 bytes, with no
    // terminator added.
    SInt32 count = std::min<SInt32>(SInt32(length), std::max<SInt32>(pb->ioDTReqCount, 0));
    // A buffer is needed only when something will be copied.
    if (count && !pb->ioDTBuffer)
        return Finish(pb, paramErr);
    if (count)
        std::memcpy(pb->ioDTBuffer, value.data(), size_t(count));
    pb->ioDTActCount = count;
    return Finish(pb, noErr);
}

OSErr PBDTSetCommentSync(DTPBPtr pb)
{
    Location location;
    OSErr err = Item(pb, &location);
    if (err != noErr)
        return Finish(pb, err);
    if (pb->ioDTReqCount < 0 || (pb->ioDTReqCount > 0 && !pb->ioDTBuffer))
        return Finish(pb, paramErr);
    // A zero-length comment removes the attribute. Removing one that is absent (ENODATA) is not an
    // error here.
    int result = pb->ioDTReqCount == 0
        ? lremovexattr(location.ProcPath().c_str(), kCommentAttribute)
        : lsetxattr(location.ProcPath().c_str(), kCommentAttribute, pb->ioDTBuffer, size_t(pb->ioDTReqCount), 0);
    if (result != 0 && !(pb->ioDTReqCount == 0 && errno == ENODATA))
        return Finish(pb, errno == ENOTSUP ? OSErr(wrgVolTypErr) : CatalogWriter::ErrorFor(location, errno));
    return Finish(pb, noErr);
}

OSErr PBDTRemoveCommentSync(DTPBPtr pb)
{
    Location location;
    OSErr err = Item(pb, &location);
    if (err != noErr)
        return Finish(pb, err);
    // Unlike a zero-length set, removing an absent comment reports afpItemNotFound.
    if (lremovexattr(location.ProcPath().c_str(), kCommentAttribute) != 0)
        return Finish(pb, errno == ENODATA ? OSErr(afpItemNotFound) : CatalogWriter::ErrorFor(location, errno));
    return Finish(pb, noErr);
}

OSErr PBDTFlushSync(DTPBPtr pb)
{
    if (!pb)
        return paramErr;
    // Extended attributes are written when they are set; there is nothing to flush.
    const Volume* volume = VolumeList::Shared().ByRefNum(pb->ioDTRefNum);
    // Only checks that the reference still names a mounted volume.
    return Finish(pb, volume ? OSErr(noErr) : OSErr(rfNumErr));
}
