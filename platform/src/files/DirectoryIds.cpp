/*
 * Maps each folder to a 32-bit id per volume and back to an open descriptor. The root is 2 and a
 * folder whose inode lies in 3..0x7FFFFFFF uses its inode. Other folders get table ids counting
 * down from kFirstTableId, chosen under the state file's lock. Records of id, inode and relative
 * path are loaded lazily from the "directory-ids" state file and appended in batches, so ids stay
 * the same across processes. Open checks inode and device on the recorded path and falls back to
 * breadth-first searches. A small least-recently-used cache keeps descriptors, whose paths are
 * re-read when the generation changes.
 */
#include "files/DirectoryIds.h"

#include "platform/Errors.h"

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace files {

namespace {

// Unwritten records are flushed once 256 are pending, and again at exit.
constexpr size_t kPendingLimit = 256;

// Opens a path below the volume's root without following symbolic links and without leaving
// the file system, where the kernel offers that; the caller checks the inode in any case.
int OpenBelow(const Volume& volume, const std::string& relative, int flags)
{
    // An empty relative path is the root, opened through the mount point.
    if (relative.empty())
        return open(volume.mountPoint.c_str(), flags | O_CLOEXEC);
    int root = open(volume.mountPoint.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return -1;
    open_how how {};
    how.flags = UInt64(flags | O_CLOEXEC);
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_XDEV | RESOLVE_BENEATH;
    long fd = syscall(SYS_openat2, root, relative.c_str(), &how, sizeof how);
    // Kernels without openat2 fall back to plain openat, which does not hold the path below the
    // root.
    if (fd < 0 && errno == ENOSYS)
        fd = openat(root, relative.c_str(), flags | O_CLOEXEC);
    // errno is saved across close, so the caller sees the open's error.
    int error = errno;
    close(root);
    errno = error;
    return int(fd);
}

std::string Join(const std::string& folder, const char* name)
{
    return folder.empty() ? std::string(name) : folder + "/" + name;
}

} // namespace

DirectoryIds& DirectoryIds::Shared()
{
    static DirectoryIds ids;
    // The exit handler is registered once, after `ids` is built, so it runs before `ids` is
    // destroyed and writes the pending records.
    static const bool registered = (std::atexit([] { Shared().Flush(); }), true);
    (void)registered;
    return ids;
}

DirectoryIds::DirectoryIds()
    : fState("directory-ids")
{
}

// The volume key, a 0x1f separator and the decimal id; id 17 gives key + "\x1f17". ForgetVolume
// matches on this prefix.
std::string DirectoryIds::Key(const Volume& volume, SInt32 id)
{
    return volume.key + '\x1f' + std::to_string(id);
}

void DirectoryIds::Load()
{
    // Loaded once per process. Later records from other processes arrive when Append reads past
    // fCursor.
    if (fLoaded)
        return;
    fLoaded = true;
    fState.ReadNew(fCursor, [this](const StateFile::Record& record) { Apply(record); });
}

void DirectoryIds::Apply(const StateFile::Record& record)
{
    // Fields are volume key, id, inode and relative path, and shorter records are ignored. A later
    // record for the same key replaces an earlier one.
    if (record.size() < 4)
        return;
    Known known;
    known.id = SInt32(std::strtol(record[1].c_str(), nullptr, 10));
    known.inode = ino_t(std::strtoull(record[2].c_str(), nullptr, 10));
    known.relative = record[3];
    fKnown[record[0] + '\x1f' + record[1]] = known;
    // Table ids are also indexed by volume key, 0x1e and inode, so one inode keeps its id.
    if (known.id <= kFirstTableId)
        fTableIds[record[0] + '\x1e' + record[2]] = known.id;
    // Every record read counts, including outdated ones; Flush uses this count to decide when to
    // compact.
    ++fRecords;
}

SInt32 DirectoryIds::IdFor(const Volume& volume, const std::string& relative, ino_t inode)
{
    if (inode == volume.rootInode)
        return 2;
    // Inode 5000 gives id 5000. An inode above 0x7FFFFFFF, or one below 3 that is not the root,
    // gets a table id.
    SInt32 id = inode >= 3 && inode <= 0x7FFFFFFF ? SInt32(inode) : TableId(volume, inode);
    Remember(volume, id, inode, relative);
    return id;
}

void DirectoryIds::Remember(const Volume& volume, SInt32 id, ino_t inode, const std::string& relative)
{
    Load();
    Known& known = fKnown[Key(volume, id)];
    // An unchanged record is not queued, so revisiting a folder does not grow the file.
    if (known.id == id && known.inode == inode && known.relative == relative)
        return;
    known = {id, inode, relative};
    fPending.push_back({volume.key, std::to_string(id), std::to_string(inode), relative});
    ++fRecords;
    if (fPending.size() >= kPendingLimit)
        Flush();
}

SInt32 DirectoryIds::TableId(const Volume& volume, ino_t inode)
{
    Load();
    std::string inodeKey = volume.key + '\x1e' + std::to_string(inode);
    auto found = fTableIds.find(inodeKey);
    if (found != fTableIds.end())
        return found->second;
    // Append first applies records other processes added, so the lookup is repeated under the lock
    // before a new id is chosen.
    auto apply = [this](const StateFile::Record& record) { Apply(record); };
    SInt32 id = 0;
    std::vector<StateFile::Record> records;
    // The lowest id given so far is chosen under the file's lock, so two processes never hand
    // out one id for two folders.
    fState.Append(records, fCursor, apply, [&](std::vector<StateFile::Record>& out) {
        auto again = fTableIds.find(inodeKey);
        if (again != fTableIds.end()) {
            id = again->second;
            return;
        }
        // The new id is one below the lowest table id on any volume. For example, existing ids
        // kFirstTableId and kFirstTableId-1 give kFirstTableId-2.
        id = kFirstTableId;
        for (const auto& [key, existing] : fTableIds)
            id = std::min(id, SInt32(existing - 1));
        out.push_back({volume.key, std::to_string(id), std::to_string(inode), ""});
    });
    if (id == 0)  // the state file cannot be written: the id lasts for this process only
        id = kFirstTableId - SInt32(fTableIds.size());
    fTableIds[inodeKey] = id;
    return id;
}

int DirectoryIds::OpenChecked(const Volume& volume, const std::string& relative, ino_t inode)
{
    int fd = OpenBelow(volume, relative, O_PATH | O_DIRECTORY);
    if (fd < 0)
        return -1;
    struct stat info {};
    // A path that now names a different folder, or crosses to another device, is rejected.
    if (fstat(fd, &info) != 0 || info.st_ino != inode || info.st_dev != volume.device) {
        close(fd);
        return -1;
    }
    return fd;
}

int DirectoryIds::SearchAround(const Volume& volume, ino_t inode, const std::string* recorded, std::string* relative)
{
    // The budget counts folders opened: kSearchLimit near a recorded path, kBlindSearchLimit
    // without one.
    size_t budget = recorded ? kSearchLimit : kBlindSearchLimit;
    if (recorded) {
        std::string folder = *recorded;
        while (!folder.empty()) {
            size_t slash = folder.rfind('/');
            folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
            if (folder.empty())
                break;
            // Each ancestor of the recorded path, nearest first, is searched with a quarter of
            // what remains, and unused budget is returned. For "a/b/c" the order is "a/b", "a",
            // then the whole volume with the rest.
            size_t share = budget / 4;
            budget -= share;
            int fd = Search(volume, inode, folder, &share, relative);
            budget += share;
            if (fd >= 0)
                return fd;
        }
    }
    return Search(volume, inode, "", &budget, relative);
}

int DirectoryIds::Search(const Volume& volume, ino_t inode, const std::string& start, size_t* budget, std::string* relative)
{
    // Breadth-first from `start`, so folders near it are found before deep ones.
    std::deque<std::string> queue {start};
    while (!queue.empty() && *budget > 0) {
        std::string folder = std::move(queue.front());
        queue.pop_front();
        --*budget;
        int fd = OpenBelow(volume, folder, O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            continue;
        DIR* dir = fdopendir(fd);
        if (!dir) {
            close(fd);
            continue;
        }
        int found = -1;
        while (dirent* entry = readdir(dir)) {
            const char* name = entry->d_name;
            if (name[0] == '.' && (!name[1] || (name[1] == '.' && !name[2])))
                continue;
            // DT_UNKNOWN entries are kept because some file systems do not report types.
            if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN)
                continue;
            std::string child = Join(folder, name);
            // A matching d_ino is confirmed by OpenChecked. A failed match is still queued as an
            // ordinary folder.
            if (entry->d_ino == inode) {
                found = OpenChecked(volume, child, inode);
                if (found >= 0) {
                    *relative = child;
                    break;
                }
            }
            queue.push_back(std::move(child));
        }
        closedir(dir);
        if (found >= 0)
            return found;
    }
    return -1;
}

void DirectoryIds::Keep(const std::string& key, int fd, ino_t inode, const std::string& relative)
{
    // The newest key goes to the front of fAges, and each OpenFolder keeps an iterator to its node
    // so a hit can move it in constant time. Evicted descriptors are closed.
    fAges.push_front(key);
    OpenFolder folder;
    folder.fd = fd;
    folder.inode = inode;
    folder.relative = relative;
    folder.generation = fGeneration;
    folder.age = fAges.begin();
    fOpen[key] = folder;
    while (fOpen.size() > kOpenFolders) {
        auto oldest = fOpen.find(fAges.back());
        if (oldest != fOpen.end()) {
            close(oldest->second.fd);
            fOpen.erase(oldest);
        }
        fAges.pop_back();
    }
}

// The returned descriptor stays owned by the cache, and the caller must not close it. Any id other
// than 2 that is neither above 2 nor at or below kFirstTableId gives dirNFErr.
OSErr DirectoryIds::Open(const Volume& volume, SInt32 id, int* fd)
{
    std::string key = Key(volume, id);
    auto cached = fOpen.find(key);
    if (cached != fOpen.end()) {
        fAges.splice(fAges.begin(), fAges, cached->second.age);
        *fd = cached->second.fd;
        return noErr;
    }
    int opened = -1;
    ino_t inode = 0;
    std::string relative;
    if (id == 2) {
        inode = volume.rootInode;
        opened = OpenChecked(volume, "", inode);
    } else if (id > 2 || id <= kFirstTableId) {
        Load();
        auto known = fKnown.find(key);
        // An id above 2 is its own inode, so it can be searched for even without a record.
        inode = id > 2 ? ino_t(id) : known != fKnown.end() ? known->second.inode : 0;
        if (inode == 0)
            return dirNFErr;
        if (known != fKnown.end()) {
            relative = known->second.relative;
            opened = OpenChecked(volume, relative, inode);
        }
        if (opened < 0) {
            std::string recorded = relative;
            opened = SearchAround(volume, inode, known != fKnown.end() ? &recorded : nullptr, &relative);
            // A folder found in a new place is recorded under the same id.
            if (opened >= 0)
                Remember(volume, id, inode, relative);
        }
    }
    if (opened < 0)
        return dirNFErr;
    Keep(key, opened, inode, relative);
    *fd = opened;
    return noErr;
}

bool DirectoryIds::CurrentPath(const Volume& volume, OpenFolder& folder)
{
    // Within one generation the cached path is trusted without a system call.
    if (folder.generation == fGeneration)
        return true;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", folder.fd);
    char target[PATH_MAX + 1];
    ssize_t length = readlink(link, target, PATH_MAX);
    if (length <= 0)
        return false;
    std::string path(target, size_t(length));
    const std::string& mount = volume.mountPoint;
    // The mount point and its following slash are cut off. For example, mount "/mnt/v" with link
    // "/mnt/v/a/b" gives "a/b"; a path outside the mount fails.
    if (mount == "/")
        path.erase(0, 1);
    else if (path.compare(0, mount.size(), mount) == 0)
        path.erase(0, std::min(path.size(), mount.size() + 1));
    else
        return false;
    struct stat info {};
    if (fstat(folder.fd, &info) != 0 || info.st_nlink == 0)
        return false;  // the folder was deleted
    folder.relative = path;
    folder.generation = fGeneration;
    return true;
}

OSErr DirectoryIds::PathOf(const Volume& volume, SInt32 id, std::string* relative)
{
    int fd = -1;
    OSErr err = Open(volume, id, &fd);
    if (err != noErr)
        return err;
    OpenFolder& folder = fOpen[Key(volume, id)];
    if (!CurrentPath(volume, folder)) {
        // The stale descriptor is dropped, so the next Open searches afresh.
        Forget(volume, id);
        return dirNFErr;
    }
    *relative = folder.relative;
    return noErr;
}

void DirectoryIds::Forget(const Volume& volume, SInt32 id)
{
    // Only the open descriptor is dropped; the recorded id, inode and path remain.
    auto found = fOpen.find(Key(volume, id));
    if (found == fOpen.end())
        return;
    close(found->second.fd);
    fAges.erase(found->second.age);
    fOpen.erase(found);
}

void DirectoryIds::ForgetVolume(const Volume& volume)
{
    // The separator in the prefix keeps volume key "v1" from matching entries of "v10".
    std::string prefix = volume.key + '\x1f';
    for (auto it = fOpen.begin(); it != fOpen.end();) {
        if (it->first.compare(0, prefix.size(), prefix) == 0) {
            close(it->second.fd);
            fAges.erase(it->second.age);
            it = fOpen.erase(it);
        } else {
            ++it;
        }
    }
}

void DirectoryIds::Flush()
{
    if (fPending.empty())
        return;
    auto apply = [this](const StateFile::Record& record) { Apply(record); };
    // Append also applies records other processes wrote meanwhile, keeping fKnown and fCursor
    // current.
    fState.Append(fPending, fCursor, apply);
    fPending.clear();
    // Compacts when the file holds many outdated lines. For example, 1000 known folders trigger a
    // rewrite past 6096 records.
    if (fRecords > 2 * fKnown.size() + 4096) {
        // Most lines are outdated: write each folder's latest record once.
        std::vector<StateFile::Record> all;
        for (const auto& [key, known] : fKnown) {
            // The volume key is everything before the last 0x1f of the map key.
            std::string volumeKey = key.substr(0, key.rfind('\x1f'));
            all.push_back({volumeKey, std::to_string(known.id), std::to_string(known.inode), known.relative});
        }
        if (fState.Rewrite(all, fCursor))
            fRecords = all.size();
    }
}

} // namespace files
