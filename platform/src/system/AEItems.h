// How descriptors that hold other descriptors keep them in their block. A list or a record is
// a sequence of items; an Apple event is a 4-byte length of its attribute items, those items,
// then its parameter items. An item is its keyword, type, flags and size (four native 32-bit
// words) followed by its data. Blocks are read with bounds checks: a damaged block is
// errAECorruptData, never a read past its end.
#pragma once

#include "platform/AppleEvents.h"

#include <string>
#include <vector>

namespace aeitems {

enum : UInt32 { kItemWasRead = 1 };

struct Item {
    AEKeyword key = 0;
    DescType type = typeNull;
    UInt32 flags = 0;
    std::string data;
};

struct Block {
    std::vector<Item> attributes;   // Apple events only
    std::vector<Item> items;        // list items, record items or event parameters
};

bool IsContainer(DescType type);
std::string HandleBytes(Handle h);
// Reads the block of a list, record or Apple event; errAEWrongDataType for any other descriptor.
OSErr ReadBlock(const AEDesc* desc, Block* block);
// Writes the block back into the descriptor's data (which must be a container).
OSErr WriteBlock(const AEDesc* desc, const Block& block);
// Makes a descriptor of the item's type and data.
OSErr ItemToDesc(const Item& item, AEDesc* result);
// The item for a descriptor.
Item DescToItem(AEKeyword key, const AEDesc* desc);
// Index of the item with the keyword, or -1.
long FindKey(const std::vector<Item>& items, AEKeyword key);

} // namespace aeitems
