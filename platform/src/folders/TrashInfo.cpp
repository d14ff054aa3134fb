/*
 * Writes freedesktop .trashinfo entries. Contents formats the percent-escaped original path and
 * the local deletion time. Write creates the file exclusively, replaces only an entry whose item
 * is gone, and removes its file again on any failure.
 */
#include "folders/TrashInfo.h"

#include "core/PosixErrors.h"
#include "platform/Errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folders {

namespace {

bool IsUnreserved(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || std::strchr("/-_.!~*'()", c) != nullptr;
}

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as failure, so the loop cannot spin.
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

} // namespace

std::string TrashInfo::EscapePath(const std::string& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        // e.g. a space becomes "%20"; non-ASCII bytes are escaped one by one.
        if (IsUnreserved(c) && c != 0) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string TrashInfo::Contents(const std::string& originalPath, std::time_t when)
{
    std::tm local {};
    localtime_r(&when, &local);
    char date[32];
    // The date carries no time zone; it is the local time of `when`.
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + EscapePath(originalPath) + "\nDeletionDate=" + date + "\n";
}

OSErr TrashInfo::Write(const std::string& infoPath, const std::string& trashedPath,
    const std::string& originalPath, std::time_t when)
{
    // O_EXCL with O_NOFOLLOW refuses any existing file or link in the entry's place, so nothing is
    // written through a link.
    int fd = open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == EEXIST) {
        struct stat info {};
        if (lstat(trashedPath.c_str(), &info) == 0)
            return dupFNErr;  // the entry belongs to an item still in the Trash
        // There is only one retry. If another entry appears in between, the second open fails with
        // EEXIST and that error is returned.
        unlink(infoPath.c_str());
        fd = open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    }
    if (fd < 0)
        return platform::ErrFromErrno(errno, platform::ErrnoContext::kCreate);
    bool written = WriteAll(fd, Contents(originalPath, when));
    // errno is kept before close can change it; EIO is used when write left no errno.
    int error = written ? 0 : (errno ? errno : EIO);
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(infoPath.c_str());
        return platform::ErrFromErrno(error, platform::ErrnoContext::kCreate);
    }
    return noErr;
}

} // namespace folders
