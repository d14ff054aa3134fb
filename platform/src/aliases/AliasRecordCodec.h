// The bytes of an alias record. Everything is big-endian:
//
//   offset  size  field
//   0       4     user type (the caller's)
//   4       2     size of the whole record
//   6       4     signature 'MLal'
//   10      2     format version: high byte major (1), low byte minor (0)
//   12      2     flags (AliasData: folder, volume root, network volume)
//   14      2     number of entries
//   16      ...   entries: tag (2), length (2), that many bytes
//
// Entry tags: 1 absolute path, 2 volume identity, 3 volume name, 4 mount point, 5 mount source,
// 6 file-system type, 7 server name, 8 zone name, 9 path relative to the anchor, 16 one level
// (id 4, inode 8, birth seconds 8, birth nanoseconds 4, name): the target first, then each
// folder outwards. Readers skip tags they do not know, so a later minor version can add some;
// a later major version is refused. Every length is checked against the record: a damaged
// record decodes to paramErr, never to a read outside it.
#pragma once

#include "aliases/AliasData.h"

#include <vector>

namespace aliases {

class AliasRecordCodec {
public:
    static constexpr UInt32 kSignature = 0x4D4C616C;  // 'MLal'
    static constexpr UInt16 kVersion = 0x0100;
    static constexpr size_t kHeaderSize = 16;
    static constexpr size_t kMaxRecordSize = 0xFFFF;

    // paramErr when the record would not fit in 65535 bytes.
    static OSErr Encode(const AliasData& data, std::vector<UInt8>* bytes);
    static OSErr Decode(const UInt8* bytes, size_t size, AliasData* data);
};

} // namespace aliases
