/*
 * Parses the resource fork byte format into a flat list of ResourceEntry values and serializes
 * that list back. Parse checks the header's offsets and lengths against the byte count, and
 * ParseMap walks the type list, each reference list and the name list, copying each resource's
 * data out. Header and map bytes not held in entries are kept so that Serialize can write them
 * again. Serialize lays out a fresh fork with entries grouped by type in order of first
 * appearance, checking each offset against the width of its field.
 */
#include "platform/ResourceFork.h"

#include "platform/BigEndian.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace platform {

namespace {

// A type entry holds the type (4 bytes), its count minus one (2) and its reference list offset
// (2). A reference holds the ID (2), name offset (2), attributes (1), data offset (3) and a
// reserved word (4).
constexpr size_t kTypeEntrySize = 8;
constexpr size_t kReferenceSize = 12;
// Name offset meaning the resource has no name.
constexpr UInt16 kNoName = 0xFFFF;
// Largest data offset that fits the 3-byte field.
constexpr UInt32 kMaxDataOffset = 0xFFFFFF;

// Whether [offset, offset + length) lies inside [0, limit), without overflow.
bool Inside(UInt64 offset, UInt64 length, UInt64 limit)
{
    // Comparing length with limit - offset keeps the sum from overflowing. For example, offset 10
    // and length 6 with limit 16 pass, while length 7 fails.
    return offset <= limit && length <= limit - offset;
}

} // namespace

ResourceFork::ResourceFork() = default;

std::vector<ResType> ResourceFork::Types() const
{
    std::vector<ResType> types;
    std::unordered_set<ResType> seen;
    for (const ResourceEntry& e : fEntries) {
        // Each type is listed once, in order of first appearance.
        if (seen.insert(e.type).second)
            types.push_back(e.type);
    }
    return types;
}

long ResourceFork::Find(ResType type, SInt16 id) const
{
    for (size_t i = 0; i < fEntries.size(); ++i) {
        if (fEntries[i].type == type && fEntries[i].id == id)
            return long(i);
    }
    return -1;
}

long ResourceFork::FindNamed(ResType type, const std::string& name) const
{
    for (size_t i = 0; i < fEntries.size(); ++i) {
        if (fEntries[i].type == type && fEntries[i].hasName && fEntries[i].name == name)
            return long(i);
    }
    return -1;
}

OSErr ResourceFork::ParseMap(const UInt8* map, size_t mapLength, const UInt8* data,
    size_t dataLength, std::vector<ResourceEntry>& entries)
{
    if (mapLength < kMapHeaderSize + 2)
        return mapReadErr;
    // Offsets of the type list and the name list, read from the map header; the type list offset
    // must leave room for its 2-byte count.
    size_t typeList = GetBig16(map + 24);
    size_t nameList = GetBig16(map + 26);
    if (!Inside(typeList, 2, mapLength) || nameList > mapLength)
        return mapReadErr;
    // Counts are stored minus one, so 0xFFFF plus one wraps through UInt16 to 0, the empty type
    // list.
    size_t typeCount = UInt16(GetBig16(map + typeList) + 1);
    if (!Inside(typeList + 2, typeCount * kTypeEntrySize, mapLength))
        return mapReadErr;
    UInt64 referencesSeen = 0;
    UInt64 dataSeen = 0;
    for (size_t t = 0; t < typeCount; ++t) {
        const UInt8* typeEntry = map + typeList + 2 + t * kTypeEntrySize;
        ResType type = GetBig32(typeEntry);
        size_t count = UInt16(GetBig16(typeEntry + 4) + 1);
        // Reference list offsets count from the start of the type list, not from the map.
        size_t references = typeList + GetBig16(typeEntry + 6);
        if (!Inside(references, count * kReferenceSize, mapLength))
            return mapReadErr;
        // Reference lists and data that overlap would let a small file claim far more than it
        // holds; a sound fork never needs more than it has.
        referencesSeen += count * kReferenceSize;
        if (referencesSeen > mapLength)
            return mapReadErr;
        for (size_t r = 0; r < count; ++r) {
            const UInt8* ref = map + references + r * kReferenceSize;
            ResourceEntry e;
            e.type = type;
            e.id = SInt16(GetBig16(ref));
            e.attributes = ref[4];
            e.reserved = GetBig32(ref + 8);
            UInt16 nameOffset = GetBig16(ref + 2);
            // A name is a length byte followed by its characters, and both the byte and the
            // characters must lie inside the map.
            if (nameOffset != kNoName) {
                size_t at = nameList + nameOffset;
                if (!Inside(at, 1, mapLength) || !Inside(at + 1, map[at], mapLength))
                    return mapReadErr;
                e.hasName = true;
                e.name.assign(reinterpret_cast<const char*>(map + at + 1), map[at]);
            }
            // Data offsets count from the start of the data section, where each resource is a
            // 4-byte length followed by its bytes.
            UInt32 dataOffset = GetBig24(ref + 5);
            if (!Inside(dataOffset, 4, dataLength))
                return mapReadErr;
            UInt32 length = GetBig32(data + dataOffset);
            if (!Inside(dataOffset + 4, length, dataLength))
                return mapReadErr;
            // Example: a 14-byte data section and two references both at offset 0 with length 10;
            // the first counts 14 and the second brings the total to 28, which is refused.
            dataSeen += 4 + UInt64(length);
            if (dataSeen > dataLength)
                return mapReadErr;
            e.data.assign(data + dataOffset + 4, data + dataOffset + 4 + length);
            entries.push_back(std::move(e));
        }
    }
    return noErr;
}

OSErr ResourceFork::Parse(const UInt8* bytes, size_t size, ResourceFork& out)
{
    // Zero bytes gives eofErr; anything shorter than a header gives mapReadErr.
    if (size == 0)
        return eofErr;
    if (size < kHeaderSize)
        return mapReadErr;
    UInt32 dataOffset = GetBig32(bytes);
    UInt32 mapOffset = GetBig32(bytes + 4);
    UInt32 dataLength = GetBig32(bytes + 8);
    UInt32 mapLength = GetBig32(bytes + 12);
    if (!Inside(dataOffset, dataLength, size) || !Inside(mapOffset, mapLength, size))
        return mapReadErr;
    const UInt8* map = bytes + mapOffset;
    ResourceFork result;
    if (mapLength < kMapHeaderSize)
        return mapReadErr;
    if (OSErr err = ParseMap(map, mapLength, bytes + dataOffset, dataLength, result.fEntries);
        err != noErr)
        return err;
    // The reserved header bytes are taken only when neither section starts before kDataStart;
    // otherwise they stay as the new ResourceFork left them.
    if (dataOffset >= kDataStart && mapOffset >= kDataStart)
        std::memcpy(result.fReservedHeader.data(), bytes + kHeaderSize, result.fReservedHeader.size());
    std::memcpy(result.fMapHeader.data(), map, kHeaderSize);
    // When the map's first bytes repeat the file header, Serialize writes the new header there;
    // otherwise the old bytes are written back unchanged.
    result.fMapHeaderIsCopy = std::memcmp(map, bytes, kHeaderSize) == 0;
    std::memcpy(result.fMapReserved.data(), map + 16, result.fMapReserved.size());
    result.fMapAttributes = GetBig16(map + 22);
    out = std::move(result);
    return noErr;
}

OSErr ResourceFork::Serialize(std::vector<UInt8>& out) const
{
    std::vector<ResType> types = Types();
    // At most 0x10000 types, since the count is stored minus one in 16 bits.
    if (types.size() > 0x10000)
        return addResFailed;
    std::unordered_map<ResType, std::vector<const ResourceEntry*>> byType;
    for (const ResourceEntry& e : fEntries)
        byType[e.type].push_back(&e);

    std::vector<UInt8> data;
    std::vector<UInt8> typeList;
    std::vector<UInt8> references;
    std::vector<UInt8> names;
    // An empty fork stores 0xFFFF here: a size of 0 minus one, truncated to 16 bits.
    AppendBig16(typeList, UInt16(types.size() - 1));
    // Reference lists follow the count and all the type entries; with 3 types the first list
    // starts at 2 + 3 * 8 = 26 bytes into the type list.
    size_t referencesStart = 2 + types.size() * kTypeEntrySize;
    for (ResType type : types) {
        size_t count = 0;
        size_t listOffset = referencesStart + references.size();
        for (const ResourceEntry* entry : byType[type]) {
            const ResourceEntry& e = *entry;
            // Checked before anything is appended: the data offset must fit 24 bits, the length 32
            // bits and the name's length one byte.
            if (data.size() > kMaxDataOffset || e.data.size() > 0xFFFFFFFFu || e.name.size() > 255)
                return addResFailed;
            UInt16 nameOffset = kNoName;
            if (e.hasName) {
                // Name offsets stay below kNoName, so no offset reads as unnamed.
                if (names.size() >= kNoName)
                    return addResFailed;
                nameOffset = UInt16(names.size());
                names.push_back(UInt8(e.name.size()));
                names.insert(names.end(), e.name.begin(), e.name.end());
            }
            AppendBig16(references, UInt16(e.id));
            AppendBig16(references, nameOffset);
            AppendBig8(references, e.attributes);
            AppendBig24(references, UInt32(data.size()));
            AppendBig32(references, e.reserved);
            AppendBig32(data, UInt32(e.data.size()));
            data.insert(data.end(), e.data.begin(), e.data.end());
            ++count;
        }
        // The list offset must fit its 16-bit field, and the count, stored minus one, 16 bits.
        if (listOffset > 0xFFFF || count > 0x10000)
            return addResFailed;
        AppendBig32(typeList, type);
        AppendBig16(typeList, UInt16(count - 1));
        AppendBig16(typeList, UInt16(listOffset));
    }
    // The name list follows the map header, the type list and the references. Its offset must fit
    // 16 bits, and the whole file must fit 32 bits.
    size_t nameListOffset = kMapHeaderSize + typeList.size() + references.size();
    size_t mapLength = nameListOffset + names.size();
    UInt64 fileSize = UInt64(kDataStart) + data.size() + mapLength;
    if (nameListOffset > 0xFFFF || fileSize > 0xFFFFFFFFu)
        return addResFailed;

    // The first kDataStart bytes hold the header and the kept reserved bytes; the data begins at
    // kDataStart.
    std::vector<UInt8> file(kDataStart, 0);
    UInt8 header[kHeaderSize];
    PutBig32(header, UInt32(kDataStart));
    PutBig32(header + 4, UInt32(kDataStart + data.size()));
    PutBig32(header + 8, UInt32(data.size()));
    PutBig32(header + 12, UInt32(mapLength));
    std::memcpy(file.data(), header, kHeaderSize);
    std::memcpy(file.data() + kHeaderSize, fReservedHeader.data(), fReservedHeader.size());
    file.insert(file.end(), data.begin(), data.end());
    const UInt8* mapHeader = fMapHeaderIsCopy ? header : fMapHeader.data();
    file.insert(file.end(), mapHeader, mapHeader + kHeaderSize);
    file.insert(file.end(), fMapReserved.begin(), fMapReserved.end());
    AppendBig16(file, fMapAttributes);
    // Type list offset: the list is written right after these header fields.
    AppendBig16(file, UInt16(kMapHeaderSize));
    AppendBig16(file, UInt16(nameListOffset));
    file.insert(file.end(), typeList.begin(), typeList.end());
    file.insert(file.end(), references.begin(), references.end());
    file.insert(file.end(), names.begin(), names.end());
    out = std::move(file);
    return noErr;
}

} // namespace platform
