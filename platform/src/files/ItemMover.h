// Renaming and moving an item within its volume, with its companion carried along. An item is
// never put over another (dupFNErr); when the companion cannot follow, the item goes back where
// it was, so nothing is left half moved.
#pragma once

#include "files/Location.h"

#include <string>

namespace files {

class ItemMover {
public:
    // Moves `from` to `name` in the folder open as `toFd` (id `toId`). `from` must exist.
    static OSErr Move(const Location& from, SInt32 toId, int toFd, const std::string& name);
    // Removes an item (a file, or an empty folder) and then its companion.
    static OSErr Remove(const Location& item);
    // Swaps the contents of two files of one volume: the data forks and resource forks change
    // places, the names, folders and Finder information stay.
    static OSErr Exchange(const Location& first, const Location& second);
};

} // namespace files
