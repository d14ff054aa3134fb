/*
 * Tells whether an item is an AppleSingle file holding no data fork. It can decide this from an
 * already parsed container, or by reading only the header and entry table from disk. The path form
 * opens without following links or blocking, and it accepts only regular files.
 */
#include "platform/AppleSingle.h"

#include "platform/BigEndian.h"
#include "platform/Errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {

bool AppleSingle::HoldsOnlyResources(const AppleDouble& container)
{
    if (container.GetFormat() != AppleDouble::Format::kAppleSingle)
        return false;
    const AppleDouble::Entry* data = container.FindEntry(kAppleDataForkEntry);
    return !data || data->data.empty();
}

// Any read error, or reaching end of file before `size` bytes, gives false.
static bool ReadAt(int fd, UInt8* buffer, size_t size, off_t at)
{
    size_t done = 0;
    while (done < size) {
        ssize_t n = pread(fd, buffer + done, size - done, at + off_t(done));
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

bool AppleSingle::IsAllResourceFile(int fd, UInt64 fileSize)
{
    if (fileSize < kAppleHeaderSize)
        return false;
    UInt8 header[kAppleHeaderSize];
    // Only the AppleSingle magic is accepted here, although ReadTable would also take AppleDouble.
    if (!ReadAt(fd, header, sizeof header, 0) || GetBig32(header) != kAppleSingleMagic)
        return false;
    size_t tableSize = AppleDouble::TableSize(GetBig16(header + 24));
    if (tableSize > fileSize)
        return false;
    std::vector<UInt8> table(tableSize);
    // Reads exactly the header and table, which is all ReadTable needs. Data past the table is
    // checked only through the sizes the table records.
    if (!ReadAt(fd, table.data(), tableSize, 0))
        return false;
    AppleDouble::Format format;
    std::vector<AppleDouble::TableEntry> entries;
    if (AppleDouble::ReadTable(table.data(), table.size(), fileSize, format, entries) != noErr)
        return false;
    for (const AppleDouble::TableEntry& e : entries) {
        if (e.id == kAppleDataForkEntry && e.length != 0)
            return false;
    }
    return true;
}

bool AppleSingle::IsAllResourceFile(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool result = fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
        && IsAllResourceFile(fd, UInt64(st.st_size));
    close(fd);
    return result;
}

} // namespace platform
