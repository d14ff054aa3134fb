// The resource-file format: the published classic layout of a resource fork, read and written
// byte for byte (big-endian throughout).
//
//   header (16 bytes): data offset, map offset, data length, map length
//   reserved and application bytes up to offset 256
//   data: for each resource, a 4-byte length and its bytes
//   map: a copy of the header (16), next-map handle (4), file reference (2), attributes (2),
//        offset of the type list (2) and of the name list (2), both from the map's start;
//        type list: number of types - 1 (2), then per type: type (4), number of resources - 1
//        (2), offset of its reference list from the type list's start (2);
//        reference lists: per resource: id (2), name offset from the name list's start or -1
//        (2), attributes (1), data offset from the data's start (3), reserved handle (4);
//        name list: a length byte and the bytes of each name.
//
// A fork that was read and is written back unchanged gives the same bytes when it was laid out
// the usual way (data, then map; names in reference order), as the platform's own Resource
// Manager and the common tools lay it out. The reserved areas are kept.
#pragma once

#include "platform/Types.h"

#include <array>
#include <string>
#include <vector>

namespace platform {

struct ResourceEntry {
    ResType type = 0;
    SInt16 id = 0;
    UInt8 attributes = 0;
    bool hasName = false;
    std::string name;          // its bytes, at most 255
    std::vector<UInt8> data;
    UInt32 reserved = 0;       // the reference's handle field, kept as it was read
};

class ResourceFork {
public:
    static constexpr size_t kHeaderSize = 16;
    static constexpr size_t kDataStart = 256;
    static constexpr size_t kMapHeaderSize = 28;

    ResourceFork();

    // Reads a fork. A damaged one (cut short, offsets or counts pointing outside the data or the
    // map, a name running past the map) gives mapReadErr and leaves `out` unchanged; a fork of
    // zero bytes gives eofErr. Never reads outside [data, data+size).
    static OSErr Parse(const UInt8* data, size_t size, ResourceFork& out);
    // Lays the fork out; addResFailed when it does not fit the format's 24-bit data offsets and
    // 16-bit map offsets.
    OSErr Serialize(std::vector<UInt8>& out) const;

    std::vector<ResourceEntry>& Entries() { return fEntries; }
    const std::vector<ResourceEntry>& Entries() const { return fEntries; }
    UInt16 MapAttributes() const { return fMapAttributes; }
    void SetMapAttributes(UInt16 attributes) { fMapAttributes = attributes; }

    // The types in the order they are written (the order of each type's first resource).
    std::vector<ResType> Types() const;
    // Index in Entries() of a resource, or -1.
    long Find(ResType type, SInt16 id) const;
    long FindNamed(ResType type, const std::string& name) const;

private:
    static OSErr ParseMap(const UInt8* map, size_t mapLength, const UInt8* data,
        size_t dataLength, std::vector<ResourceEntry>& entries);

    std::array<UInt8, kDataStart - kHeaderSize> fReservedHeader{};
    std::array<UInt8, 6> fMapReserved{};  // next-map handle and file reference
    std::array<UInt8, kHeaderSize> fMapHeader{};
    bool fMapHeaderIsCopy = true;  // the map begins with a copy of the header
    UInt16 fMapAttributes = 0;
    std::vector<ResourceEntry> fEntries;
};

} // namespace platform
