#include "files/ItemMetadata.h"

#include "files/DirectoryListing.h"
#include "platform/Errors.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace files {

UInt16 ItemMetadata::FinderFlags(const FinderInfoBytes& info)
{
    return UInt16((info.bytes[8] << 8) | info.bytes[9]);
}

void ItemMetadata::SetFinderFlags(FinderInfoBytes* info, UInt16 flags)
{
    info->bytes[8] = UInt8(flags >> 8);
    info->bytes[9] = UInt8(flags);
}

void ItemMetadata::AddDerivedFlags(const Location& location, FinderInfoBytes* info)
{
    UInt16 flags = FinderFlags(*info);
    if (!location.isRoot && !location.name.empty() && location.name[0] == '.')
        flags |= kIsInvisible;
    if (location.Exists() && S_ISLNK(location.info.stx_mode))
        flags |= kIsAlias;
    SetFinderFlags(info, flags);
}

bool ItemMetadata::HasCompanion(const Location& location)
{
    if (location.isRoot)
        return false;
    int known = DirectoryListing::Shared().HasCompanion(*location.volume, location.parentId,
        location.parentFd, location.name);
    if (known >= 0)
        return known == 1;
    std::string companion = DirectoryListing::CompanionName(location.name);
    struct stat info {};
    return fstatat(location.parentFd, companion.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

OSErr ItemMetadata::Read(const Location& location, int hasCompanion, Facts* facts)
{
    *facts = Facts();
    (void)location;
    (void)hasCompanion;
    // Finder information and resource forks come with the fork store; until then every item
    // reads as having neither.
    return noErr;
}

OSErr ItemMetadata::WriteFinderInfo(const Location& location, const FinderInfoBytes& info)
{
    FinderInfoBytes stored = info;
    UInt16 flags = FinderFlags(stored) & ~UInt16(kIsAlias);
    if (!location.isRoot && !location.name.empty() && location.name[0] == '.')
        flags &= ~UInt16(kIsInvisible);
    SetFinderFlags(&stored, flags);
    static const FinderInfoBytes kEmpty {};
    if (std::memcmp(&stored, &kEmpty, sizeof stored) == 0)
        return noErr;  // nothing to keep
    return unimpErr;
}

} // namespace files
