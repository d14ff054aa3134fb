// Descriptors, lists and records of the Apple Event Manager.
#include "platform/AppleEvents.h"

#include "platform/Errors.h"
#include "platform/Memory.h"
#include "system/AECoercion.h"
#include "system/AEItems.h"

#include <algorithm>
#include <cstring>

using aeitems::Block;
using aeitems::Item;

namespace {

// Copies converted data into a caller's buffer: at most maximumSize bytes, the full size in
// *actualSize.
OSErr CopyOut(DescType storedType, const std::string& stored, DescType desiredType,
    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize)
{
    // Coercion runs before any output is written, so on an error every out-parameter is left
    // untouched. *actualSize gets the full converted size even when fewer bytes fit: 8 converted
    // bytes with maximumSize 4 copy 4 and report 8, which lets the caller detect truncation.
    std::string data;
    if (OSErr err = aecoercion::Coerce(storedType, stored, desiredType, &data))
        return err;
    if (typeCode)
        *typeCode = desiredType == typeWildCard ? storedType : desiredType;
    if (actualSize)
        *actualSize = Size(data.size());
    if (dataPtr && maximumSize > 0)
        std::memcpy(dataPtr, data.data(), std::min(size_t(maximumSize), data.size()));
    return noErr;
}

// The item's key is kept; type and data change only when a real conversion is asked for.
OSErr CoercedDesc(const Item& item, DescType desiredType, AEDesc* result)
{
    Item converted = item;
    if (desiredType != typeWildCard && desiredType != item.type) {
        if (OSErr err = aecoercion::Coerce(item.type, item.data, desiredType, &converted.data))
            return err;
        converted.type = desiredType;
    }
    return aeitems::ItemToDesc(converted, result);
}

// Index 0 or one past the end appends; an existing index replaces.
OSErr PutItem(AEDescList* list, long index, Item item)
{
    // The whole list is read, changed and written back on each put. With 3 items, index 0 or 4
    // appends, 1 to 3 replaces, and 5 or a negative index is errAEIllegalIndex.
    Block block;
    if (OSErr err = aeitems::ReadBlock(list, &block))
        return err;
    long count = long(block.items.size());
    if (index < 0 || index > count + 1)
        return errAEIllegalIndex;
    if (index == 0 || index == count + 1)
        block.items.push_back(std::move(item));
    else
        block.items[size_t(index - 1)] = std::move(item);
    return aeitems::WriteBlock(list, block);
}

OSErr NthItem(const AEDescList* list, long index, Item* item)
{
    Block block;
    if (OSErr err = aeitems::ReadBlock(list, &block))
        return err;
    // Indexes are 1-based, so 0 is illegal here even though PutItem treats 0 as append.
    if (index < 1 || index > long(block.items.size()))
        return errAEIllegalIndex;
    *item = block.items[size_t(index - 1)];
    return noErr;
}

} // namespace

void AEInitializeDesc(AEDesc* desc)
{
    if (desc)
        *desc = {typeNull, nullptr};
}

OSErr AECreateDesc(DescType typeCode, const void* dataPtr, Size dataSize, AEDesc* result)
{
    if (!result || dataSize < 0 || (dataSize > 0 && !dataPtr))
        return paramErr;
    AEInitializeDesc(result);
    // A typeNull descriptor never gets a handle, even if data is passed.
    if (typeCode == typeNull)
        return noErr;
    // A descriptor of any other type asks NewHandle for a handle even when its data is empty.
    Handle h = NewHandle(dataSize);
    if (!h)
        return memFullErr;
    if (dataSize > 0)
        std::memcpy(*h, dataPtr, size_t(dataSize));
    *result = {typeCode, h};
    return noErr;
}

OSErr AEDisposeDesc(AEDesc* desc)
{
    if (!desc)
        return paramErr;
    if (desc->dataHandle)
        DisposeHandle(desc->dataHandle);
    // Resetting to typeNull with no handle means a second dispose finds nothing to free.
    AEInitializeDesc(desc);
    return noErr;
}

OSErr AEDuplicateDesc(const AEDesc* desc, AEDesc* result)
{
    if (!desc || !result)
        return paramErr;
    std::string bytes = aeitems::HandleBytes(desc->dataHandle);
    // A descriptor without data is copied as its type alone, with no handle.
    if (!desc->dataHandle) {
        AEInitializeDesc(result);
        result->descriptorType = desc->descriptorType;
        return noErr;
    }
    return AECreateDesc(desc->descriptorType, bytes.data(), Size(bytes.size()), result);
}

Size AEGetDescDataSize(const AEDesc* desc)
{
    return desc && desc->dataHandle ? GetHandleSize(desc->dataHandle) : 0;
}

OSErr AEGetDescData(const AEDesc* desc, void* dataPtr, Size maximumSize)
{
    if (!desc || (!dataPtr && maximumSize > 0))
        return paramErr;
    // Copies at most maximumSize bytes and returns noErr even when the data is longer; the full
    // length is available from AEGetDescDataSize.
    Size size = std::min(AEGetDescDataSize(desc), maximumSize);
    if (size > 0)
        std::memcpy(dataPtr, *desc->dataHandle, size_t(size));
    return noErr;
}

OSErr AECoerceDesc(const AEDesc* desc, DescType toType, AEDesc* result)
{
    if (!desc || !result)
        return paramErr;
    AEInitializeDesc(result);
    Item item = aeitems::DescToItem(0, desc);
    // Coercing a list to a list is left to CoercedDesc, where the equal type keeps it unchanged.
    // Any other descriptor is wrapped as the single item of a new list, and that list is disposed
    // if the put fails.
    if (toType == typeAEList && desc->descriptorType != typeAEList) {
        // A single descriptor becomes a list that holds it.
        if (OSErr err = AECreateList(nullptr, 0, false, result))
            return err;
        OSErr err = PutItem(result, 0, item);
        if (err)
            AEDisposeDesc(result);
        return err;
    }
    return CoercedDesc(item, toType, result);
}

OSErr AECreateList(const void*, Size, Boolean isRecord, AEDescList* resultList)
{
    if (!resultList)
        return paramErr;
    // The first two arguments are ignored; the list or record always starts empty.
    return AECreateDesc(isRecord ? typeAERecord : typeAEList, nullptr, 0, resultList);
}

OSErr AECountItems(const AEDescList* list, long* count)
{
    if (!count)
        return paramErr;
    Block block;
    if (OSErr err = aeitems::ReadBlock(list, &block))
        return err;
    *count = long(block.items.size());
    return noErr;
}

OSErr AEPutPtr(AEDescList* list, long index, DescType typeCode, const void* dataPtr,
    Size dataSize)
{
    if (dataSize < 0 || (dataSize > 0 && !dataPtr))
        return paramErr;
    Item item;
    item.type = typeCode;
    item.data.assign(static_cast<const char*>(dataPtr), size_t(dataSize));
    return PutItem(list, index, std::move(item));
}

OSErr AEPutDesc(AEDescList* list, long index, const AEDesc* desc)
{
    if (!desc)
        return paramErr;
    return PutItem(list, index, aeitems::DescToItem(0, desc));
}

OSErr AEGetNthPtr(const AEDescList* list, long index, DescType desiredType, AEKeyword* keyword,
    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize)
{
    Item item;
    if (OSErr err = NthItem(list, index, &item))
        return err;
    if (keyword)
        *keyword = item.key;
    return CopyOut(item.type, item.data, desiredType, typeCode, dataPtr, maximumSize, actualSize);
}

OSErr AEGetNthDesc(const AEDescList* list, long index, DescType desiredType, AEKeyword* keyword,
    AEDesc* result)
{
    if (!result)
        return paramErr;
    AEInitializeDesc(result);
    Item item;
    if (OSErr err = NthItem(list, index, &item))
        return err;
    if (keyword)
        *keyword = item.key;
    return CoercedDesc(item, desiredType, result);
}

OSErr AEDeleteItem(AEDescList* list, long index)
{
    Block block;
    if (OSErr err = aeitems::ReadBlock(list, &block))
        return err;
    if (index < 1 || index > long(block.items.size()))
        return errAEIllegalIndex;
    // Later items shift down one place, so their indexes drop by one.
    block.items.erase(block.items.begin() + (index - 1));
    return aeitems::WriteBlock(list, block);
}
