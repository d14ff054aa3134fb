// Finds items from what the callers designate them by: a volume reference (0: the default
// volume), a directory id (0: the default folder on the default volume, the root elsewhere;
// 1: the parent of the root, which holds only the root under the volume's name) and a name
// (empty: the folder itself). A short name that stands for a longer on-disk name is resolved
// back to it. Refused names give bdNamErr; an item that does not exist is located all the same
// (statError says so), so that it can be created.
#pragma once

#include "files/Location.h"

#include <string_view>

namespace files {

class ItemLocator {
public:
    static const Volume* FindVolume(SInt16 vRefNum, OSErr* err);
    // The default folder: the process's current working directory.
    static OSErr DefaultFolder(const Volume** volume, SInt32* dirID);

    // The folder (vRefNum, dirID) with the defaults applied.
    static OSErr ResolveFolder(SInt16 vRefNum, SInt32 dirID, const Volume** volume, SInt32* folderId);
    // Entry `index` (1-based) of the folder in the listing's order; only files count when
    // `filesOnly`. fnfErr past the end. `hasCompanion` receives what the listing knows.
    static OSErr LocateEntry(const Volume& volume, SInt32 dirID, SInt32 index, bool filesOnly,
        Location* location, int* hasCompanion);

    static OSErr Locate(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, Location* location);
    static OSErr LocateFolder(const Volume& volume, SInt32 dirID, Location* location);
    static OSErr LocateChild(const Volume& volume, SInt32 parentId, std::string_view name, Location* location);

    // The directory id of a folder found at `location` (which must be a folder).
    static SInt32 FolderId(const Location& location);
    // The id reported for an item: a folder's directory id, a file's inode (its low 32 bits;
    // files are found by name, the number only tells items apart).
    static UInt32 NodeId(const Location& location);
    // Path of the item's holding folder from the volume's root.
    static OSErr ParentRelative(const Location& location, std::string* relative);
};

} // namespace files
