// What an FSRef holds: the item's volume, the id of its folder, its inode and its name (kept in
// the record when it fits, else in a table of this process). A reference is found again by its
// name; when the name is gone, by its inode in the same folder (the item was renamed).
#pragma once

#include "files/Location.h"
#include "platform/FilesTypes.h"

#include <string>

namespace files {

class FileRef {
public:
    static void Make(const Location& location, FSRef* ref);
    // noErr, errFSBadFSRef for a record this layer did not make, or the lookup's result.
    static OSErr Resolve(const FSRef* ref, Location* location);
    // A reference to the folder `dirID` itself (for a parent reference).
    static OSErr MakeForFolder(const Volume& volume, SInt32 dirID, FSRef* ref);
    // The folder a reference designates, as (volume, its own directory id).
    static OSErr FolderOf(const FSRef* ref, const Volume** volume, SInt32* dirID);
};

} // namespace files
