/*
 * Answers per-volume questions that need the file system itself: space from statvfs, whether user
 * extended attributes can be kept, and a backup date. The date is read first from an attribute on
 * the mount point and then from a state file of key and date records. Writing it uses the
 * attribute unless the volume is read-only or the attribute write fails.
 */
#include "files/VolumeInfo.h"

#include "core/PosixErrors.h"
#include "files/StateFile.h"
#include "platform/Errors.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/statvfs.h>
#include <sys/xattr.h>

namespace files {

namespace {

constexpr char kBackupDateAttribute[] = "user.mirrorlane.backup-date";

StateFile& DatesFile()
{
    static StateFile file("volume-dates");
    return file;
}

std::map<std::string, UInt32> ReadDates()
{
    std::map<std::string, UInt32> dates;
    StateFile::Cursor cursor;
    // A fresh cursor reads every record, and a later record for a key overwrites an earlier one,
    // so the last date appended wins.
    DatesFile().ReadNew(cursor, [&](const StateFile::Record& record) {
        if (record.size() >= 2)
            dates[record[0]] = UInt32(std::strtoul(record[1].c_str(), nullptr, 10));
    });
    return dates;
}

} // namespace

OSErr VolumeInfo::GetSpace(const Volume& volume, Space* space)
{
    struct statvfs info {};
    if (statvfs(volume.mountPoint.c_str(), &info) != 0)
        return platform::ErrFromErrno(errno, platform::ErrnoContext::kDirectory);
    // e.g. f_frsize 4096 and f_blocks 1000 give totalBytes 4096000.
    UInt64 unit = info.f_frsize ? info.f_frsize : info.f_bsize;
    space->blockSize = unit ? unit : 512;
    space->totalBytes = UInt64(info.f_blocks) * unit;
    space->freeBytes = UInt64(info.f_bavail) * unit;
    space->filesUsed = info.f_files >= info.f_ffree ? UInt64(info.f_files - info.f_ffree) : 0;
    return noErr;
}

bool VolumeInfo::KeepsComments(const Volume& volume)
{
    static std::map<std::string, bool> known;
    auto found = known.find(volume.key);
    if (found != known.end())
        return found->second;
    // Asking for an attribute that is not there tells whether the file system keeps any.
    ssize_t result = lgetxattr(volume.mountPoint.c_str(), "user.mirrorlane.probe", nullptr, 0);
    // Any answer from the attribute store, even "no such attribute", shows that user attributes
    // are supported. The result is cached per key for the life of the process.
    bool keeps = result >= 0 || errno == ENODATA || errno == ERANGE;
    known[volume.key] = keeps;
    return keeps;
}

UInt32 VolumeInfo::BackupDate(const Volume& volume)
{
    char text[32] = {};
    // One byte stays free so the zero-filled buffer always ends in a terminator. An empty or
    // missing attribute falls back to the state file, and 0 means no date anywhere.
    ssize_t length = lgetxattr(volume.mountPoint.c_str(), kBackupDateAttribute, text, sizeof text - 1);
    if (length > 0)
        return UInt32(std::strtoul(text, nullptr, 10));
    auto dates = ReadDates();
    auto found = dates.find(volume.key);
    return found != dates.end() ? found->second : 0;
}

void VolumeInfo::SetBackupDate(const Volume& volume, UInt32 date)
{
    std::string text = std::to_string(date);
    if (!volume.readOnly
        && lsetxattr(volume.mountPoint.c_str(), kBackupDateAttribute, text.data(), text.size(), 0) == 0)
        return;
    std::vector<StateFile::Record> records {{volume.key, text}};
    StateFile::Cursor cursor;
    DatesFile().Append(records, cursor, [](const StateFile::Record&) {});
}

} // namespace files
