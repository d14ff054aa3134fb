// A bounded breadth-first search of one file system for the item with a given inode number: how
// an alias finds a target that moved to a folder it knows nothing of. The search starts at the
// folder nearest to where the item was and widens one folder up at a time, so an item moved
// nearby is found at once; other file systems mounted inside are not entered, nor are symbolic
// links followed.
#pragma once

#include "platform/Types.h"

#include <string>

namespace aliases {

class InodeSearch {
public:
    static constexpr size_t kEntryLimit = 100000;

    // The path of the item with `inode` on the file system whose root folder is `root`, looking
    // first around `near` (an absolute path below root, which need not exist any more); "" when
    // not found within `limit` entries. *complete tells whether the whole file system was seen.
    static std::string FindNear(const std::string& root, const std::string& near, UInt64 inode,
        bool* complete, size_t limit = kEntryLimit);
    // The name of the entry with `inode` in the folder, or "".
    static std::string FindInFolder(const std::string& folder, UInt64 inode);

private:
    // Searches below `folder` except the subtree `skip`; `budget` is decreased by the entries seen.
    static std::string Find(const std::string& folder, const std::string& skip, dev_t device,
        UInt64 inode, size_t* budget);
};

} // namespace aliases
