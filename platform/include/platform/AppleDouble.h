// The AppleSingle and AppleDouble containers (version 2): a header, a table of entries and
// their data. An AppleDouble file is the `._name` companion that carries an item's resource fork
// and Finder info beside it; an AppleSingle file carries the data fork too. Both share one
// layout and differ only in their magic number, so one class reads and writes both.
//
// Entries this layer does not use are kept with their data and written back. The Finder-info
// entry of a companion written by macOS is longer than 32 bytes: after the Finder info come two
// padding bytes and an extended-attribute block ("ATTR" header) whose offsets count from the
// start of the file. That tail is kept byte for byte and, whenever possible, written back at the
// same file offset so that its offsets stay true.
#pragma once

#include "platform/Types.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace platform {

// Entry ids of the container.
enum : UInt32 {
    kAppleDataForkEntry = 1,
    kAppleResourceForkEntry = 2,
    kAppleRealNameEntry = 3,
    kAppleCommentEntry = 4,
    kAppleFileDatesEntry = 8,
    kAppleFinderInfoEntry = 9,
};

constexpr UInt32 kAppleSingleMagic = 0x00051600;
constexpr UInt32 kAppleDoubleMagic = 0x00051607;
constexpr UInt32 kAppleVersion2 = 0x00020000;
constexpr size_t kAppleHeaderSize = 26;       // magic, version, filler, entry count
constexpr size_t kAppleEntryDescriptorSize = 12;
constexpr size_t kFinderInfoSize = 32;

using FinderInfoBytes = std::array<UInt8, kFinderInfoSize>;

class AppleDouble {
public:
    enum class Format { kAppleSingle, kAppleDouble };

    struct Entry {
        UInt32 id = 0;
        std::vector<UInt8> data;
        UInt32 readOffset = 0;  // where the entry was found; 0 for a new entry
    };

    explicit AppleDouble(Format format = Format::kAppleDouble);

    // Reads a container. Anything that is not a well-formed version 2 container (cut short, an
    // unknown magic or version, an entry outside the file, overlapping entries, a repeated
    // entry id) gives ioErr and leaves `out` unchanged. Never reads outside [data, data+size).
    static OSErr Parse(const UInt8* data, size_t size, AppleDouble& out);
    struct TableEntry {
        UInt32 id = 0;
        UInt32 offset = 0;
        UInt32 length = 0;
    };
    // Reads the header and entry table from the first `available` bytes of a container whose
    // whole size is `fileSize`, checking every entry against the whole size. Gives ioErr for a
    // damaged table and eofErr when `available` is too short to hold the table (read more: the
    // table needs TableSize(entry count at offset 24) bytes).
    static OSErr ReadTable(const UInt8* data, size_t available, UInt64 fileSize, Format& format,
        std::vector<TableEntry>& table);
    static size_t TableSize(UInt16 entryCount);

    std::vector<UInt8> Serialize() const;

    Format GetFormat() const { return fFormat; }
    void SetFormat(Format format) { fFormat = format; }

    // The 32 bytes of Finder info, zeros when there is none.
    FinderInfoBytes FinderInfo() const;
    void SetFinderInfo(const FinderInfoBytes& info);
    // The bytes kept after the 32 bytes of Finder info (macOS's attribute block), if any.
    std::vector<UInt8> FinderInfoTail() const;
    bool HasAttributeBlock() const;

    std::vector<UInt8> ResourceFork() const;
    void SetResourceFork(std::vector<UInt8> bytes);

    // The data-fork entry: absent, or present with its bytes.
    bool HasEntry(UInt32 id) const;
    const Entry* FindEntry(UInt32 id) const;
    void SetEntry(UInt32 id, std::vector<UInt8> data);
    void RemoveEntry(UInt32 id);
    const std::vector<Entry>& Entries() const { return fEntries; }

    // True when the container holds something besides an empty resource fork and zero Finder
    // info: an attribute block or an entry this layer does not use.
    bool HoldsOtherData() const;

private:
    Entry* FindMutable(UInt32 id);
    static void RebaseAttributeBlock(std::vector<UInt8>& entry, SInt64 delta);

    Format fFormat;
    std::array<UInt8, 16> fFiller{};
    std::vector<Entry> fEntries;
};

} // namespace platform
