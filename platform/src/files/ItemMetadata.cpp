#include "files/ItemMetadata.h"

#include "files/CatalogCache.h"
#include "files/DirectoryListing.h"
#include "platform/AppleSingle.h"
#include "platform/Errors.h"
#include "platform/ForkStore.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_map>

namespace files {

namespace {

// Enough for the source and the destination of a large tree: a walk that outgrows the memo
// checks every header again.
constexpr size_t kMemoLimit = 1 << 18;

// What the header check found for one state of one file.
struct FormatMemo {
    UInt64 size = 0;
    SInt64 modified = 0;
    SInt64 changed = 0;
    bool allResource = false;
};

std::unordered_map<UInt64, FormatMemo>& Memos()
{
    static std::unordered_map<UInt64, FormatMemo> memos;
    return memos;
}

SInt64 Nanoseconds(const statx_timestamp& t)
{
    return SInt64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

bool IsZero(const FinderInfoBytes& info)
{
    return std::all_of(info.begin(), info.end(), [](UInt8 b) { return b == 0; });
}

} // namespace

UInt16 ItemMetadata::FinderFlags(const FinderInfoBytes& info)
{
    return UInt16((info[8] << 8) | info[9]);
}

void ItemMetadata::SetFinderFlags(FinderInfoBytes* info, UInt16 flags)
{
    (*info)[8] = UInt8(flags >> 8);
    (*info)[9] = UInt8(flags);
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

std::string ItemMetadata::ForkPath(const Location& location)
{
    return location.ProcPath();
}

namespace {

// Whether the item has a companion: from the folder's listing when it is current, else from
// the catalog's kept facts about the companion's name (a missing companion is kept as missing
// until one is created). 1 yes, 0 no, -1 unknown (the name cannot be asked about).
int CompanionState(const Location& location)
{
    int known = DirectoryListing::Shared().HasCompanion(*location.volume, location.parentId,
        location.parentFd, location.name);
    if (known >= 0)
        return known;
    struct statx info {};
    int error = CatalogCache::Shared().Stat(*location.volume, location.parentId, location.parentFd,
        DirectoryListing::CompanionName(location.name), &info);
    if (error == ENOENT || error == ENAMETOOLONG)
        return 0;
    return error == 0 ? (S_ISREG(info.stx_mode) ? 1 : 0) : -1;
}

} // namespace

bool ItemMetadata::HasCompanion(const Location& location)
{
    if (location.isRoot)
        return false;
    return CompanionState(location) == 1;
}

bool ItemMetadata::IsAllResourceFile(const Location& location)
{
    const struct statx& info = location.info;
    if (location.isRoot || !location.Exists() || !S_ISREG(info.stx_mode) || info.stx_size < platform::kAppleHeaderSize)
        return false;
    UInt64 key = (UInt64(info.stx_dev_major) << 52) ^ (UInt64(info.stx_dev_minor) << 40) ^ info.stx_ino;
    auto& memos = Memos();
    auto found = memos.find(key);
    if (found != memos.end() && found->second.size == info.stx_size
        && found->second.modified == Nanoseconds(info.stx_mtime) && found->second.changed == Nanoseconds(info.stx_ctime))
        return found->second.allResource;
    int fd = openat(location.parentFd, location.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    bool allResource = fd >= 0 && platform::AppleSingle::IsAllResourceFile(fd, info.stx_size);
    if (fd >= 0)
        close(fd);
    if (memos.size() >= kMemoLimit)
        memos.clear();
    memos[key] = {info.stx_size, Nanoseconds(info.stx_mtime), Nanoseconds(info.stx_ctime), allResource};
    return allResource;
}

OSErr ItemMetadata::Read(const Location& location, int hasCompanion, Facts* facts)
{
    *facts = Facts();
    if (location.isRoot || !location.Exists())
        return noErr;
    bool allResource = IsAllResourceFile(location);
    if (!allResource) {
        if (hasCompanion < 0)
            hasCompanion = CompanionState(location);
        if (hasCompanion == 0)
            return noErr;  // neither form: nothing to read, no system call spent
    }
    platform::ItemHint hint;
    hint.statKnown = true;
    hint.isRegularFile = S_ISREG(location.info.stx_mode);
    // The header check is done (and remembered) above; a size of 0 tells the store to skip it.
    hint.size = allResource ? location.info.stx_size : 0;
    hint.companion = hasCompanion > 0 ? platform::ItemHint::Companion::kPresent
                                      : platform::ItemHint::Companion::kUnknown;
    platform::ItemForks forks;
    OSErr err = platform::ForkStore::Read(ForkPath(location), forks, nullptr, hint);
    if (err != noErr)
        return err;
    facts->finderInfo = forks.finderInfo;
    facts->resourceForkSize = forks.resourceFork.size();
    return noErr;
}

OSErr ItemMetadata::ReadResourceFork(const Location& location, std::vector<UInt8>* fork)
{
    fork->clear();
    if (location.isRoot)
        return noErr;
    platform::ItemForks forks;
    OSErr err = platform::ForkStore::Read(ForkPath(location), forks);
    if (err == noErr)
        *fork = std::move(forks.resourceFork);
    return err;
}

OSErr ItemMetadata::WriteResourceFork(const Location& location, std::vector<UInt8> fork)
{
    if (location.isRoot)
        return fork.empty() ? OSErr(noErr) : OSErr(wrgVolTypErr);
    DirectoryListing::Shared().Invalidate(*location.volume, location.parentId);
    return platform::ForkStore::WriteResourceFork(ForkPath(location), std::move(fork));
}

OSErr ItemMetadata::WriteFinderInfo(const Location& location, const FinderInfoBytes& info)
{
    FinderInfoBytes stored = info;
    UInt16 flags = FinderFlags(stored) & ~UInt16(kIsAlias);
    if (!location.isRoot && !location.name.empty() && location.name[0] == '.')
        flags &= ~UInt16(kIsInvisible);  // derived from the name, never stored
    SetFinderFlags(&stored, flags);
    if (location.isRoot)
        return IsZero(stored) ? OSErr(noErr) : OSErr(wrgVolTypErr);
    Facts current;
    if (Read(location, -1, &current) == noErr && current.finderInfo == stored)
        return noErr;  // unchanged: nothing to write
    DirectoryListing::Shared().Invalidate(*location.volume, location.parentId);
    return platform::ForkStore::WriteFinderInfo(ForkPath(location), stored);
}

} // namespace files
