/*
 * Builds an AliasData from an item that exists now. Capture turns the FSSpec into a path and looks
 * up its volume in the shared VolumeList to copy identity and mount details. It then flags folder
 * and root, and walks from the target up to just below the volume root, reading one AliasLevel per
 * step. With an anchor it also stores a path relative to the anchor's folder. *data is overwritten
 * only after every step succeeded, and the caller's userType is carried into the result.
 */
#include "aliases/AliasCapture.h"

#include "aliases/ItemPaths.h"
#include "core/PosixErrors.h"
#include "files/VolumeList.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace aliases {

namespace {

// Empty pieces are dropped, so leading, trailing and doubled slashes add nothing: "/a//b/" gives
// {"a","b"}.
std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> parts;
    size_t at = 0;
    while (at < path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos)
            end = path.size();
        if (end > at)
            parts.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

void DescribeVolume(const files::Volume& volume, AliasData* data)
{
    data->volumeKey = volume.key;
    data->volumeName = volume.name;
    data->mountPoint = volume.mountPoint;
    data->volumeSource = volume.source;
    data->fsType = volume.fsType;
    // serverName is set only for network volumes; local records leave it empty.
    if (volume.network) {
        data->flags |= AliasData::kNetworkVolume;
        data->serverName = AliasCapture::ServerOf(volume.source);
    }
}

} // namespace

OSErr AliasCapture::ReadLevel(const std::string& path, AliasLevel* level)
{
    struct statx info {};
    // AT_SYMLINK_NOFOLLOW reads a symlink's own inode, which agrees with the lstat checks in
    // Capture and AliasMatcher.
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME | STATX_TYPE, &info) != 0)
        return platform::ErrFromErrno(errno);
    SInt16 vRefNum = 0;
    SInt32 id = 0;
    OSErr err = ItemPaths::IdsOf(path, &vRefNum, &id);
    if (err != noErr)
        return err;
    level->id = UInt32(id);
    level->inode = info.stx_ino;
    // The file system may not report birth time, so the mask is checked. Zero is stored then, and
    // the matcher treats zero as unknown and compares the inode alone.
    level->birthSeconds = (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : 0;
    level->birthNanoseconds = (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_nsec : 0;
    level->name = ItemPaths::LastName(path);
    return noErr;
}

OSErr AliasCapture::Capture(const FSSpec* anchor, const FSSpec& target, AliasData* data)
{
    AliasData captured;
    OSErr err = ItemPaths::PathOf(target, &captured.path);
    if (err != noErr)
        return err;
    const files::Volume* volume = files::VolumeList::Shared().ByRefNum(target.vRefNum);
    if (!volume)
        return nsvErr;
    DescribeVolume(*volume, &captured);
    struct stat info {};
    if (lstat(captured.path.c_str(), &info) != 0)
        return platform::ErrFromErrno(errno);
    if (S_ISDIR(info.st_mode))
        captured.flags |= AliasData::kTargetIsFolder;
    if (captured.path == volume->mountPoint)
        captured.flags |= AliasData::kTargetIsRoot;
    // Reads one level per component below the root. For "/mnt/d/a/b" on a volume mounted at
    // "/mnt/d", parts are {"a","b"}, levels become [b, a], and the root itself is never read. A
    // root target gets no levels.
    std::vector<std::string> parts = Components(captured.VolumeRelativePath());
    std::string path = captured.path;
    for (size_t i = 0; i < parts.size(); ++i) {
        AliasLevel level;
        err = ReadLevel(path, &level);
        if (err != noErr)
            return err;
        captured.levels.push_back(std::move(level));
        path = ItemPaths::Parent(path);
    }
    if (anchor) {
        std::string anchorPath;
        err = ItemPaths::PathOf(*anchor, &anchorPath);
        if (err != noErr)
            return err;
        // The path is measured from the anchor's parent folder, not from the anchor file itself.
        captured.relativePath = RelativeTo(ItemPaths::Parent(anchorPath), captured.path);
    }
    captured.userType = data->userType;
    *data = std::move(captured);
    return noErr;
}

std::string AliasCapture::RelativeTo(const std::string& folder, const std::string& path)
{
    std::vector<std::string> from = Components(folder);
    std::vector<std::string> to = Components(path);
    size_t common = 0;
    // Example: folder "/home/u/docs" and path "/home/u/pics/x" share 2 components, giving one ".."
    // and then "pics/x", so the result is "../pics/x". Identical paths give ".".
    while (common < from.size() && common < to.size() && from[common] == to[common])
        ++common;
    std::string relative;
    for (size_t i = common; i < from.size(); ++i)
        relative += relative.empty() ? ".." : "/..";
    for (size_t i = common; i < to.size(); ++i)
        relative += (relative.empty() ? "" : "/") + to[i];
    return relative.empty() ? "." : relative;
}

std::string AliasCapture::ServerOf(const std::string& source)
{
    // "//server/share" gives "server", and "//server" with no further slash gives the rest of the
    // string.
    if (source.rfind("//", 0) == 0) {
        size_t end = source.find('/', 2);
        return source.substr(2, end == std::string::npos ? std::string::npos : end - 2);
    }
    size_t colon = source.find(':');
    // With no colon, or a colon first, there is no host (for example "/dev/sda1"). "user@host:/p"
    // gives "host", since the part up to the last '@' is dropped.
    if (colon == std::string::npos || colon == 0)
        return {};
    std::string host = source.substr(0, colon);
    size_t at = host.rfind('@');
    return at == std::string::npos ? host : host.substr(at + 1);
}

} // namespace aliases
