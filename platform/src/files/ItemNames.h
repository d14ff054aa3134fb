// Item names: the bytes of the on-disk name. This class checks which names may be handed to the
// kernel, converts them reversibly to and from UTF-16 (bytes that are not UTF-8 become the units
// 0xDC80-0xDCFF), and makes and recognises the short names (at most 63 bytes) that stand for
// longer names in item specifications: the start of the name, "#", the item's inode number in
// hexadecimal and the extension, cut at a character boundary.
#pragma once

#include "platform/FilesTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace files {

class ItemNames {
public:
    static constexpr size_t kMaxShortName = 63;
    static constexpr size_t kMaxName = 255;

    // "", ".", "..", and names holding "/" or NUL never reach the kernel.
    static bool IsRefused(std::string_view name);

    static std::string FromPascal(ConstStr255Param name);
    // Copies at most `capacity` bytes (63 for an FSSpec, 255 for a Str255).
    static void ToPascal(std::string_view name, StringPtr out, size_t capacity = 255);

    // UTF-16 of the name; false when it does not fit in 255 units.
    static bool ToUnicode(std::string_view name, HFSUniStr255* out);
    // The bytes of a UTF-16 name; nullopt for units that stand for no byte sequence.
    static std::optional<std::string> FromUnicode(const UniChar* units, size_t count);

    // The name an item specification carries for an on-disk name.
    static std::string ShortName(std::string_view name, UInt64 inode);
    // The inode a short name was made from, when `name` has that form.
    static std::optional<UInt64> ShortNameInode(std::string_view name);

    // Length of the UTF-8 character (or single undecodable byte) starting at `at`.
    static size_t CharLength(std::string_view text, size_t at);
    // The longest prefix of at most `limit` bytes that ends at a character boundary.
    static size_t CutAtBoundary(std::string_view text, size_t limit);
};

} // namespace files
