// String resources: 'STR ' (one length-prefixed string) and 'STR#' (a count, then strings).
#include "platform/Resources.h"

#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"

#include <algorithm>
#include <cstring>

StringHandle GetString(SInt16 stringID)
{
    return reinterpret_cast<StringHandle>(GetResource(FOUR_CHAR("STR "), stringID));
}

void GetIndString(Str255 theString, SInt16 strListID, SInt16 index)
{
    if (!theString)
        return;
    theString[0] = 0;
    Handle list = GetResource(FOUR_CHAR("STR#"), strListID);
    if (!list)
        return;
    Size size = GetHandleSize(list);
    const UInt8* p = reinterpret_cast<const UInt8*>(*list);
    if (index < 1 || size < 2 || index > platform::GetBig16(p))
        return;
    Size at = 2;
    for (SInt16 i = 1; i < index; ++i) {
        if (at >= size)
            return;
        at += 1 + p[at];
    }
    if (at >= size)
        return;
    // A string that runs past the end of a short resource is cut at the end.
    Size length = std::min<Size>(p[at], size - at - 1);
    theString[0] = UInt8(length);
    std::memcpy(theString + 1, p + at + 1, size_t(length));
}
