// Reading and writing the small typed resources of a backup-set document. All of them work on
// the current resource file. Readers never read past a resource's end: a resource too short
// for its value counts as absent. Every resource and memory result goes to CheckError.
#pragma once

#include "platform/Types.h"

#include <optional>

namespace setresources {

enum : ResType {
    kAliasType = FOUR_CHAR("alis"),
    kDateType = FOUR_CHAR("BkDt"),
    kShortType = FOUR_CHAR("shrt"),
    kLongType = FOUR_CHAR("Ulng"),
    kStringType = FOUR_CHAR("STR "),
    kCharType = FOUR_CHAR("char"),
    kTypeListType = FOUR_CHAR("osta"),
    kLabelsType = FOUR_CHAR("Labl"),
    kPositionType = FOUR_CHAR("wPos"),
};

// The first two bytes as a big-endian 16-bit value.
std::optional<UInt16> ReadShort(SInt16 id);
// The low byte (offset 1) of a two-byte boolean.
std::optional<Boolean> ReadBoolean(SInt16 id);
// The first four bytes of type/id as a big-endian 32-bit value.
std::optional<UInt32> ReadLong(ResType type, SInt16 id);
// A "STR " resource's string: its length byte and as many of its characters as the resource
// holds. False when absent or empty.
Boolean ReadString(SInt16 id, StringPtr out);
// An old one-character "char" resource: one byte is the character, two or more bytes hold a
// 16-bit character code.
std::optional<UInt16> ReadChar(SInt16 id);
// The resource detached from the file and made unpurgeable, or null.
Handle TakeResource(ResType type, SInt16 id);

// Removes type/id (every copy of it) when the file holds it.
void RemoveIfPresent(ResType type, SInt16 id);
// Puts data in place of type/id. The file takes data over; when it cannot, data is released.
void ReplaceResource(Handle data, ResType type, SInt16 id);
// A copy of source stored as type/id (any old resource removed first).
void ReplaceWithCopy(Handle source, ResType type, SInt16 id);
void WriteShort(SInt16 id, UInt16 value);
void WriteLong(ResType type, SInt16 id, UInt32 value);
// A 256-byte block starting with the string's length byte and characters, the rest zero.
void WriteString(SInt16 id, ConstStr255Param value);

} // namespace setresources
