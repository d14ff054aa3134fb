// The fork calls: iterating an item's forks, opening, creating, reading, writing, sizing,
// flushing and closing them, and the classic data-fork calls on the same table.
#include "platform/Files.h"

#include "files/FileRef.h"
#include "files/ForkIO.h"
#include "files/ForkTable.h"
#include "files/ItemLocator.h"
#include "files/ItemMetadata.h"
#include "platform/Errors.h"

#include <cstring>

using namespace files;

namespace {

// The name of the resource fork; the data fork's name is empty.
constexpr char kResourceForkName[] = "RESOURCE_FORK";

// Widens each ASCII byte to one UniChar; a null destination is ignored.
void SetName(HFSUniStr255* name, const char* ascii)
{
    if (!name)
        return;
    name->length = UInt16(std::strlen(ascii));
    for (size_t i = 0; i < name->length; ++i)
        name->unicode[i] = UniChar(ascii[i]);
}

// 0: data fork, 1: resource fork, -1: another name.
int ForkKind(UniCharCount length, const UniChar* name)
{
    // Length zero means the data fork even when name is null; otherwise the name must match
    // kResourceForkName unit by unit.
    if (length == 0)
        return 0;
    if (!name || length != std::strlen(kResourceForkName))
        return -1;
    for (size_t i = 0; i < length; ++i) {
        if (name[i] != UniChar(kResourceForkName[i]))
            return -1;
    }
    return 1;
}

// Shared by FSReadFork and FSRead. A null actual is redirected to a local so the count can always
// be stored, and it is zeroed first so every early error reports 0 bytes. ForkIO::Position turns
// the mode and offset into an absolute position, and the no-cache bit of the mode is passed on to
// the read.
OSErr ReadAtMode(FSIORefNum refNum, UInt16 positionMode, SInt64 offset, ByteCount count, void* buffer, ByteCount* actual)
{
    ByteCount ignored = 0;
    if (!actual)
        actual = &ignored;
    *actual = 0;
    OpenFork* fork = ForkTable::Shared().Get(refNum);
    if (!fork)
        return rfNumErr;
    SInt64 position = 0;
    OSErr err = ForkIO::Position(*fork, positionMode, offset, &position);
    return err == noErr ? ForkIO::Read(*fork, position, count, buffer, actual, positionMode & noCacheMask) : err;
}

// The write twin of ReadAtMode, with the same handling of actual and position.
OSErr WriteAtMode(FSIORefNum refNum, UInt16 positionMode, SInt64 offset, ByteCount count, const void* buffer, ByteCount* actual)
{
    ByteCount ignored = 0;
    if (!actual)
        actual = &ignored;
    *actual = 0;
    OpenFork* fork = ForkTable::Shared().Get(refNum);
    if (!fork)
        return rfNumErr;
    SInt64 position = 0;
    OSErr err = ForkIO::Position(*fork, positionMode, offset, &position);
    return err == noErr ? ForkIO::Write(*fork, position, count, buffer, actual, positionMode & noCacheMask) : err;
}

} // namespace

OSErr FSGetDataForkName(HFSUniStr255* dataForkName)
{
    SetName(dataForkName, "");
    return noErr;
}

OSErr FSGetResourceForkName(HFSUniStr255* resourceForkName)
{
    SetName(resourceForkName, kResourceForkName);
    return noErr;
}

OSErr FSIterateForks(const FSRef* ref, CatPositionRec* forkIterator, HFSUniStr255* forkName,
    SInt64* forkSize, UInt64* forkPhysicalSize)
{
    if (!forkIterator)
        return paramErr;
    // priv[0] holds the next fork to report: 0 data, 1 resource, 2 done; a fresh iterator starts
    // at the data fork.
    if (forkIterator->initialize == 0) {
        forkIterator->initialize = 1;
        forkIterator->priv[0] = 0;
    }
    Location location;
    OSErr err = FileRef::Resolve(ref, &location);
    if (err != noErr)
        return err;
    // Only regular files have forks; a folder or any other item ends the iteration at once.
    if (!S_ISREG(location.info.stx_mode))
        return errFSNoMoreItems;
    while (forkIterator->priv[0] < 2) {
        SInt16 kind = forkIterator->priv[0]++;
        SInt64 size = 0;
        if (kind == 0) {
            // A file judged all-resource reports an empty data fork.
            size = ItemMetadata::IsAllResourceFile(location) ? 0 : SInt64(location.info.stx_size);
        } else {
            ItemMetadata::Facts facts;
            if (ItemMetadata::Read(location, -1, &facts) != noErr || facts.resourceForkSize == 0)
                continue;  // no resource fork (a damaged companion shows when it is opened)
            size = SInt64(facts.resourceForkSize);
        }
        SetName(forkName, kind == 0 ? "" : kResourceForkName);
        if (forkSize)
            *forkSize = size;
        // The data fork's physical size counts allocated 512-byte blocks; the resource fork
        // reports its logical size.
        if (forkPhysicalSize)
            *forkPhysicalSize = kind == 0 ? UInt64(location.info.stx_blocks) * 512 : UInt64(size);
        return noErr;
    }
    return errFSNoMoreItems;
}

OSErr FSOpenFork(const FSRef* ref, UniCharCount forkNameLength, const UniChar* forkName,
    SInt8 permissions, FSIORefNum* forkRefNum)
{
    if (!forkRefNum)
        return paramErr;
    // The fork name is checked before the reference is resolved, so a bad name costs no lookup.
    int kind = ForkKind(forkNameLength, forkName);
    if (kind < 0)
        return errFSForkNotFound;
    Location location;
    OSErr err = FileRef::Resolve(ref, &location);
    return err == noErr ? ForkTable::Shared().Open(location, kind == 1, permissions, forkRefNum) : err;
}

OSErr FSCreateFork(const FSRef* ref, UniCharCount forkNameLength, const UniChar* forkName)
{
    int kind = ForkKind(forkNameLength, forkName);
    if (kind < 0)
        return errFSBadForkName;  // only the data and resource forks can be had here
    Location location;
    OSErr err = FileRef::Resolve(ref, &location);
    if (err != noErr)
        return err;
    // Every file has both forks (empty until written), so creating one only checks the file.
    return location.IsFolder() ? OSErr(notAFileErr) : OSErr(noErr);
}

OSErr FSReadFork(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset,
    ByteCount requestCount, void* buffer, ByteCount* actualCount)
{
    return ReadAtMode(forkRefNum, positionMode, positionOffset, requestCount, buffer, actualCount);
}

OSErr FSWriteFork(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset,
    ByteCount requestCount, const void* buffer, ByteCount* actualCount)
{
    return WriteAtMode(forkRefNum, positionMode, positionOffset, requestCount, buffer, actualCount);
}

OSErr FSGetForkPosition(FSIORefNum forkRefNum, SInt64* position)
{
    // The mark is returned as stored, without checking it against the size.
    OpenFork* fork = ForkTable::Shared().Get(forkRefNum);
    if (!fork)
        return rfNumErr;
    if (position)
        *position = fork->mark;
    return noErr;
}

OSErr FSSetForkPosition(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset)
{
    OpenFork* fork = ForkTable::Shared().Get(forkRefNum);
    if (!fork)
        return rfNumErr;
    SInt64 position = 0;
    OSErr err = ForkIO::Position(*fork, positionMode, positionOffset, &position);
    SInt64 size = 0;
    if (err == noErr)
        err = ForkIO::Size(*fork, &size);
    // Example: with a size of 100, position 100 is accepted and 101 gives posErr with the mark
    // unchanged.
    if (err == noErr && position > size)
        return posErr;
    if (err == noErr)
        fork->mark = position;
    return err;
}

OSErr FSGetForkSize(FSIORefNum forkRefNum, SInt64* forkSize)
{
    OpenFork* fork = ForkTable::Shared().Get(forkRefNum);
    if (!fork)
        return rfNumErr;
    SInt64 size = 0;
    OSErr err = ForkIO::Size(*fork, &size);
    if (forkSize)
        *forkSize = size;
    return err;
}

OSErr FSSetForkSize(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset)
{
    OpenFork* fork = ForkTable::Shared().Get(forkRefNum);
    if (!fork)
        return rfNumErr;
    SInt64 size = 0;
    // The position mode computes the new size: fsFromStart with offset 0 empties the fork.
    OSErr err = ForkIO::Position(*fork, positionMode, positionOffset, &size);
    return err == noErr ? ForkIO::SetSize(*fork, size) : err;
}

OSErr FSFlushFork(FSIORefNum forkRefNum)
{
    return ForkTable::Shared().Flush(forkRefNum);
}

OSErr FSCloseFork(FSIORefNum forkRefNum)
{
    return ForkTable::Shared().Close(forkRefNum);
}

OSErr FSpOpenDF(const FSSpec* spec, SInt8 permission, SInt16* refNum)
{
    if (!spec)
        return paramErr;
    // The spec's volume, parent id and name go straight to HOpenDF.
    return HOpenDF(spec->vRefNum, spec->parID, spec->name, permission, refNum);
}

OSErr HOpenDF(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, SInt8 permission, SInt16* refNum)
{
    if (!refNum)
        return paramErr;
    *refNum = 0;
    Location location;
    OSErr err = ItemLocator::Locate(vRefNum, dirID, fileName, &location);
    return err == noErr ? ForkTable::Shared().Open(location, false, permission, refNum) : err;
}

OSErr FSRead(SInt16 refNum, long* count, void* buffPtr)
{
    // A negative count is refused; afterwards count holds the bytes actually moved, on error too.
    if (!count || *count < 0)
        return paramErr;
    ByteCount actual = 0;
    // fsAtMark with offset 0 reads from the fork's current mark.
    OSErr err = ReadAtMode(refNum, fsAtMark, 0, ByteCount(*count), buffPtr, &actual);
    *count = long(actual);
    return err;
}

OSErr FSWrite(SInt16 refNum, long* count, const void* buffPtr)
{
    if (!count || *count < 0)
        return paramErr;
    ByteCount actual = 0;
    OSErr err = WriteAtMode(refNum, fsAtMark, 0, ByteCount(*count), buffPtr, &actual);
    *count = long(actual);
    return err;
}

OSErr SetFPos(SInt16 refNum, SInt16 posMode, long posOff)
{
    OpenFork* fork = ForkTable::Shared().Get(refNum);
    if (!fork)
        return rfNumErr;
    SInt64 position = 0;
    OSErr err = ForkIO::Position(*fork, UInt16(posMode), posOff, &position);
    if (err != noErr)
        return err;
    SInt64 size = 0;
    if ((err = ForkIO::Size(*fork, &size)) != noErr)
        return err;
    // Unlike FSSetForkPosition: with a size of 100, position 150 moves the mark to 100 and returns
    // eofErr.
    if (position > size) {
        fork->mark = size;  // past the end: the mark stops at the end
        return eofErr;
    }
    fork->mark = position;
    return noErr;
}

OSErr GetFPos(SInt16 refNum, long* filePos)
{
    SInt64 position = 0;
    OSErr err = FSGetForkPosition(refNum, &position);
    // Also stored on error, when it is 0.
    if (filePos)
        *filePos = long(position);
    return err;
}

OSErr GetEOF(SInt16 refNum, long* logEOF)
{
    SInt64 size = 0;
    OSErr err = FSGetForkSize(refNum, &size);
    if (logEOF)
        *logEOF = long(size);
    return err;
}

OSErr SetEOF(SInt16 refNum, long logEOF)
{
    // logEOF is an absolute size, hence fsFromStart.
    return FSSetForkSize(refNum, fsFromStart, logEOF);
}

OSErr FSClose(SInt16 refNum)
{
    // Same table and call as FSCloseFork, so a number from HOpenDF or FSOpenFork is closed either
    // way.
    return ForkTable::Shared().Close(refNum);
}
