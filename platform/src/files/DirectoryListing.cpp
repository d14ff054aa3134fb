/*
 * Keeps up to kKept folder listings, most recently used first, keyed by volume key and directory
 * id. Current moves a kept listing to the front and returns it when the catalog cache reports it
 * unchanged. Otherwise it starts a watch, stats the folder, and keeps the listing while the inode
 * and the modification and status-change times all match. It reads the folder again through Read
 * only when they differ and a read is allowed. Entries always allows a read and HasCompanion never
 * does; Invalidate drops a listing so the next Entries reads it again.
 */
#include "files/DirectoryListing.h"

#include "files/CatalogCache.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_set>

namespace files {

namespace {

// Seconds and nanoseconds both count, so two changes within one second still differ.
bool SameTime(const statx_timestamp& a, const statx_timestamp& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

DirectoryListing& DirectoryListing::Shared()
{
    static DirectoryListing listing;
    return listing;
}

std::string DirectoryListing::CompanionName(std::string_view name)
{
    return "._" + std::string(name);
}

bool DirectoryListing::IsCompanionName(std::string_view name)
{
    return name.size() > 2 && name[0] == '.' && name[1] == '_';
}

bool DirectoryListing::Read(int folderFd, Listing* listing)
{
    // A readable descriptor of its own is needed, since the one passed in may be a path-only
    // descriptor; fdopendir takes it over and closedir closes it.
    int fd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        // errno is kept across close so the caller sees why fdopendir failed.
        int error = errno;
        close(fd);
        errno = error;
        return false;
    }
    std::vector<Entry> entries;
    std::unordered_set<std::string_view> names;
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (!name[1] || (name[1] == '.' && !name[2])))
            continue;
        entries.push_back({name, entry->d_ino, entry->d_type, false});
    }
    closedir(dir);
    // std::string's < compares as unsigned bytes, so "B" comes before "a"; HasCompanion's binary
    // search relies on this order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    for (const Entry& entry : entries)
        names.insert(entry.name);
    std::vector<Entry> visible;
    visible.reserve(entries.size());
    for (const Entry& entry : entries) {
        // Example: "a", "._a" and "._b" leave "._b" and "a", with "a" marked as having a
        // companion; "._b" stays because no "b" exists.
        if (IsCompanionName(entry.name) && names.count(std::string_view(entry.name).substr(2)))
            continue;  // the companion of an item that exists is part of that item
        visible.push_back(entry);
    }
    for (Entry& entry : visible)
        entry.hasCompanion = names.count(CompanionName(entry.name)) > 0;
    listing->entries = std::move(visible);
    return true;
}

DirectoryListing::Listing* DirectoryListing::Current(const Volume& volume, SInt32 dirID, int folderFd, bool read)
{
    CatalogCache& cache = CatalogCache::Shared();
    std::string key = volume.key + '\x1f' + std::to_string(dirID);
    auto found = std::find_if(fListings.begin(), fListings.end(), [&](const Listing& l) { return l.key == key; });
    if (found != fListings.end()) {
        fListings.splice(fListings.begin(), fListings, found);
        // The kernel reports every entry created, removed or renamed in a watched folder.
        if (cache.ListingUnchanged(volume, dirID))
            return &fListings.front();
    } else if (!read) {
        // HasCompanion never creates a listing: without one its answer is unknown.
        return nullptr;
    }
    // Watched before the folder is looked at, so that no change after the look goes unheard.
    cache.BeginListing(volume, dirID, folderFd);
    struct statx info {};
    if (statx(folderFd, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_INO | STATX_MTIME | STATX_CTIME, &info) != 0) {
        int error = errno;
        cache.EndListing(volume, dirID);
        errno = error;
        return nullptr;
    }
    if (found != fListings.end()) {
        Listing& listing = fListings.front();
        // Same inode and both times as at the last read: the kept entries still hold.
        if (listing.inode == info.stx_ino && SameTime(listing.modified, info.stx_mtime)
            && SameTime(listing.changed, info.stx_ctime))
            return &listing;
        // Changed and no read allowed: the watch is ended and the caller gets unknown.
        if (!read) {
            cache.EndListing(volume, dirID);
            return nullptr;
        }
    } else {
        fListings.emplace_front();
        fListings.front().key = key;
        // The new listing is at the front, so trimming from the back never drops it.
        while (fListings.size() > kKept)
            fListings.pop_back();
    }
    Listing& listing = fListings.front();
    // Times are taken before the entries are read, so a change made during the read leaves later
    // times on the folder and the next check reads again.
    listing.inode = info.stx_ino;
    listing.modified = info.stx_mtime;
    listing.changed = info.stx_ctime;
    if (!Read(folderFd, &listing)) {
        int error = errno;
        // A failed read drops the listing, kept or new, so stale entries are not returned.
        fListings.pop_front();
        cache.EndListing(volume, dirID);
        errno = error;
        return nullptr;
    }
    return &listing;
}

const std::vector<DirectoryListing::Entry>* DirectoryListing::Entries(const Volume& volume, SInt32 dirID, int folderFd)
{
    Listing* listing = Current(volume, dirID, folderFd, true);
    return listing ? &listing->entries : nullptr;
}

int DirectoryListing::HasCompanion(const Volume& volume, SInt32 dirID, int folderFd, std::string_view name)
{
    Listing* listing = Current(volume, dirID, folderFd, false);
    if (!listing)
        return -1;
    // Not found also covers a companion name itself, which is left out of the entries.
    auto at = std::lower_bound(listing->entries.begin(), listing->entries.end(), name,
        [](const Entry& e, std::string_view n) { return e.name < n; });
    if (at == listing->entries.end() || at->name != name)
        return -1;
    return at->hasCompanion ? 1 : 0;
}

void DirectoryListing::Invalidate(const Volume& volume, SInt32 dirID)
{
    std::string key = volume.key + '\x1f' + std::to_string(dirID);
    fListings.remove_if([&](const Listing& l) { return l.key == key; });
}

} // namespace files
