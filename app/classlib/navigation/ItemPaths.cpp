/*
 * Converts between FSSpec item specifications and slash-separated paths by way of FSRef. A spec
 * becomes a path by resolving its parent folder and appending its name. A path becomes a spec
 * either directly or, for an item not yet created, from its existing folder plus the name.
 */
#include "navigation/ItemPaths.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <cstring>

namespace {

std::string RefPath(const FSRef& ref)
{
    char path[4096] = "";
    if (FSRefMakePath(&ref, reinterpret_cast<UInt8*>(path), sizeof path) != noErr)
        return {};
    return path;
}

} // namespace

std::string FolderPathOf(const FSSpec& spec)
{
    // A parent ID of 0 names no folder, so there is nothing to resolve.
    if (spec.parID == 0)
        return {};
    FSSpec folder{};
    // An empty name with the parent's directory ID makes a spec of that folder itself.
    const unsigned char empty[1] = {0};
    FSRef ref;
    if (FSMakeFSSpec(spec.vRefNum, spec.parID, empty, &folder) != noErr
        || FSpMakeFSRef(&folder, &ref) != noErr)
        return {};
    return RefPath(ref);
}

std::string PathOf(const FSSpec& spec)
{
    const std::string folder = FolderPathOf(spec);
    if (folder.empty() || spec.name[0] == 0)
        return folder;
    const std::string name(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
    // Avoids a double slash at the root: folder "/" with name "a" gives "/a", while folder "/x"
    // gives "/x/a".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

OSErr SpecOfPath(const std::string& path, FSSpec* spec)
{
    FSRef ref;
    OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr);
    if (err == noErr)
        return FSGetCatalogInfo(&ref, 0, nullptr, nullptr, spec, nullptr);
    if (err != fnfErr)
        return err;
    // A new item: its folder must exist.
    const std::string::size_type slash = path.find_last_of('/');
    // A path with no slash, or one ending in a slash such as "/a/", has no name to give the new
    // item.
    if (slash == std::string::npos || slash + 1 >= path.size())
        return bdNamErr;
    // "/notes" splits at index 0 into folder "/" and name "notes".
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    // The name must fit in a Str255, whose first byte holds its length.
    if (name.size() > 255)
        return bdNamErr;
    err = FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr);
    if (err != noErr)
        return err;
    FSCatalogInfo info{};
    err = FSGetCatalogInfo(&ref, kFSCatInfoNodeID | kFSCatInfoVolume, &info, nullptr, nullptr,
        nullptr);
    if (err != noErr)
        return err;
    Str255 pascalName;
    pascalName[0] = UInt8(name.size());
    std::memcpy(pascalName + 1, name.data(), name.size());
    // The folder's node ID serves as the directory ID, so FSMakeFSSpec answers fnfErr with the
    // spec filled when the named item does not exist yet.
    return FSMakeFSSpec(info.volume, SInt32(info.nodeID), pascalName, spec);
}

Boolean IsFolderPath(const std::string& path)
{
    FSRef ref;
    Boolean isDirectory = false;
    return FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, &isDirectory) == noErr
        && isDirectory;
}
