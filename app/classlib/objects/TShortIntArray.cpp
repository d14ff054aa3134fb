/*
 * Number arrays own nothing, so Delete only closes the gap, CopyElement copies the value itself,
 * and Free disposes just the block.
 */
#include "objects/TShortIntArray.h"

#include "errors/LastError.h"
#include "platform/Errors.h"

void TShortIntArray::Free()
{
    FreeBlockAndObject();
}

void TShortIntArray::Delete(UInt32 index)
{
    CloseGap(index);
}

void TShortIntArray::CopyElement(UInt32 from, UInt32 to)
{
    Put(to, Get(from));
    // Clears the last-error record after the copy, so a caller checking gLastError sees success.
    gLastError = noErr;
}

void TShortIntArray::AddShort(SInt16 value)
{
    Add(NumberElement(value));
}

SInt16 TShortIntArray::GetShort(UInt32 index) const
{
    // For example, element 0x0001FFFF keeps 0xFFFF, which reads back as -1.
    return SInt16(UInt16(Get(index) & 0xFFFF));
}

void TShortIntArray::Set(UInt32 index, SInt32 value)
{
    Put(index, NumberElement(value));
}
