// Between the File Manager's designations of an item and its absolute path on disk. A path's
// last component is taken as it is (a symbolic link designates the link), its folders are
// resolved.
#pragma once

#include "platform/FilesTypes.h"

#include <string>

namespace aliases {

class ItemPaths {
public:
    static OSErr PathOf(const FSSpec& spec, std::string* path);
    static OSErr SpecOf(const std::string& path, FSSpec* spec);
    static OSErr RefOf(const std::string& path, FSRef* ref);
    // The volume of the item and its id: a folder's own directory id, a file's node id.
    static OSErr IdsOf(const std::string& path, SInt16* vRefNum, SInt32* id);

    static std::string Parent(const std::string& path);
    static std::string LastName(const std::string& path);
    static std::string Join(const std::string& folder, const std::string& name);
};

} // namespace aliases
