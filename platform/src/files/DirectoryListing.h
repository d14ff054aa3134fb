// The entries of a folder in a stable order (by the bytes of their names), for enumeration by
// index. The listing of a folder is kept and read again when the folder changes (its
// modification or status-change time, or its identity), so index n names the same entry for as
// long as the folder stays as it is. Companions ("._name" beside an existing "name") are left
// out, and each entry says whether it has one, so that finding out costs no system call.
#pragma once

#include "files/Volume.h"

#include <list>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace files {

class DirectoryListing {
public:
    struct Entry {
        std::string name;
        ino_t inode = 0;
        unsigned char type = 0;  // DT_DIR, DT_REG, ... or DT_UNKNOWN
        bool hasCompanion = false;
    };

    static constexpr size_t kKept = 16;

    static DirectoryListing& Shared();

    // The entries of the folder open as `folderFd` (an O_PATH descriptor of folder `dirID`);
    // null with errno set when it cannot be read. Valid until the next call.
    const std::vector<Entry>* Entries(const Volume& volume, SInt32 dirID, int folderFd);
    // Whether the folder has a companion for `name`, when a current listing of it is kept:
    // 1 yes, 0 no, -1 unknown (no current listing).
    int HasCompanion(const Volume& volume, SInt32 dirID, int folderFd, std::string_view name);
    // The layer changed the folder: its listing is read again on next use.
    void Invalidate(const Volume& volume, SInt32 dirID);

    static std::string CompanionName(std::string_view name);
    static bool IsCompanionName(std::string_view name);

private:
    struct Listing {
        std::string key;
        ino_t inode = 0;
        statx_timestamp modified {};
        statx_timestamp changed {};
        std::vector<Entry> entries;
    };

    Listing* Current(const Volume& volume, SInt32 dirID, int folderFd, bool read);
    static bool Read(int folderFd, Listing* listing);

    std::list<Listing> fListings;  // most recently used first
};

} // namespace files
