/*
 * Keeps statx results and listing validity for recently used folders, keyed by volume and folder
 * ID, and drops them when ChangeWatch reports a change. Each folder record holds an iterator into
 * the age list, which keeps the most recently used folder first. Beyond kFolders folders, the
 * oldest one is evicted. fByWatch maps each watch descriptor to the folder keys it serves, so that
 * one event can reach every folder using that watch. Stat, BeginListing and ListingUnchanged each
 * drain pending events first, so what they read already reflects changes reported before the call.
 */
#include "files/CatalogCache.h"

#include "files/ChangeWatch.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>

namespace files {

namespace {

// These events change which names the folder holds, so they end a listing's validity. Other events
// only drop the named entry.
constexpr std::uint32_t kEntriesChanged = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

bool Keepable(int error, const struct statx& info)
{
    if (error == ENOENT)
        return true;
    // Any other error, such as EACCES, is not kept and is asked of the kernel again. The same goes
    // for folders and for files with a link count of 2 or more.
    return error == 0 && !S_ISDIR(info.stx_mode) && info.stx_nlink == 1;
}

} // namespace

CatalogCache& CatalogCache::Shared()
{
    static CatalogCache cache;
    return cache;
}

std::uint64_t CatalogCache::Key(const Volume& volume, SInt32 dirID)
{
    // The volume's refNum goes into bits 32 to 47 and dirID into the low 32 bits. refNum -1 with
    // dirID 2 gives the key 0x0000FFFF00000002.
    return (std::uint64_t(std::uint16_t(volume.refNum)) << 32) | std::uint32_t(dirID);
}

bool CatalogCache::Keeps(const Volume& volume)
{
    // The "fuse" prefix test matches any fsType that starts with those four letters. Nothing is
    // kept if the change watch cannot be used.
    return !volume.network && volume.fsType.compare(0, 4, "fuse") != 0 && ChangeWatch::Shared().Available();
}

long CatalogCache::Now()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    // Milliseconds from a monotonic clock, so setting the wall clock neither ages nor renews what
    // is kept.
    return long(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void CatalogCache::Receive(void* context, int watch, std::string_view name, std::uint32_t mask)
{
    auto* cache = static_cast<CatalogCache*>(context);
    if (watch < 0) {
        cache->Clear();  // reports were lost: nothing kept can be trusted
        return;
    }
    auto keys = cache->fByWatch.find(watch);
    if (keys == cache->fByWatch.end())
        return;
    // The list is copied because Drop edits, and may erase, the fByWatch entry while this loop
    // runs.
    std::vector<std::uint64_t> folders = keys->second;
    for (std::uint64_t key : folders) {
        if (mask & IN_IGNORED) {
            // The kernel has already removed this watch, so Drop must not remove it again.
            cache->Drop(key, false);  // the folder is gone (or its volume unmounted)
            continue;
        }
        Folder* folder = cache->Find(key);
        if (!folder)
            continue;
        if (name.empty()) {
            // The folder itself was moved, deleted or given new attributes.
            cache->Drop(key, true);
            continue;
        }
        // The named entry is dropped for every kind of event. The listing is invalidated only when
        // names were added, removed or renamed.
        folder->items.erase(std::string(name));
        if (mask & kEntriesChanged)
            folder->listed = false;
    }
}

void CatalogCache::Catch()
{
    ChangeWatch& watch = ChangeWatch::Shared();
    // Events are drained only when some are pending, so a query costs one check when nothing has
    // changed.
    if (watch.Pending())
        watch.Drain(&CatalogCache::Receive, this);
}

CatalogCache::Folder* CatalogCache::Find(std::uint64_t key)
{
    auto found = fFolders.find(key);
    if (found == fFolders.end())
        return nullptr;
    // splice moves the key to the front in constant time and keeps the folder's stored iterator
    // valid.
    fAges.splice(fAges.begin(), fAges, found->second.age);
    return &found->second;
}

CatalogCache::Folder* CatalogCache::Watched(const Volume& volume, SInt32 dirID, int folderFd)
{
    std::uint64_t key = Key(volume, dirID);
    if (Folder* folder = Find(key))
        return folder;
    if (!Keeps(volume))
        return nullptr;
    // A new folder's key goes to the front of the age list, and the folder keeps an iterator to it
    // for later moves and removal.
    fAges.push_front(key);
    Folder& folder = fFolders[key];
    folder.age = fAges.begin();
    // A folder that cannot be watched is remembered as such, so it is not tried on every call.
    folder.watch = ChangeWatch::Shared().Watch(folderFd);
    // A folder already removed (but still open) would never report its removal: it is not
    // watched, so that a watched folder is known to exist.
    struct stat self {};
    if (folder.watch >= 0 && (fstat(folderFd, &self) != 0 || self.st_nlink == 0)) {
        ChangeWatch::Shared().Unwatch(folder.watch);
        folder.watch = -1;
    }
    // Only watched folders are indexed. A watch may collect several keys when the same folder is
    // reached through two volumes.
    if (folder.watch >= 0)
        fByWatch[folder.watch].push_back(key);
    // When the 129th folder is added, the least recently used one is evicted and its watch
    // released. The new folder sits at the front, so it is not the one evicted.
    while (fFolders.size() > kFolders)
        Drop(fAges.back(), true);
    return &fFolders[key];
}

void CatalogCache::Drop(std::uint64_t key, bool unwatch)
{
    auto found = fFolders.find(key);
    if (found == fFolders.end())
        return;
    // The watch is read before the folder record is erased.
    int watch = found->second.watch;
    fAges.erase(found->second.age);
    fFolders.erase(found);
    if (watch < 0)
        return;
    auto keys = fByWatch.find(watch);
    if (keys == fByWatch.end())
        return;
    auto& list = keys->second;
    // The watch itself is released only when no other folder key still uses it, and only if the
    // caller asked for that.
    list.erase(std::remove(list.begin(), list.end(), key), list.end());
    if (!list.empty())
        return;
    fByWatch.erase(keys);
    if (unwatch)
        ChangeWatch::Shared().Unwatch(watch);
}

void CatalogCache::Clear()
{
    // Only indexed watches exist, because folders with watch -1 were never given one.
    for (const auto& [watch, keys] : fByWatch)
        ChangeWatch::Shared().Unwatch(watch);
    fByWatch.clear();
    fFolders.clear();
    fAges.clear();
}

int CatalogCache::Stat(const Volume& volume, SInt32 dirID, int folderFd, const std::string& name,
    struct statx* info, bool* known)
{
    if (known)
        *known = false;
    Catch();
    long now = Now();
    Folder* folder = Watched(volume, dirID, folderFd);
    if (folder && folder->watch >= 0) {
        auto found = folder->items.find(name);
        if (found != folder->items.end()) {
            // An entry kept at 5000 ms is returned at 5900 ms. At 6100 ms it is 1100 ms old, so it
            // is erased and the kernel is asked again.
            if (now - found->second.born <= kMaxAgeMilliseconds) {
                *info = found->second.info;
                if (known)
                    *known = true;
                return found->second.error;
            }
            folder->items.erase(found);
        }
    }
    // The lookup is relative to the open folder descriptor and does not follow a symbolic link.
    // Birth time is requested for creation dates.
    int error = statx(folderFd, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT,
                    STATX_BASIC_STATS | STATX_BTIME, info) == 0 ? 0 : errno;
    if (folder && folder->watch >= 0) {
        // A result is stored only for a watched folder, stamped with the time taken before the
        // lookup.
        if (Keepable(error, *info))
            folder->items[name] = Item {*info, error, now};
        if (known && error == ENOENT)
            *known = true;  // the folder is watched, so it exists: its removal would be reported
    }
    return error;
}

void CatalogCache::Forget(const Volume& volume, SInt32 dirID, std::string_view name)
{
    // Forget neither drains events nor moves the folder in the age list; it only removes the one
    // entry.
    auto found = fFolders.find(Key(volume, dirID));
    if (found != fFolders.end())
        found->second.items.erase(std::string(name));
}

bool CatalogCache::BeginListing(const Volume& volume, SInt32 dirID, int folderFd)
{
    Catch();
    Folder* folder = Watched(volume, dirID, folderFd);
    if (!folder || folder->watch < 0)
        return false;
    // From here on, a create, remove or rename event in Receive clears listed again.
    folder->listed = true;
    folder->listedBorn = Now();
    return true;
}

bool CatalogCache::ListingUnchanged(const Volume& volume, SInt32 dirID)
{
    Catch();
    Folder* folder = Find(Key(volume, dirID));
    // A listing begun at 2000 ms with no events since is still unchanged at 2800 ms, but not at
    // 3100 ms.
    return folder && folder->watch >= 0 && folder->listed && Now() - folder->listedBorn <= kMaxAgeMilliseconds;
}

void CatalogCache::EndListing(const Volume& volume, SInt32 dirID)
{
    auto found = fFolders.find(Key(volume, dirID));
    // Only the flag is cleared; the folder, its watch and its kept items stay.
    if (found != fFolders.end())
        found->second.listed = false;
}

} // namespace files
