/*
 * Replaces a file's contents by filling and flushing a new file in the same folder and then
 * renaming it over the old one. Readers therefore see either the old or the new contents whole.
 * Before that, the new file takes the old one's owner, mode and extended attributes. ReadAll reads
 * a whole regular file, up to a size limit, without following links.
 */
#include "platform/AtomicFile.h"

#include "core/PosixErrors.h"
#include "platform/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".".
std::string FolderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string RandomSuffix()
{
    static std::random_device device;
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // sizeof counts the closing NUL, so subtracting 2 makes the highest index the last letter.
    std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += kLetters[pick(device)];
    return s;
}

bool WriteAllTo(int fd, const UInt8* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// Carries the extended attributes of the file being replaced (a Finder comment, for one) over
// to its new contents. Attributes the process may not set are left behind.
void CopyExtendedAttributes(int from, int to)
{
    ssize_t size = flistxattr(from, nullptr, 0);
    if (size <= 0)
        return;
    std::string names(size_t(size), '\0');
    size = flistxattr(from, names.data(), names.size());
    if (size <= 0)
        return;
    // The name list is NUL-separated. `at` moves past each name before its value is fetched, so a
    // skipped name cannot stall the loop.
    for (size_t at = 0; at < size_t(size);) {
        const char* name = names.c_str() + at;
        at += std::char_traits<char>::length(name) + 1;
        ssize_t length = fgetxattr(from, name, nullptr, 0);
        if (length < 0)
            continue;
        std::string value(size_t(length), '\0');
        length = fgetxattr(from, name, value.data(), value.size());
        if (length >= 0)
            fsetxattr(to, name, value.data(), size_t(length), 0);
    }
}

void TakeOwnerAndModeOf(int from, int to)
{
    struct stat st;
    if (fstat(from, &st) != 0)
        return;
    if (fchown(to, st.st_uid, st.st_gid) != 0) {
        // Not permitted for another owner: keep ours, and the group where we may.
        (void)!fchown(to, -1, st.st_gid);
    }
    // Keeps the permission bits together with setuid, setgid and sticky, and drops the file type
    // bits.
    fchmod(to, st.st_mode & 07777);
    CopyExtendedAttributes(from, to);
}

} // namespace

OSErr AtomicFile::Replace(const std::string& path, const UInt8* data, size_t size, mode_t newMode)
{
    std::string folder = FolderOf(path);
    std::string temp;
    int fd = -1;
    // O_EXCL makes a name collision fail with EEXIST, which is retried with a new suffix up to 100
    // times. Any other error ends the attempt.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/.ml-save-" + RandomSuffix();
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, newMode);
        if (fd < 0 && errno != EEXIST)
            return ErrFromErrno(errno, ErrnoContext::kForkFile);
    }
    if (fd < 0)
        return ioErr;

    int old = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (old >= 0) {
        struct stat st;
        // Only a regular file passes on its owner and mode; otherwise the new file keeps `newMode`
        // as open applied it.
        if (fstat(old, &st) == 0 && S_ISREG(st.st_mode))
            TakeOwnerAndModeOf(old, fd);
        close(old);
    }

    OSErr err = noErr;
    if (!WriteAllTo(fd, data, size) || fsync(fd) != 0)
        err = ErrFromErrno(errno, ErrnoContext::kForkFile);
    if (close(fd) != 0 && err == noErr)
        err = ErrFromErrno(errno, ErrnoContext::kForkFile);
    if (err == noErr && rename(temp.c_str(), path.c_str()) != 0)
        err = ErrFromErrno(errno, ErrnoContext::kForkFile);
    // On any failure the temporary file is removed and the target is left untouched.
    if (err != noErr) {
        unlink(temp.c_str());
        return err;
    }
    // Flushing the folder makes the rename itself durable. A failure here is not reported, because
    // the new contents are already in place.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return noErr;
}

OSErr AtomicFile::ReadAll(const std::string& path, std::vector<UInt8>& out, size_t limit)
{
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? OSErr(notAFileErr) : ErrFromErrno(errno, ErrnoContext::kForkFile);
    struct stat st;
    OSErr err = noErr;
    if (fstat(fd, &st) != 0)
        err = ErrFromErrno(errno, ErrnoContext::kForkFile);
    else if (!S_ISREG(st.st_mode))
        err = notAFileErr;
    else if (UInt64(st.st_size) > limit)
        err = memFullErr;
    std::vector<UInt8> bytes;
    if (err == noErr) {
        bytes.resize(size_t(st.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                err = ErrFromErrno(errno, ErrnoContext::kForkFile);
                break;
            }
            if (n == 0)
                break;  // the file shrank while we read it
            done += size_t(n);
        }
        // A file that shrank yields only the bytes actually read. `out` is changed only on
        // success.
        bytes.resize(done);
    }
    close(fd);
    if (err == noErr)
        out = std::move(bytes);
    return err;
}

} // namespace platform
