/*
 * Converts the block of a list, record or Apple event descriptor into vectors of items and back.
 * ReadBlock copies the handle's bytes into a string, splits off an Apple event's attribute section
 * by its leading length word, and hands each section to ParseItems. WriteBlock builds the same
 * layout with SerializeItems and resizes the handle to fit. All words are copied in native byte
 * order, with no conversion. ItemToDesc, DescToItem and FindKey let callers move single items in
 * and out of a block.
 */
#include "system/AEItems.h"

#include "platform/Errors.h"
#include "platform/Memory.h"

#include <cstring>

namespace aeitems {

namespace {

// Four 32-bit words: key, type, flags and data size.
constexpr size_t kHeaderSize = 16;

// The caller keeps offset + 4 within bytes; memcpy avoids an unaligned read through a cast
// pointer.
UInt32 ReadWord(const std::string& bytes, size_t offset)
{
    UInt32 word;
    std::memcpy(&word, bytes.data() + offset, 4);
    return word;
}

void AppendWord(std::string* bytes, UInt32 word)
{
    bytes->append(reinterpret_cast<const char*>(&word), 4);
}

// Appends without clearing; an empty range gives true and no items. On false, the items parsed
// before the damaged one stay in the vector.
bool ParseItems(const std::string& bytes, size_t begin, size_t end, std::vector<Item>* items)
{
    size_t at = begin;
    while (at < end) {
        // Example: with 10 bytes left, a 16-byte header cannot fit, so the block is corrupt.
        if (end - at < kHeaderSize)
            return false;
        Item item;
        item.key = ReadWord(bytes, at);
        item.type = ReadWord(bytes, at + 4);
        item.flags = ReadWord(bytes, at + 8);
        size_t size = ReadWord(bytes, at + 12);
        at += kHeaderSize;
        // Testing against end - at instead of at + size > end keeps a huge size word from wrapping
        // the sum.
        if (size > end - at)
            return false;
        item.data.assign(bytes, at, size);
        at += size;
        items->push_back(std::move(item));
    }
    return true;
}

std::string SerializeItems(const std::vector<Item>& items)
{
    std::string bytes;
    for (const Item& item : items) {
        AppendWord(&bytes, item.key);
        AppendWord(&bytes, item.type);
        AppendWord(&bytes, item.flags);
        AppendWord(&bytes, UInt32(item.data.size()));
        bytes += item.data;
    }
    return bytes;
}

} // namespace

bool IsContainer(DescType type)
{
    return type == typeAEList || type == typeAERecord || type == typeAppleEvent;
}

std::string HandleBytes(Handle h)
{
    if (!h || !*h)
        return {};
    return std::string(*h, size_t(GetHandleSize(h)));
}

OSErr ReadBlock(const AEDesc* desc, Block* block)
{
    if (!desc)
        return paramErr;
    if (!IsContainer(desc->descriptorType))
        return errAEWrongDataType;
    *block = Block{};
    const std::string bytes = HandleBytes(desc->dataHandle);
    size_t begin = 0;
    if (desc->descriptorType == typeAppleEvent) {
        if (bytes.size() < 4)
            return errAECorruptData;
        // Example: a 40-byte event block starting with 20 has attributes in bytes 4 to 23 and
        // parameters in bytes 24 to 39.
        size_t attributeBytes = ReadWord(bytes, 0);
        if (attributeBytes > bytes.size() - 4)
            return errAECorruptData;
        if (!ParseItems(bytes, 4, 4 + attributeBytes, &block->attributes))
            return errAECorruptData;
        begin = 4 + attributeBytes;
    }
    if (!ParseItems(bytes, begin, bytes.size(), &block->items))
        return errAECorruptData;
    return noErr;
}

OSErr WriteBlock(const AEDesc* desc, const Block& block)
{
    std::string bytes;
    if (desc->descriptorType == typeAppleEvent) {
        std::string attributes = SerializeItems(block.attributes);
        AppendWord(&bytes, UInt32(attributes.size()));
        bytes += attributes;
    }
    bytes += SerializeItems(block.items);
    Handle h = desc->dataHandle;
    // A null handle is refused only after the bytes are built, and the descriptor is left
    // unchanged.
    if (!h)
        return errAENotAEDesc;
    // The handle is resized before the copy so that it holds exactly the new block; a resize
    // failure returns before anything is written.
    SetHandleSize(h, Size(bytes.size()));
    if (OSErr err = MemError())
        return err;
    if (!bytes.empty())
        std::memcpy(*h, bytes.data(), bytes.size());
    return noErr;
}

OSErr ItemToDesc(const Item& item, AEDesc* result)
{
    return AECreateDesc(item.type, item.data.data(), Size(item.data.size()), result);
}

Item DescToItem(AEKeyword key, const AEDesc* desc)
{
    Item item;
    item.key = key;
    item.type = desc->descriptorType;
    // Flags start at zero, so a descriptor stored this way counts as unread.
    item.data = HandleBytes(desc->dataHandle);
    return item;
}

// Linear scan; with duplicate keys, the first one wins.
long FindKey(const std::vector<Item>& items, AEKeyword key)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].key == key)
            return long(i);
    return -1;
}

} // namespace aeitems
