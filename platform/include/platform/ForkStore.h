// Where an item's resource fork and Finder info live on a file system without forks, and how
// they are read and written.
//
// - An ordinary item keeps them in its AppleDouble companion `._name` in the same folder. The
//   companion exists only while the item has a non-empty resource fork or non-zero Finder info
//   (or the companion holds something else worth keeping: macOS's extended attributes or
//   entries this layer does not use).
// - A file whose data fork is empty and whose resource fork is not lives whole in one
//   AppleSingle file (see AppleSingle.h). Before data is written into such a file the File
//   Manager calls MoveToCompanionForm.
//
// Every write replaces the companion or the AppleSingle file atomically (AtomicFile), keeping
// the entries and attribute block that were there. A damaged companion is reported (ioErr) and
// never overwritten.
#pragma once

#include "platform/AppleDouble.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace platform {

struct ItemForks {
    std::vector<UInt8> resourceFork;
    FinderInfoBytes finderInfo{};
};

enum class ForkStorage {
    kNone,         // neither a companion nor the AppleSingle form: empty fork, zero Finder info
    kCompanion,    // the `._name` companion
    kAppleSingle,  // the item itself is an all-resource AppleSingle file
};

// What a caller that has just listed or examined the item already knows, so that reading costs
// no extra system calls. By default nothing is known.
struct ItemHint {
    bool statKnown = false;       // the two fields below are filled in
    bool isRegularFile = false;
    UInt64 size = 0;
    enum class Companion { kUnknown, kAbsent, kPresent } companion = Companion::kUnknown;
};

class ForkStore {
public:
    // The largest companion or AppleSingle file read (a resource fork is much smaller).
    static constexpr size_t kReadLimit = size_t(256) << 20;

    // "/a/b/._name" for "/a/b/name"; empty for a path without a usable last component.
    static std::string CompanionPath(const std::string& itemPath);
    // Whether a directory entry name has the form of a companion ("._" and at least one byte).
    static bool IsCompanionName(std::string_view name);
    // "name" for "._name".
    static std::string ItemNameOfCompanion(std::string_view companionName);

    // Reads the item's resource fork and Finder info. fnfErr when the item does not exist,
    // ioErr when its companion is damaged. Costs, for an item without metadata: one lstat
    // (none with a hint), one open and read of the header for a regular file of at least 26
    // bytes, and one failed open of the companion (none when the hint says it is absent).
    static OSErr Read(const std::string& itemPath, ItemForks& out, ForkStorage* storage = nullptr,
        const ItemHint& hint = {});
    // Replaces both, choosing the storage as described above. While the item's data fork is
    // open (see SetDataForkOpenQuery) the item file itself is never replaced, since the open
    // fork would go on writing into the replaced copy: an all-resource file moves to the
    // companion form in place and the companion takes the resource fork.
    static OSErr Write(const std::string& itemPath, const ItemForks& forks);

    // Tells the store how to learn whether a file's data fork is open (the File Manager
    // installs its fork table's answer).
    using DataForkOpenQuery = bool (*)(dev_t device, ino_t inode);
    static void SetDataForkOpenQuery(DataForkOpenQuery query);
    // Replace one of the two and keep the other.
    static OSErr WriteResourceFork(const std::string& itemPath, std::vector<UInt8> fork);
    static OSErr WriteFinderInfo(const std::string& itemPath, const FinderInfoBytes& info);

    // Whether the item is an all-resource AppleSingle file, whose data fork is empty whatever
    // the file's length.
    static bool IsAllResourceFile(const std::string& itemPath);
    // Turns an all-resource AppleSingle file into an empty file (same inode, truncated) with
    // its resource fork, Finder info and other entries in its companion. Call it before writing
    // data into the file; it does nothing to any other item.
    static OSErr MoveToCompanionForm(const std::string& itemPath);

    // Bookkeeping for renames, moves and deletions: moves `._from` to `._to` (replacing it) or
    // removes `._item`; noErr when there is no companion.
    static OSErr MoveCompanion(const std::string& fromItemPath, const std::string& toItemPath);
    static OSErr RemoveCompanion(const std::string& itemPath);

private:
    static OSErr ReadCompanion(const std::string& itemPath, AppleDouble& out, bool& exists);
    static OSErr WriteCompanion(const std::string& itemPath, AppleDouble& container,
        bool exists, mode_t itemMode);
    static OSErr WriteAppleSingle(const std::string& itemPath, const ItemForks& forks);
    static OSErr WriteEmptyDataFile(const std::string& itemPath, const ItemForks& forks);
};

} // namespace platform
