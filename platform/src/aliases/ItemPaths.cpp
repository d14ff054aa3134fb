/*
 * Converts between paths and File Manager designations by way of an FSRef in each direction. It
 * also provides the string helpers the alias code uses to take paths apart and build them.
 */
#include "aliases/ItemPaths.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <climits>
#include <vector>

namespace aliases {

OSErr ItemPaths::PathOf(const FSSpec& spec, std::string* path)
{
    FSRef ref;
    OSErr err = FSpMakeFSRef(&spec, &ref);
    if (err != noErr)
        return err;
    // PATH_MAX + 1 leaves room for the terminating NUL that FSRefMakePath writes; the result is
    // read back as a C string.
    std::vector<UInt8> buffer(PATH_MAX + 1);
    err = OSErr(FSRefMakePath(&ref, buffer.data(), UInt32(buffer.size())));
    if (err != noErr)
        return err;
    *path = reinterpret_cast<const char*>(buffer.data());
    return noErr;
}

OSErr ItemPaths::RefOf(const std::string& path, FSRef* ref)
{
    // Relative paths and embedded NULs get fnfErr, since c_str() would cut a path with a NUL short
    // and name a different item.
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos)
        return fnfErr;
    return FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), ref, nullptr);
}

OSErr ItemPaths::SpecOf(const std::string& path, FSSpec* spec)
{
    FSRef ref;
    OSErr err = RefOf(path, &ref);
    if (err != noErr)
        return err;
    return FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, spec, nullptr);
}

OSErr ItemPaths::IdsOf(const std::string& path, SInt16* vRefNum, SInt32* id)
{
    FSRef ref;
    OSErr err = RefOf(path, &ref);
    if (err != noErr)
        return err;
    FSCatalogInfo info {};
    err = FSGetCatalogInfo(&ref, kFSCatInfoVolume | kFSCatInfoNodeID, &info, nullptr, nullptr, nullptr);
    if (err != noErr)
        return err;
    *vRefNum = info.volume;
    *id = SInt32(info.nodeID);
    return noErr;
}

std::string ItemPaths::Parent(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    // "/a/b" gives "/a"; "/a" and a path without any slash give "/".
    return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

std::string ItemPaths::LastName(const std::string& path)
{
    // "/a/b" gives "b"; with no slash, npos + 1 is 0 and the whole string is returned.
    return path.substr(path.find_last_of('/') + 1);
}

std::string ItemPaths::Join(const std::string& folder, const std::string& name)
{
    // An empty name returns the folder itself; "/" and "x" give "/x" without a doubled slash.
    if (name.empty())
        return folder;
    return folder == "/" ? "/" + name : folder + "/" + name;
}

} // namespace aliases
