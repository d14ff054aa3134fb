// Keyed items: the items of records, the parameters and the attributes of Apple events.
#include "platform/AppleEvents.h"

#include "platform/Errors.h"
#include "system/AECoercion.h"
#include "system/AEItems.h"

#include <algorithm>
#include <cstring>

using aeitems::Block;
using aeitems::Item;

namespace {

// Selects which item vector of a block a keyed call works on.
enum class Part { kParameters, kAttributes };

std::vector<Item>& ItemsOf(Block& block, Part part)
{
    return part == Part::kAttributes ? block.attributes : block.items;
}

// A list is refused here so that its items are never treated as keyed. Records pass for
// parameters, attributes exist only on Apple events, and any other type gets ReadBlock's
// errAEWrongDataType.
OSErr ReadKeyed(const AEDesc* desc, Part part, Block* block)
{
    if (!desc)
        return paramErr;
    if (desc->descriptorType == typeAEList)
        return errAEWrongDataType;
    if (part == Part::kAttributes && desc->descriptorType != typeAppleEvent)
        return errAENotAppleEvent;
    return aeitems::ReadBlock(desc, block);
}

// Read-modify-write of the whole block. An existing key is replaced at its old position, and a new
// key is appended. The new item brings its own zero flags, so a replaced event parameter is unread
// again.
OSErr PutKeyed(AEDesc* desc, Part part, Item item)
{
    Block block;
    if (OSErr err = ReadKeyed(desc, part, &block))
        return err;
    std::vector<Item>& items = ItemsOf(block, part);
    long at = aeitems::FindKey(items, item.key);
    if (at < 0)
        items.push_back(std::move(item));
    else
        items[size_t(at)] = std::move(item);
    return aeitems::WriteBlock(desc, block);
}

// The first parameter that was never read, as the missed-keyword attribute.
OSErr MissedKeyword(const Block& block, Item* item)
{
    for (const Item& parameter : block.items) {
        if (parameter.flags & aeitems::kItemWasRead)
            continue;
        item->key = keyMissedKeywordAttr;
        item->type = typeKeyword;
        // The data is the missed parameter's keyword, four bytes in native order.
        item->data.assign(reinterpret_cast<const char*>(&parameter.key), sizeof(AEKeyword));
        return noErr;
    }
    // Reached when every parameter has been read, including when there are none.
    return errAEDescNotFound;
}

// Finds the item; reading a parameter of an Apple event marks it read.
OSErr GetKeyed(const AEDesc* desc, Part part, AEKeyword key, Item* item)
{
    Block block;
    if (OSErr err = ReadKeyed(desc, part, &block))
        return err;
    // Worked out from the parameters on each call, so a stored attribute with this key is never
    // returned.
    if (part == Part::kAttributes && key == keyMissedKeywordAttr)
        return MissedKeyword(block, item);
    std::vector<Item>& items = ItemsOf(block, part);
    long at = aeitems::FindKey(items, key);
    if (at < 0)
        return errAEDescNotFound;
    *item = items[size_t(at)];
    // Only the first read of an event parameter writes the block back. Records and later reads
    // leave the descriptor's bytes untouched, even though desc is const.
    bool markRead = desc->descriptorType == typeAppleEvent && part == Part::kParameters
        && !(item->flags & aeitems::kItemWasRead);
    if (markRead) {
        items[size_t(at)].flags |= aeitems::kItemWasRead;
        // If the write fails, its error is returned although the item was already copied out.
        return aeitems::WriteBlock(desc, block);
    }
    return noErr;
}

OSErr GetKeyedPtr(const AEDesc* desc, Part part, AEKeyword key, DescType desiredType,
    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize)
{
    Item item;
    if (OSErr err = GetKeyed(desc, part, key, &item))
        return err;
    std::string data;
    // Conversion happens before any output is set, so a coercion failure leaves typeCode,
    // actualSize and the buffer untouched.
    if (OSErr err = aecoercion::Coerce(item.type, item.data, desiredType, &data))
        return err;
    if (typeCode)
        *typeCode = desiredType == typeWildCard ? item.type : desiredType;
    // This is the full converted size even when it exceeds maximumSize, so the caller can see that
    // the copy was truncated.
    if (actualSize)
        *actualSize = Size(data.size());
    // Example: 10 bytes of data with maximumSize 4 copies 4 bytes and reports actualSize 10.
    if (dataPtr && maximumSize > 0)
        std::memcpy(dataPtr, data.data(), std::min(size_t(maximumSize), data.size()));
    return noErr;
}

OSErr GetKeyedDesc(const AEDesc* desc, Part part, AEKeyword key, DescType desiredType,
    AEDesc* result)
{
    if (!result)
        return paramErr;
    // Initialized first so that a failed lookup leaves result as a null descriptor.
    AEInitializeDesc(result);
    Item item;
    if (OSErr err = GetKeyed(desc, part, key, &item))
        return err;
    // Asking for a list wraps a single non-list item. A temporary descriptor is coerced into a
    // list and disposed whether the coercion succeeds or fails.
    if (desiredType == typeAEList && item.type != typeAEList) {
        AEDesc single;
        if (OSErr err = aeitems::ItemToDesc(item, &single))
            return err;
        OSErr err = AECoerceDesc(&single, typeAEList, result);
        AEDisposeDesc(&single);
        return err;
    }
    // Any type other than the wildcard or the item's own is converted, and the item is retyped
    // before the descriptor is made.
    if (desiredType != typeWildCard && desiredType != item.type) {
        if (OSErr err = aecoercion::Coerce(item.type, item.data, desiredType, &item.data))
            return err;
        item.type = desiredType;
    }
    return aeitems::ItemToDesc(item, result);
}

Item MakeItem(AEKeyword key, DescType type, const void* dataPtr, Size dataSize)
{
    Item item;
    item.key = key;
    item.type = type;
    // A null pointer or a size of zero gives empty data; the public callers reject negative sizes
    // first.
    if (dataPtr && dataSize > 0)
        item.data.assign(static_cast<const char*>(dataPtr), size_t(dataSize));
    return item;
}

} // namespace

OSErr AEPutKeyPtr(AERecord* record, AEKeyword keyword, DescType typeCode, const void* dataPtr,
    Size dataSize)
{
    // A negative size, or a positive size without data, is refused before the record is read.
    if (dataSize < 0 || (dataSize > 0 && !dataPtr))
        return paramErr;
    return PutKeyed(record, Part::kParameters, MakeItem(keyword, typeCode, dataPtr, dataSize));
}

OSErr AEPutKeyDesc(AERecord* record, AEKeyword keyword, const AEDesc* desc)
{
    if (!desc)
        return paramErr;
    return PutKeyed(record, Part::kParameters, aeitems::DescToItem(keyword, desc));
}

OSErr AEGetKeyPtr(const AERecord* record, AEKeyword keyword, DescType desiredType,
    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize)
{
    return GetKeyedPtr(record, Part::kParameters, keyword, desiredType, typeCode, dataPtr,
        maximumSize, actualSize);
}

OSErr AEGetKeyDesc(const AERecord* record, AEKeyword keyword, DescType desiredType,
    AEDesc* result)
{
    return GetKeyedDesc(record, Part::kParameters, keyword, desiredType, result);
}

OSErr AEPutParamPtr(AppleEvent* event, AEKeyword keyword, DescType typeCode, const void* dataPtr,
    Size dataSize)
{
    // An event's parameters are the items vector of its block, the same part a record's keys use,
    // so the record functions serve both.
    return AEPutKeyPtr(event, keyword, typeCode, dataPtr, dataSize);
}

OSErr AEPutParamDesc(AppleEvent* event, AEKeyword keyword, const AEDesc* desc)
{
    return AEPutKeyDesc(event, keyword, desc);
}

OSErr AEGetParamPtr(const AppleEvent* event, AEKeyword keyword, DescType desiredType,
    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize)
{
    return AEGetKeyPtr(event, keyword, desiredType, typeCode, dataPtr, maximumSize, actualSize);
}

OSErr AEGetParamDesc(const AppleEvent* event, AEKeyword keyword, DescType desiredType,
    AEDesc* result)
{
    return AEGetKeyDesc(event, keyword, desiredType, result);
}

// ReadKeyed accepts any container but a list here, so this also deletes a record's key.
OSErr AEDeleteParam(AppleEvent* event, AEKeyword keyword)
{
    Block block;
    if (OSErr err = ReadKeyed(event, Part::kParameters, &block))
        return err;
    long at = aeitems::FindKey(block.items, keyword);
    if (at < 0)
        return errAEDescNotFound;
    // Later parameters shift down one place and keep their read flags.
    block.items.erase(block.items.begin() + at);
    return aeitems::WriteBlock(event, block);
}

OSErr AEPutAttributePtr(AppleEvent* event, AEKeyword keyword, DescType typeCode,
    const void* dataPtr, Size dataSize)
{
    if (dataSize < 0 || (dataSize > 0 && !dataPtr))
        return paramErr;
    return PutKeyed(event, Part::kAttributes, MakeItem(keyword, typeCode, dataPtr, dataSize));
}

OSErr AEPutAttributeDesc(AppleEvent* event, AEKeyword keyword, const AEDesc* desc)
{
    if (!desc)
        return paramErr;
    return PutKeyed(event, Part::kAttributes, aeitems::DescToItem(keyword, desc));
}

OSErr AEGetAttributePtr(const AppleEvent* event, AEKeyword keyword, DescType desiredType,
    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize)
{
    return GetKeyedPtr(event, Part::kAttributes, keyword, desiredType, typeCode, dataPtr,
        maximumSize, actualSize);
}

OSErr AEGetAttributeDesc(const AppleEvent* event, AEKeyword keyword, DescType desiredType,
    AEDesc* result)
{
    return GetKeyedDesc(event, Part::kAttributes, keyword, desiredType, result);
}

OSErr AECreateAppleEvent(AEEventClass eventClass, AEEventID eventID, const AEAddressDesc* target,
    AEReturnID returnID, AETransactionID transactionID, AppleEvent* result)
{
    if (!result)
        return paramErr;
    // A null descriptor until the event exists, so an early failure leaves nothing to dispose.
    AEInitializeDesc(result);
    Block block;
    // Attributes are stored in native byte order: 4 bytes for class, ID and transaction, and 2 for
    // the return ID.
    block.attributes.push_back(MakeItem(keyEventClassAttr, typeType, &eventClass, 4));
    block.attributes.push_back(MakeItem(keyEventIDAttr, typeType, &eventID, 4));
    // A missing target, or one of typeNull, adds no address attribute.
    if (target && target->descriptorType != typeNull)
        block.attributes.push_back(aeitems::DescToItem(keyAddressAttr, target));
    block.attributes.push_back(MakeItem(keyReturnIDAttr, typeSInt16, &returnID, 2));
    block.attributes.push_back(MakeItem(keyTransactionIDAttr, typeSInt32, &transactionID, 4));
    if (OSErr err = AECreateDesc(typeAppleEvent, nullptr, 0, result))
        return err;
    // The new event gets an attribute section and no parameter bytes; on a write failure the
    // descriptor is disposed so that none is left allocated.
    OSErr err = aeitems::WriteBlock(result, block);
    if (err)
        AEDisposeDesc(result);
    return err;
}
