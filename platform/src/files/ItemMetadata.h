// The Mac metadata of an item that Linux has no place for: its Finder information and its
// resource fork, kept in the item's AppleDouble companion (or, for a file that is all resource
// fork, in the file itself). This class is the File Manager's one door to them; it adds the
// flags the layer derives (invisible for names beginning with ".", alias for symbolic links),
// which are never stored.
#pragma once

#include "files/Location.h"
#include "platform/AppleDouble.h"
#include "platform/Finder.h"

namespace files {

using platform::FinderInfoBytes;

class ItemMetadata {
public:
    struct Facts {
        FinderInfoBytes finderInfo {};  // as stored, without the derived flags
        UInt64 resourceForkSize = 0;
    };

    // hasCompanion: 1 or 0 when the caller knows (from a folder listing), -1 to find out.
    // A damaged companion gives ioErr (facts then read as none).
    static OSErr Read(const Location& location, int hasCompanion, Facts* facts);
    // Reads the whole resource fork.
    static OSErr ReadResourceFork(const Location& location, std::vector<UInt8>* fork);
    static OSErr WriteResourceFork(const Location& location, std::vector<UInt8> fork);
    // Whether the item is an all-resource AppleSingle file (remembered per inode and change).
    static bool IsAllResourceFile(const Location& location);
    // The path the fork store is given for the item.
    static std::string ForkPath(const Location& location);
    // Stores Finder information (the derived flags are taken out first).
    static OSErr WriteFinderInfo(const Location& location, const FinderInfoBytes& info);
    // Adds the derived flags to Finder information read from disk.
    static void AddDerivedFlags(const Location& location, FinderInfoBytes* info);
    static UInt16 FinderFlags(const FinderInfoBytes& info);
    static void SetFinderFlags(FinderInfoBytes* info, UInt16 flags);
    // Whether the item has a companion to carry along when it is renamed, moved or deleted.
    static bool HasCompanion(const Location& location);
};

} // namespace files
