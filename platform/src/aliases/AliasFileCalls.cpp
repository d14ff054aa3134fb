// Alias files: on Linux, symbolic links. Resolving one follows the link (relative links from
// the link's own folder); with chains, links to links are followed up to kMaxAliasChainLength
// times, so a loop ends with fnfErr instead of running forever.
#include "platform/Aliases.h"

#include "aliases/ItemPaths.h"
#include "core/PosixErrors.h"
#include "platform/Errors.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

using aliases::ItemPaths;

namespace {

OSErr ReadLink(const std::string& path, std::string* target)
{
    char buffer[PATH_MAX];
    ssize_t n = readlink(path.c_str(), buffer, sizeof buffer);
    if (n < 0)
        return platform::ErrFromErrno(errno);
    if (n == 0 || size_t(n) >= sizeof buffer)
        return fnfErr;
    std::string link(buffer, size_t(n));
    *target = link[0] == '/' ? link : ItemPaths::Join(ItemPaths::Parent(path), link);
    return noErr;
}

// Follows the link at `path` once, or to the end of its chain.
OSErr Follow(std::string* path, bool chains, bool* followed)
{
    *followed = false;
    for (int steps = 0;; ++steps) {
        struct stat info {};
        if (lstat(path->c_str(), &info) != 0)
            return fnfErr;
        if (!S_ISLNK(info.st_mode) || (*followed && !chains))
            return noErr;
        if (steps == kMaxAliasChainLength)
            return fnfErr;  // a loop, or a chain too long to be meant
        OSErr err = ReadLink(*path, path);
        if (err != noErr)
            return err;
        *followed = true;
    }
}

} // namespace

OSErr IsAliasFile(const FSSpec* fileFSSpec, Boolean* aliasFileFlag, Boolean* folderFlag)
{
    if (!fileFSSpec || !aliasFileFlag || !folderFlag)
        return paramErr;
    *aliasFileFlag = false;
    *folderFlag = false;
    std::string path;
    OSErr err = ItemPaths::PathOf(*fileFSSpec, &path);
    if (err != noErr)
        return err;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return platform::ErrFromErrno(errno);
    *aliasFileFlag = S_ISLNK(info.st_mode);
    *folderFlag = S_ISDIR(info.st_mode);
    return noErr;
}

OSErr ResolveAliasFileWithMountFlags(FSSpec* theSpec, Boolean resolveAliasChains,
    Boolean* targetIsFolder, Boolean* wasAliased, UInt32)
{
    if (!theSpec || !targetIsFolder || !wasAliased)
        return paramErr;
    *targetIsFolder = false;
    *wasAliased = false;
    std::string path;
    OSErr err = ItemPaths::PathOf(*theSpec, &path);
    if (err != noErr)
        return err;
    bool followed = false;
    err = Follow(&path, resolveAliasChains, &followed);
    if (err != noErr)
        return err;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return fnfErr;
    if (followed) {
        FSSpec target;
        err = ItemPaths::SpecOf(path, &target);
        if (err != noErr)
            return err;
        *theSpec = target;
    }
    *wasAliased = followed;
    *targetIsFolder = S_ISDIR(info.st_mode);
    return noErr;
}

OSErr ResolveAliasFile(FSSpec* theSpec, Boolean resolveAliasChains, Boolean* targetIsFolder,
    Boolean* wasAliased)
{
    return ResolveAliasFileWithMountFlags(theSpec, resolveAliasChains, targetIsFolder, wasAliased, 0);
}

OSErr FollowFinderAlias(const FSSpec* fromFile, AliasHandle alias, Boolean, FSSpec* target,
    Boolean* wasChanged)
{
    return ResolveAlias(fromFile, alias, target, wasChanged);
}
