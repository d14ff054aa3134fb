/*
 * Keeps logs of records in a per-user state folder, shared between processes through flock. A
 * reader holds a Cursor of inode and offset, so ReadNew and Append deliver only the whole lines
 * added since its last look. A new inode, left behind by Rewrite's rename, sends the reader back
 * to offset 0. Append takes the exclusive lock, reads what others added, lets the caller adjust
 * its own records, and then writes them at the end. Rewrite writes a sibling ".new" file and
 * renames it over the old one while holding the old file's lock.
 */
#include "files/StateFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// XDG_STATE_HOME is used only when it is an absolute path, else HOME plus "/.local/state". The
// result is empty when neither is absolute.
std::string StateHome()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/')
        return state;
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return std::string(home) + "/.local/state";
    return {};
}

// Makes each prefix that ends before a slash, and then the whole path, with mode 0700. Existing
// folders are accepted. For example, "/h/s" makes "/h" and then "/h/s". Starting at 1 skips "/"
// itself.
bool MakeFolders(const std::string& path)
{
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at == path.size() || path[at] == '/') {
            std::string part = path.substr(0, at);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
        }
    }
    return true;
}

// Only lines ending in '\n' are delivered, and *used stops just past the last of them, so a
// trailing partial line waits for a later read. A line without a tab is a one-field record, and an
// empty line gives one empty field.
void ParseLines(const std::string& text, size_t* used, const std::function<void(const StateFile::Record&)>& each)
{
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            break;
        StateFile::Record record;
        size_t field = start;
        while (true) {
            size_t tab = text.find('\t', field);
            // A tab beyond this line's end belongs to a later line.
            if (tab == std::string::npos || tab > end)
                tab = end;
            record.push_back(StateFile::Unescape(text.substr(field, tab - field)));
            if (tab == end)
                break;
            field = tab + 1;
        }
        each(record);
        start = end + 1;
    }
    *used = start;
}

// Reads from offset to the end of the file in 64 KiB chunks, retrying on EINTR. A read error stops
// the loop and keeps what was read so far.
std::string ReadAll(int fd, long offset)
{
    std::string text;
    char buffer[65536];
    while (true) {
        ssize_t got = pread(fd, buffer, sizeof buffer, offset + long(text.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text.append(buffer, size_t(got));
    }
    return text;
}

// Loops over short writes until all text is written. Returns false on an error or a write of zero
// bytes.
bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t put = write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += size_t(put);
    }
    return true;
}

std::string Format(const std::vector<StateFile::Record>& records)
{
    std::string text;
    for (const auto& record : records) {
        for (size_t i = 0; i < record.size(); ++i) {
            if (i)
                text += '\t';
            text += StateFile::Escape(record[i]);
        }
        text += '\n';
    }
    return text;
}

} // namespace

StateFile::StateFile(std::string name)
    : fName(std::move(name))
{
}

std::string StateFile::Folder()
{
    std::string base = StateHome();
    if (base.empty())
        return {};
    std::string folder = base + "/mirrorlane";
    return MakeFolders(folder) ? folder : std::string();
}

std::string StateFile::Path() const
{
    std::string folder = Folder();
    return folder.empty() ? folder : folder + "/" + fName;
}

namespace {

// Opens the file and takes its lock, making sure the locked file is still the one at `path`
// (a rewrite may have replaced it meanwhile).
int OpenLocked(const std::string& path, int flags)
{
    // After 8 replacements in a row the call gives up with -1.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = open(path.c_str(), flags | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat opened {};
        struct stat current {};
        // Matching inodes show that no rename replaced path while this call waited for the lock.
        // Otherwise the stale descriptor is closed and the new file is opened.
        if (fstat(fd, &opened) == 0 && stat(path.c_str(), &current) == 0 && opened.st_ino == current.st_ino)
            return fd;
        close(fd);
    }
    return -1;
}

void ReadLocked(int fd, StateFile::Cursor& cursor, const std::function<void(const StateFile::Record&)>& each,
    bool repairTail)
{
    struct stat info {};
    fstat(fd, &info);
    // A different inode means the file was replaced, so its whole content is read from the start.
    if (cursor.inode != info.st_ino) {
        cursor.inode = info.st_ino;
        cursor.offset = 0;
    }
    std::string text = ReadAll(fd, cursor.offset);
    size_t used = 0;
    ParseLines(text, &used, each);
    cursor.offset += long(used);
    // The partial line is skipped and never delivered. With O_APPEND the newline lands at the end
    // of the file, and the cursor moves past both.
    if (repairTail && used != text.size()) {
        // A line cut short by a crash: end it so the next record starts on a line of its own.
        if (WriteAll(fd, "\n"))
            cursor.offset += long(text.size() - used) + 1;
    }
}

} // namespace

void StateFile::ReadNew(Cursor& cursor, const std::function<void(const Record&)>& each) const
{
    std::string path = Path();
    // The file is opened read-only and is never created, so a missing file or folder reads as
    // nothing.
    int fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ReadLocked(fd, cursor, each, false);
    close(fd);
}

bool StateFile::Append(std::vector<Record>& records, Cursor& cursor,
    const std::function<void(const Record&)>& each,
    const std::function<void(std::vector<Record>&)>& beforeAppend)
{
    std::string path = Path();
    int fd = path.empty() ? -1 : OpenLocked(path, O_RDWR | O_CREAT | O_APPEND);
    if (fd < 0)
        return false;
    ReadLocked(fd, cursor, each, true);
    if (beforeAppend)
        beforeAppend(records);
    // Formatting happens after beforeAppend, so the caller's changes are what gets written.
    std::string out = Format(records);
    bool ok = WriteAll(fd, out);
    if (ok)
        cursor.offset += long(out.size());
    flock(fd, LOCK_UN);
    close(fd);
    return ok;
}

bool StateFile::Rewrite(const std::vector<Record>& records, Cursor& cursor)
{
    std::string path = Path();
    // The lock is taken on the current file, so appenders wait behind the rewrite and then see the
    // new inode.
    int lock = path.empty() ? -1 : OpenLocked(path, O_RDWR | O_CREAT);
    if (lock < 0)
        return false;
    std::string temporary = path + ".new";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::string text = Format(records);
    bool ok = fd >= 0 && WriteAll(fd, text) && fsync(fd) == 0;
    struct stat info {};
    if (ok)
        ok = fstat(fd, &info) == 0;
    if (fd >= 0)
        close(fd);
    if (ok && rename(temporary.c_str(), path.c_str()) == 0) {
        // The cursor takes the new file's inode, read by fstat before the rename, so the rewritten
        // records count as read.
        cursor.inode = info.st_ino;
        cursor.offset = long(text.size());
    } else {
        unlink(temporary.c_str());
        ok = false;
    }
    close(lock);  // closing the replaced file releases its lock; waiting writers then reopen
    return ok;
}

// Backslash, tab and newline become two-character escapes. For example, a, tab, b becomes a,
// backslash, t, b.
std::string StateFile::Escape(const std::string& field)
{
    std::string out;
    for (char c : field) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string StateFile::Unescape(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // A lone trailing backslash is kept as it is. Any other escaped character stands for
        // itself, so a doubled backslash gives one backslash.
        if (field[i] == '\\' && i + 1 < field.size()) {
            char next = field[++i];
            out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            out += field[i];
        }
    }
    return out;
}

} // namespace files
