/*
 * Reads, writes, sizes and positions one open fork by its kind. A resource fork is the in-memory
 * byte vector of the open fork. An all-resource data fork reads as empty and is moved to companion
 * form by the fork table before its first write or nonzero resize. Any other data fork goes
 * straight to its descriptor with pread, pwrite, fallocate and ftruncate. Every read and write
 * leaves the mark just past the last byte transferred, and SetSize clamps it to the new end.
 */
#include "files/ForkIO.h"

#include "core/PosixErrors.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

constexpr SInt64 kMaxResourceFork = SInt64(16) << 20;  // the resource-file format's limit

// Reads and writes that bypass the cache leave no pages of theirs behind. A write only starts
// the writing of its range; the range before it, started by the previous write, is waited for
// and dropped, so that writing goes on while the next chunk is read instead of stopping the copy
// at every chunk. (The last range of a file stays cached until the system writes it.)
void DropPages(int fd, SInt64 position, SInt64 length, bool written)
{
    // A zero-length transfer, such as an empty read at end of file, has no pages to drop.
    if (length <= 0)
        return;
    // Pages that were only read are clean, so they can be dropped at once without waiting.
    if (!written) {
        posix_fadvise(fd, position, length, POSIX_FADV_DONTNEED);
        return;
    }
    sync_file_range(fd, position, length, SYNC_FILE_RANGE_WRITE);
    // The previous chunk is taken to be the same length as this one. For example, at position 2
    // MiB with length 1 MiB it waits for [1 MiB, 2 MiB). At position 0 nothing comes before, so
    // the wait is skipped.
    SInt64 before = std::max<SInt64>(0, position - length);
    if (before < position) {
        sync_file_range(fd, before, position - before,
            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        posix_fadvise(fd, before, position - before, POSIX_FADV_DONTNEED);
    }
}

} // namespace

// An all-resource data fork reports 0 whatever the file's on-disk size, matching what Read returns
// for it.
OSErr ForkIO::Size(OpenFork& fork, SInt64* size)
{
    if (fork.resource) {
        *size = SInt64(fork.bytes.size());
        return noErr;
    }
    if (fork.allResource) {
        *size = 0;
        return noErr;
    }
    struct stat info {};
    if (fstat(fork.fd, &info) != 0)
        return platform::ErrFromErrno(errno);
    *size = info.st_size;
    return noErr;
}

OSErr ForkIO::Position(OpenFork& fork, UInt16 positionMode, SInt64 offset, SInt64* position)
{
    SInt64 base = 0;
    // Only the low two bits choose the mode, so other flag bits in positionMode are ignored here.
    switch (positionMode & 3) {
    case fsAtMark:
        *position = fork.mark;
        return noErr;
    case fsFromStart:
        base = 0;
        break;
    case fsFromLEOF: {
        OSErr err = Size(fork, &base);
        if (err != noErr)
            return err;
        break;
    }
    case fsFromMark:
        base = fork.mark;
        break;
    }
    // This checks base + offset < 0 without forming a negative sum. For example, at logical end
    // 100, offset -150 gives posErr, while offset -100 gives position 0.
    if (offset < 0 && base < -offset)
        return posErr;
    *position = base + offset;
    return noErr;
}

OSErr ForkIO::Read(OpenFork& fork, SInt64 position, ByteCount count, void* buffer, ByteCount* actual, bool noCache)
{
    *actual = 0;
    if (count && !buffer)
        return paramErr;
    // Memory-backed forks copy only up to their end. A position at or past the end gives n = 0, so
    // nothing is copied and eofErr follows when count is nonzero.
    if (fork.resource || fork.allResource) {
        SInt64 size = fork.resource ? SInt64(fork.bytes.size()) : 0;
        ByteCount available = position < size ? ByteCount(size - position) : 0;
        ByteCount n = std::min(count, available);
        if (n)
            std::memcpy(buffer, fork.bytes.data() + position, n);
        *actual = n;
    } else {
        // pread may return fewer bytes than asked, so the loop continues from where the last call
        // stopped until count is filled or end of file is reached.
        while (*actual < count) {
            ssize_t got = pread(fork.fd, static_cast<char*>(buffer) + *actual, count - *actual,
                off_t(position + SInt64(*actual)));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                // On a failed read the mark still records how far reading got before the error.
                fork.mark = position + SInt64(*actual);
                return platform::ErrFromErrno(errno);
            }
            // Zero means end of file, and the shortfall is reported below as eofErr together with
            // the bytes already read.
            if (got == 0)
                break;
            *actual += ByteCount(got);
        }
        if (noCache)
            DropPages(fork.fd, position, SInt64(*actual), false);
    }
    fork.mark = position + SInt64(*actual);
    return *actual < count ? OSErr(eofErr) : OSErr(noErr);
}

OSErr ForkIO::Write(OpenFork& fork, SInt64 position, ByteCount count, const void* buffer, ByteCount* actual, bool noCache)
{
    *actual = 0;
    // The permission check comes first, so a read-only fork fails with wrPermErr even for a null
    // buffer.
    if (!fork.canWrite)
        return wrPermErr;
    if (count && !buffer)
        return paramErr;
    if (fork.resource) {
        // The limit counts the end of the write. For example, writing 1 byte at exactly 16 MiB is
        // refused, leaving the vector untouched.
        if (position + SInt64(count) > kMaxResourceFork)
            return dskFulErr;
        // Writing past the end grows the vector and zero-fills any gap. For example, size 10,
        // position 20 and count 5 resize it to 25, leaving bytes 10 to 19 as zeros.
        if (fork.bytes.size() < size_t(position) + count)
            fork.bytes.resize(size_t(position) + count);
        if (count)
            std::memcpy(fork.bytes.data() + position, buffer, count);
        fork.dirty = true;
        *actual = count;
        fork.mark = position + SInt64(count);
        return noErr;
    }
    // Returning before PrepareDataWrite means an empty write does not move an all-resource file to
    // companion form.
    if (count == 0)
        return noErr;
    OSErr err = ForkTable::Shared().PrepareDataWrite(fork);
    if (err != noErr)
        return err;
    while (*actual < count) {
        ssize_t put = pwrite(fork.fd, static_cast<const char*>(buffer) + *actual, count - *actual,
            off_t(position + SInt64(*actual)));
        if (put < 0 && errno == EINTR)
            continue;
        // A pwrite that writes nothing is treated as ioErr, so the loop cannot spin forever.
        if (put <= 0) {
            err = put < 0 ? platform::ErrFromErrno(errno) : OSErr(ioErr);
            break;
        }
        *actual += ByteCount(put);
    }
    // Pages are dropped only after a complete write. A failed write leaves them in the cache.
    if (noCache && err == noErr)
        DropPages(fork.fd, position, SInt64(*actual), true);
    fork.mark = position + SInt64(*actual);
    return err;
}

OSErr ForkIO::SetSize(OpenFork& fork, SInt64 size)
{
    if (!fork.canWrite)
        return wrPermErr;
    if (size < 0)
        return posErr;
    if (fork.resource) {
        if (size > kMaxResourceFork)
            return dskFulErr;
        fork.bytes.resize(size_t(size));
        fork.dirty = true;
    } else {
        // Truncating the empty-looking data fork to 0 needs no conversion, so the file stays
        // all-resource.
        if (fork.allResource && size == 0)
            return noErr;  // the data fork is empty already
        OSErr err = ForkTable::Shared().PrepareDataWrite(fork);
        if (err != noErr)
            return err;
        SInt64 current = 0;
        if ((err = Size(fork, &current)) != noErr)
            return err;
        // Growing takes the space now, so that a full disk shows here and not in later writes.
        if (size > current && fallocate(fork.fd, 0, current, size - current) != 0
            && (errno == ENOSPC || errno == EDQUOT))
            return dskFulErr;  // the fork keeps its size
        if (ftruncate(fork.fd, size) != 0)
            return platform::ErrFromErrno(errno);
    }
    // A mark past the new end is pulled back. For example, a mark of 500 becomes 200 after
    // SetSize(200), while a mark of 100 is kept.
    fork.mark = std::min(fork.mark, size);
    return noErr;
}

} // namespace files
