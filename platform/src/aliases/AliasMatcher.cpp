/*
 * Finds where an alias record's target is now. Match tries candidates in an order set by the rule
 * bits: the anchor-relative path, the stored path on the volume found by key or mount details, an
 * inode lookup in the old parent, a search across the volume, File Manager ids, and other volumes
 * with the same name. Every candidate goes through Add, which drops duplicates, applies the
 * caller's filter and stops at the limit. fLimit and fFound are reset on each Match, so the same
 * matcher can run again after a mount.
 */
#include "aliases/AliasMatcher.h"

#include "aliases/InodeSearch.h"
#include "aliases/ItemPaths.h"
#include "files/VolumeList.h"
#include "platform/Aliases.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace aliases {

namespace {

std::vector<files::Volume> MountedVolumes()
{
    files::VolumeList& list = files::VolumeList::Shared();
    // Refreshes the list first, so a volume mounted just before is seen. AtIndex is 1-based and
    // its null result ends the loop.
    list.Refresh(true);
    std::vector<files::Volume> volumes;
    for (size_t i = 1; const files::Volume* volume = list.AtIndex(i); ++i)
        volumes.push_back(*volume);
    return volumes;
}

std::string FolderPath(SInt16 vRefNum, UInt32 dirID)
{
    // A zero-length Pascal name makes FSMakeFSSpec describe the folder whose id is dirID. Any
    // failure yields an empty path.
    static const unsigned char kFolderItself[1] = {0};
    FSSpec spec;
    std::string path;
    if (FSMakeFSSpec(vRefNum, SInt32(dirID), kFolderItself, &spec) != noErr || ItemPaths::PathOf(spec, &path) != noErr)
        return {};
    return path;
}

} // namespace

AliasMatcher::AliasMatcher(const AliasData& data, UInt32 rules, std::string anchorFolder, Filter accept)
    : fData(data)
    , fRules(rules)
    , fAnchorFolder(std::move(anchorFolder))
    , fAccept(std::move(accept))
{
}

bool AliasMatcher::FindVolume(const AliasData& data, files::Volume* volume)
{
    std::vector<files::Volume> volumes = MountedVolumes();
    auto byKey = std::find_if(volumes.begin(), volumes.end(),
        [&](const files::Volume& v) { return v.key == data.volumeKey; });
    if (byKey == volumes.end()) {
        // A file system without a stable identity (no UUID) mounted again where it was.
        byKey = std::find_if(volumes.begin(), volumes.end(), [&](const files::Volume& v) {
            return v.mountPoint == data.mountPoint && v.name == data.volumeName && v.fsType == data.fsType;
        });
    }
    if (byKey == volumes.end())
        return false;
    *volume = *byKey;
    return true;
}

void AliasMatcher::Add(const std::string& path)
{
    // Duplicates are dropped before the filter runs, so a caller's filter sees each path at most
    // once.
    if (Full() || std::find(fFound.begin(), fFound.end(), path) != fFound.end())
        return;
    if (!fAccept || fAccept(path))
        fFound.push_back(path);
}

bool AliasMatcher::KindMatches(const std::string& path) const
{
    struct stat info {};
    // Only the kind is compared here: folder against non-folder. A missing path never matches.
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) == fData.IsFolder();
}

bool AliasMatcher::IsTarget(const std::string& path) const
{
    if (!KindMatches(path) || fData.levels.empty())
        return false;
    const AliasLevel& target = fData.levels.front();
    struct statx info {};
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &info) != 0)
        return false;
    if (info.stx_ino != target.inode)
        return false;
    // Birth times are compared only when the file system reports one now and the record stored a
    // nonzero one; otherwise a matching inode decides alone.
    bool known = (info.stx_mask & STATX_BTIME) && target.birthSeconds != 0;
    return !known
        || (info.stx_btime.tv_sec == target.birthSeconds && info.stx_btime.tv_nsec == target.birthNanoseconds);
}

void AliasMatcher::TryPath(const std::string& path)
{
    if (!Full() && KindMatches(path))
        Add(path);
}

void AliasMatcher::TryRelative()
{
    if (fAnchorFolder.empty() || fData.relativePath.empty() || Full())
        return;
    char real[PATH_MAX];
    // realpath is applied to the folder only, so a symlink in the last name is kept rather than
    // followed. A missing folder means nothing is tried.
    std::string joined = ItemPaths::Join(fAnchorFolder, fData.relativePath);
    std::string folder = ItemPaths::Parent(joined);
    if (realpath(folder.c_str(), real))
        TryPath(ItemPaths::Join(real, ItemPaths::LastName(joined)));
}

void AliasMatcher::TryNearby(const files::Volume& volume)
{
    if (fData.IsRoot() || fData.levels.empty() || Full())
        return;
    // The folder the target was in, when it is still there: the target renamed in place.
    std::string relative = fData.VolumeRelativePath();
    std::string parent = ItemPaths::Parent(ItemPaths::Join(volume.mountPoint, relative));
    struct stat info {};
    // With a stored parent level, the parent's inode must still match. A target stored directly at
    // the root needs the parent to be the mount point.
    bool parentKnown = fData.levels.size() > 1
        ? lstat(parent.c_str(), &info) == 0 && info.st_ino == fData.levels[1].inode
        : parent == volume.mountPoint;
    if (!parentKnown)
        return;
    std::string renamed = InodeSearch::FindInFolder(parent, fData.levels.front().inode);
    if (!renamed.empty() && IsTarget(ItemPaths::Join(parent, renamed)))
        Add(ItemPaths::Join(parent, renamed));
}

void AliasMatcher::TryIds(const files::Volume& volume)
{
    if (fData.IsRoot() || fData.levels.empty() || Full())
        return;
    const AliasLevel& target = fData.levels.front();
    if (fData.IsFolder()) {
        std::string path = FolderPath(volume.refNum, target.id);
        if (!path.empty() && IsTarget(path))
            Add(path);
    }
    // A target directly at the root has the root's directory id as its parent.
    UInt32 parentId = fData.levels.size() > 1 ? fData.levels[1].id : UInt32(fsRtDirID);
    std::string parent = Full() ? std::string() : FolderPath(volume.refNum, parentId);
    if (parent.empty())
        return;
    std::string byName = ItemPaths::Join(parent, target.name);
    if (IsTarget(byName))
        Add(byName);
    std::string renamed = InodeSearch::FindInFolder(parent, target.inode);
    if (!renamed.empty() && IsTarget(ItemPaths::Join(parent, renamed)))
        Add(ItemPaths::Join(parent, renamed));
}

bool AliasMatcher::TrySearch(const files::Volume& volume)
{
    // Runs only while nothing has been found. It returns true only when FindNear reports a
    // complete search without the inode, which tells Match to skip TryIds.
    if (fData.IsRoot() || fData.levels.empty() || !fFound.empty())
        return false;
    std::string near = ItemPaths::Join(volume.mountPoint, fData.VolumeRelativePath());
    bool complete = false;
    std::string path = InodeSearch::FindNear(volume.mountPoint, near, fData.levels.front().inode, &complete);
    if (path.empty())
        return complete;
    if (IsTarget(path))
        Add(path);
    return false;
}

void AliasMatcher::TryOtherVolumes(SInt16 except)
{
    std::string relative = fData.VolumeRelativePath();
    for (const files::Volume& other : MountedVolumes()) {
        if (Full())
            return;
        // Only the stored volume-relative path is tried on each other volume, and only its kind is
        // checked. except is 0 when the record's volume was not found.
        if (other.refNum != except && other.name == fData.volumeName)
            TryPath(ItemPaths::Join(other.mountPoint, relative));
    }
}

OSErr AliasMatcher::Match(size_t limit, std::vector<std::string>* found)
{
    // A limit of 0 is treated as 1.
    fLimit = std::max<size_t>(limit, 1);
    fFound.clear();
    files::Volume volume;
    bool mounted = FindVolume(fData, &volume);
    // With kARMSearchRelFirst, the relative path is tried before the stored path. It runs again
    // later, but Add drops the repeat.
    if (fRules & kARMSearchRelFirst)
        TryRelative();
    if (mounted) {
        // The ids this layer keeps are looked up last unless asked for first: an id that no
        // process of this user has seen makes the File Manager search the whole volume.
        bool idsFirst = fRules & kARMTryFileIDFirst;
        if (idsFirst)
            TryIds(volume);
        TryPath(ItemPaths::Join(volume.mountPoint, fData.VolumeRelativePath()));
        TryRelative();
        if (fRules & kARMSearch) {
            TryNearby(volume);
            // A search that saw the whole volume without finding the inode leaves nothing for
            // the ids to find.
            bool absent = TrySearch(volume);
            if (!idsFirst && !absent && fFound.empty())
                TryIds(volume);
        }
    } else {
        TryRelative();
    }
    if (fRules & kARMMultVols)
        TryOtherVolumes(mounted ? volume.refNum : 0);
    *found = fFound;
    if (!fFound.empty())
        return noErr;
    // nsvErr means no volume matched the record; Find uses it to decide whether to mount and
    // retry.
    return mounted ? OSErr(fnfErr) : OSErr(nsvErr);
}

} // namespace aliases
