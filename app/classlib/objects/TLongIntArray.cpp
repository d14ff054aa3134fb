/*
 * Adds 32-bit numbers as array elements through TArray's Add, and reads them back by casting what
 * Get returns.
 */
#include "objects/TLongIntArray.h"

void TLongIntArray::AddLong(SInt32 value)
{
    Add(NumberElement(value));
}

SInt32 TLongIntArray::GetLong(UInt32 index) const
{
    return SInt32(Get(index));
}
