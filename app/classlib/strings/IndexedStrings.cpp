/*
 * Reads strings and string counts from 'STR#' resources, and reports the Resource Manager's result
 * after each lookup.
 */
#include "strings/IndexedStrings.h"

#include "objects/ReportResult.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

constexpr ResType kStringListType = FOUR_CHAR("STR#");

} // namespace

StringPtr GetIndexedString(SInt16 listId, SInt16 index, StringPtr destination)
{
    GetIndString(destination, listId, index);
    ReportResult(ResError());
    return destination;
}

SInt16 CountIndexedStrings(SInt16 listId)
{
    Handle list = GetResource(kStringListType, listId);
    ReportResult(ResError());
    if (!list)
        return 0;
    SInt16 count = 0;
    // The list begins with a big-endian 16-bit count. For example, bytes 00 05 give 5.
    if (GetHandleSize(list) >= 2) {
        const auto* bytes = reinterpret_cast<const UInt8*>(*list);
        count = SInt16(UInt16(bytes[0] << 8 | bytes[1]));
    }
    // The resource is released once the count has been read.
    ReleaseResource(list);
    return count;
}
