/*
 * Stores an item's resource fork and Finder info in one of two places. They go inside the item
 * itself when it is an AppleSingle file with no data fork, or else in a companion AppleDouble file
 * named "._" plus the item's name, in the same folder. Read prefers the AppleSingle form and falls
 * back to the companion. Write picks the form from the item's kind, size and current form, and
 * from whether its data fork is open, as reported by the query installed with
 * SetDataForkOpenQuery. WriteResourceFork and WriteFinderInfo read both forks, change one and
 * write both back.
 */
#include "platform/ForkStore.h"

#include "core/PosixErrors.h"
#include "platform/AppleSingle.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool IsZero(const FinderInfoBytes& info)
{
    return std::all_of(info.begin(), info.end(), [](UInt8 b) { return b == 0; });
}

// Nothing left worth a companion or an AppleSingle file.
bool NothingToKeep(const AppleDouble& container)
{
    return container.ResourceFork().empty() && IsZero(container.FinderInfo())
        && !container.HoldsOtherData();
}

OSErr ParseFile(const std::string& path, AppleDouble& out)
{
    std::vector<UInt8> bytes;
    if (OSErr err = AtomicFile::ReadAll(path, bytes, ForkStore::kReadLimit); err != noErr)
        return err;
    return AppleDouble::Parse(bytes.data(), bytes.size(), out);
}

void Fill(const AppleDouble& container, ItemForks& out)
{
    out.resourceFork = container.ResourceFork();
    out.finderInfo = container.FinderInfo();
}

void Apply(const ItemForks& forks, AppleDouble& container)
{
    container.SetResourceFork(forks.resourceFork);
    container.SetFinderInfo(forks.finderInfo);
}

OSErr Unlink(const std::string& path)
{
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        return ErrFromErrno(errno, ErrnoContext::kForkFile);
    return noErr;
}

} // namespace

// Trailing slashes are dropped first, so "/a/b/" gives "/a/._b" and "b" gives "._b". "/", ".",
// ".." and an empty path give an empty string, which callers treat as having no companion.
std::string ForkStore::CompanionPath(const std::string& itemPath)
{
    std::string path = itemPath;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return {};
    return folder + "._" + name;
}

bool ForkStore::IsCompanionName(std::string_view name)
{
    // "._" alone is not a companion name; at least one character must follow it.
    return name.size() > 2 && name.substr(0, 2) == "._";
}

std::string ForkStore::ItemNameOfCompanion(std::string_view companionName)
{
    return IsCompanionName(companionName) ? std::string(companionName.substr(2)) : std::string();
}

bool ForkStore::IsAllResourceFile(const std::string& itemPath)
{
    return AppleSingle::IsAllResourceFile(itemPath);
}

OSErr ForkStore::ReadCompanion(const std::string& itemPath, AppleDouble& out, bool& exists)
{
    exists = false;
    std::string companion = CompanionPath(itemPath);
    if (companion.empty())
        return noErr;
    std::vector<UInt8> bytes;
    OSErr err = AtomicFile::ReadAll(companion, bytes, kReadLimit);
    // A missing companion, one that is a link or not a regular file, or a name that is too long
    // counts as no companion rather than an error. A file that is present but fails to parse is an
    // error.
    if (err == fnfErr || err == notAFileErr || err == bdNamErr)
        return noErr;  // none, or something that is not a companion
    if (err != noErr)
        return err;
    if ((err = AppleDouble::Parse(bytes.data(), bytes.size(), out)) != noErr)
        return err;
    exists = true;
    return noErr;
}

OSErr ForkStore::Read(const std::string& itemPath, ItemForks& out, ForkStorage* storage,
    const ItemHint& hint)
{
    // The hint lets a caller that already has stat results skip lstat. lstat does not follow
    // links, so a link is never taken for an AppleSingle file.
    bool regular = hint.isRegularFile;
    UInt64 size = hint.size;
    if (!hint.statKnown) {
        struct stat st;
        if (lstat(itemPath.c_str(), &st) != 0)
            return ErrFromErrno(errno, ErrnoContext::kForkFile);
        regular = S_ISREG(st.st_mode);
        size = UInt64(st.st_size);
    }
    // The size test avoids opening files too short to hold a header. A file that looks
    // all-resource but fails to parse, or holds data, falls through to the companion.
    if (regular && size >= kAppleHeaderSize && AppleSingle::IsAllResourceFile(itemPath)) {
        AppleDouble container;
        if (ParseFile(itemPath, container) == noErr && AppleSingle::HoldsOnlyResources(container)) {
            Fill(container, out);
            if (storage)
                *storage = ForkStorage::kAppleSingle;
            return noErr;
        }
    }
    ItemForks result;
    ForkStorage where = ForkStorage::kNone;
    // A hint that the companion is known to be absent saves reading it.
    if (hint.companion != ItemHint::Companion::kAbsent) {
        AppleDouble container;
        bool exists = false;
        if (OSErr err = ReadCompanion(itemPath, container, exists); err != noErr)
            return err;
        if (exists) {
            Fill(container, result);
            where = ForkStorage::kCompanion;
        }
    }
    out = std::move(result);
    if (storage)
        *storage = where;
    return noErr;
}

OSErr ForkStore::WriteCompanion(const std::string& itemPath, AppleDouble& container, bool exists,
    mode_t itemMode)
{
    std::string companion = CompanionPath(itemPath);
    if (companion.empty())
        return bdNamErr;
    // When there is nothing to keep, an existing companion is removed and a missing one is never
    // created.
    if (NothingToKeep(container))
        return exists ? Unlink(companion) : OSErr(noErr);
    std::vector<UInt8> bytes = container.Serialize();
    // The companion gets the item's read and write bits plus read and write for the owner: 0644
    // stays 0644, 0400 becomes 0600, and 0755 becomes 0644.
    mode_t mode = (itemMode & 0666) | 0600;
    return AtomicFile::Replace(companion, bytes.data(), bytes.size(), mode);
}

// The item is, or becomes, an all-resource AppleSingle file: its own contents are replaced.
OSErr ForkStore::WriteAppleSingle(const std::string& itemPath, const ItemForks& forks)
{
    AppleDouble container(AppleDouble::Format::kAppleSingle);
    bool companionExists = false;
    // When the item already is an AppleSingle file, its contents are the base. Otherwise any
    // companion is converted to AppleSingle so that its other entries carry over.
    if (AppleSingle::IsAllResourceFile(itemPath)) {
        if (OSErr err = ParseFile(itemPath, container); err != noErr)
            return err;
    } else {
        AppleDouble companion;
        if (OSErr err = ReadCompanion(itemPath, companion, companionExists); err != noErr)
            return err;
        if (companionExists) {
            container = std::move(companion);
            container.SetFormat(AppleDouble::Format::kAppleSingle);
        }
    }
    Apply(forks, container);
    std::vector<UInt8> bytes;
    // When there is nothing to keep, the item is written empty.
    if (!NothingToKeep(container))
        bytes = container.Serialize();
    if (OSErr err = AtomicFile::Replace(itemPath, bytes.data(), bytes.size()); err != noErr)
        return err;
    // The AppleSingle file now holds everything; a crash before this leaves a stale companion,
    // which the AppleSingle file takes precedence over.
    return companionExists ? Unlink(CompanionPath(itemPath)) : OSErr(noErr);
}

namespace {
// Set through SetDataForkOpenQuery; while it is null, no data fork counts as open.
ForkStore::DataForkOpenQuery gDataForkOpenQuery = nullptr;
}

void ForkStore::SetDataForkOpenQuery(DataForkOpenQuery query)
{
    gDataForkOpenQuery = query;
}

OSErr ForkStore::Write(const std::string& itemPath, const ItemForks& forks)
{
    struct stat st;
    if (lstat(itemPath.c_str(), &st) != 0)
        return ErrFromErrno(errno, ErrnoContext::kForkFile);
    // Only regular files can hold forks themselves; any other item always uses a companion.
    if (S_ISREG(st.st_mode)) {
        bool allResource = st.st_size >= off_t(kAppleHeaderSize) && AppleSingle::IsAllResourceFile(itemPath);
        bool dataForkOpen = gDataForkOpenQuery && gDataForkOpenQuery(st.st_dev, st.st_ino);
        // An all-resource file whose data fork is open is first moved to companion form, and the
        // write then continues to the companion below. A file whose data fork is closed stays
        // AppleSingle, and an empty file given a resource fork becomes one.
        if (dataForkOpen && allResource) {
            if (OSErr err = MoveToCompanionForm(itemPath); err != noErr)
                return err;
        } else if (!dataForkOpen && (allResource || (st.st_size == 0 && !forks.resourceFork.empty()))) {
            return WriteAppleSingle(itemPath, forks);
        }
    }
    AppleDouble container;
    bool exists = false;
    if (OSErr err = ReadCompanion(itemPath, container, exists); err != noErr)
        return err;
    Apply(forks, container);
    return WriteCompanion(itemPath, container, exists, st.st_mode);
}

OSErr ForkStore::WriteResourceFork(const std::string& itemPath, std::vector<UInt8> fork)
{
    ItemForks forks;
    // Reading first keeps the Finder info intact; WriteFinderInfo does the same for the resource
    // fork.
    if (OSErr err = Read(itemPath, forks); err != noErr)
        return err;
    forks.resourceFork = std::move(fork);
    return Write(itemPath, forks);
}

OSErr ForkStore::WriteFinderInfo(const std::string& itemPath, const FinderInfoBytes& info)
{
    ItemForks forks;
    if (OSErr err = Read(itemPath, forks); err != noErr)
        return err;
    forks.finderInfo = info;
    return Write(itemPath, forks);
}

OSErr ForkStore::MoveToCompanionForm(const std::string& itemPath)
{
    if (!AppleSingle::IsAllResourceFile(itemPath))
        return noErr;
    AppleDouble container;
    if (OSErr err = ParseFile(itemPath, container); err != noErr)
        return err;
    struct stat st;
    if (lstat(itemPath.c_str(), &st) != 0)
        return ErrFromErrno(errno, ErrnoContext::kForkFile);
    AppleDouble companion = container;  // keeps where each entry was, for the attribute block
    companion.SetFormat(AppleDouble::Format::kAppleDouble);
    // The companion must not carry the data fork, since the item's own file takes that role once
    // it is truncated.
    companion.RemoveEntry(kAppleDataForkEntry);
    // Passing exists as true means that, when there is nothing to keep, any stale companion is
    // removed. The companion is written before the item is truncated, so a failure here leaves the
    // forks in the item.
    if (OSErr err = WriteCompanion(itemPath, companion, true, st.st_mode); err != noErr)
        return err;
    int fd = open(itemPath.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return ErrFromErrno(errno, ErrnoContext::kForkFile);
    OSErr err = noErr;
    // Emptying the item leaves it an ordinary empty file for its data fork.
    if (ftruncate(fd, 0) != 0 || fsync(fd) != 0)
        err = ErrFromErrno(errno, ErrnoContext::kForkFile);
    close(fd);
    return err;
}

OSErr ForkStore::MoveCompanion(const std::string& fromItemPath, const std::string& toItemPath)
{
    std::string from = CompanionPath(fromItemPath);
    std::string to = CompanionPath(toItemPath);
    if (from.empty() || to.empty())
        return bdNamErr;
    // Having no companion to move is not an error.
    if (rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT)
        return ErrFromErrno(errno, ErrnoContext::kForkFile);
    return noErr;
}

OSErr ForkStore::RemoveCompanion(const std::string& itemPath)
{
    std::string companion = CompanionPath(itemPath);
    return companion.empty() ? OSErr(noErr) : Unlink(companion);
}

} // namespace platform
