// What the kernel last said about the items of recently used folders, kept while the kernel
// would report a change to them.
//
// Each folder the catalog looks into is watched (ChangeWatch): any entry created, removed,
// renamed, written or given new attributes in it, by this process or another, drops what is
// kept about that entry before the next File Manager call looks. So within one walk the item
// is asked of the kernel once, however many calls name it, and a change is never missed:
// - only files and links with one name are kept (a write through another hard link is
//   reported to that link's folder; a folder's own times change with its contents, which its
//   parent does not hear of), and missing names (created names are reported);
// - what is kept is at most kMaxAge old, for the changes the kernel does not report at all
//   (the immutable attribute set by another program, writes through a shared mapping);
// - volumes whose changes may come from elsewhere (network and FUSE file systems) keep nothing.
// The folder listing's validity is kept the same way: it stands while no entry of the folder was
// created, removed or renamed.
#pragma once

#include "files/Volume.h"

#include <cstdint>
#include <ctime>
#include <list>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace files {

class CatalogCache {
public:
    static constexpr size_t kFolders = 128;
    static constexpr long kMaxAgeMilliseconds = 1000;

    static CatalogCache& Shared();

    // statx of `name` in folder (volume, dirID), open as `folderFd` (symbolic links not
    // followed): 0 or the errno. `known` (may be null) tells, for a missing name, that the
    // folder is watched and so still exists.
    int Stat(const Volume& volume, SInt32 dirID, int folderFd, const std::string& name, struct statx* info,
        bool* known = nullptr);
    // The layer changed the item in a way the kernel does not report.
    void Forget(const Volume& volume, SInt32 dirID, std::string_view name);

    // A listing of the folder is about to be checked or read: from now on, a change to its
    // entries is noticed. Returns whether the folder is watched.
    bool BeginListing(const Volume& volume, SInt32 dirID, int folderFd);
    // Whether no entry was created, removed or renamed in the folder since BeginListing (and the
    // listing is not older than kMaxAge).
    bool ListingUnchanged(const Volume& volume, SInt32 dirID);
    // The listing could not be read or was dropped: ListingUnchanged is false until the next
    // BeginListing.
    void EndListing(const Volume& volume, SInt32 dirID);

    // Drops everything (the watches too).
    void Clear();

private:
    struct Item {
        struct statx info;
        int error;
        long born;
    };
    struct Folder {
        int watch = -1;
        bool listed = false;
        long listedBorn = 0;
        std::unordered_map<std::string, Item> items;
        std::list<std::uint64_t>::iterator age;
    };

    CatalogCache() = default;
    static std::uint64_t Key(const Volume& volume, SInt32 dirID);
    static bool Keeps(const Volume& volume);
    static long Now();
    static void Receive(void* context, int watch, std::string_view name, std::uint32_t mask);
    void Catch();
    Folder* Find(std::uint64_t key);
    Folder* Watched(const Volume& volume, SInt32 dirID, int folderFd);
    void Drop(std::uint64_t key, bool unwatch);

    std::unordered_map<std::uint64_t, Folder> fFolders;
    std::unordered_map<int, std::vector<std::uint64_t>> fByWatch;  // one folder may be on two volumes (bind mounts)
    std::list<std::uint64_t> fAges;  // most recently used first
};

} // namespace files
