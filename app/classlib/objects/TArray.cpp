/*
 * Implements TArray on one handle whose block holds exactly fCount words. Insertions resize the
 * block first and only then take a pointer into it, because a resize may move the block. A failed
 * resize leaves the count and the contents as they were, so callers detect failure by an unchanged
 * Count(). Deletions dispose the element, then close the gap. Move reads gLastError, which
 * CopyElement sets, to decide whether to finish.
 */
#include "objects/TArray.h"

#include "errors/LastError.h"
#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "platform/Memory.h"

#include <cstring>

namespace {

ArrayElement* Elements(Handle block)
{
    // The pointer is good only until the block is next resized.
    return reinterpret_cast<ArrayElement*>(*block);
}

// Disposes a handle element; a null placeholder owns nothing.
void DisposeElement(ArrayElement element)
{
    if (element == 0)
        return;
    DisposeHandle(ElementAs<Handle>(element));
    CheckMemError();
}

} // namespace

void TArray::Free()
{
    for (UInt32 i = 0; i < fCount; ++i)
        DisposeElement(Get(i));
    FreeBlockAndObject();
}

void TArray::Init()
{
    InitObject();
    fCount = 0;
    fElements = NewHandle(0);
    CheckMemError();
}

void TArray::Add(ArrayElement element)
{
    if (!ResizeBlock(fCount + 1))
        return;
    Elements(fElements)[fCount] = element;
    ++fCount;
}

void TArray::InsertAfter(ArrayElement element, UInt32 index)
{
    // With 3 elements and index 0, position is 1, and the elements at 1 and 2 move to 2 and 3;
    // kNoArrayIndex gives position 0.
    UInt32 position = index + 1;  // kNoArrayIndex wraps round to the front
    if (!ResizeBlock(fCount + 1))
        return;
    // Taken after the resize, since the block may have moved.
    ArrayElement* elements = Elements(fElements);
    std::memmove(elements + position + 1, elements + position,
        (fCount - position) * sizeof(ArrayElement));
    elements[position] = element;
    ++fCount;
}

void TArray::Delete(UInt32 index)
{
    DisposeElement(Get(index));
    CloseGap(index);
}

void TArray::DeleteLast()
{
    if (fCount == 0)
        return;
    Delete(fCount - 1);
}

void TArray::Remove(ArrayElement element)
{
    if (element == 0)
        return;
    for (UInt32 i = 0; i < fCount; ++i) {
        if (Get(i) == element) {
            Delete(i);
            return;
        }
    }
}

void TArray::Move(UInt32 from, UInt32 to)
{
    // A placeholder opens the target position; the element is copied there and the original
    // deleted. Moving down, the original has moved up by one when the placeholder went in.
    UInt32 placeholder = from > to ? to : to + 1;
    UInt32 source = from > to ? from + 1 : from;
    UInt32 before = fCount;
    InsertAfter(0, placeholder - 1);
    if (fCount == before)
        return;  // no room for the placeholder: nothing changed
    CopyElement(source, placeholder);
    if (gLastError != noErr) {
        CloseGap(placeholder);  // the copy failed: keep the original where it was
        return;
    }
    // Delete is virtual, so a subclass disposes or frees the original in its own way.
    Delete(source);
}

void TArray::CopyElement(UInt32 from, UInt32 to)
{
    Handle copy = ElementAs<Handle>(Get(from));
    // HandToHand replaces copy with a new handle that holds the same bytes; the original stays in
    // the array.
    gLastError = HandToHand(&copy);
    CheckMemError();
    if (gLastError == noErr)
        Put(to, AsElement(copy));
}

ArrayElement TArray::Get(UInt32 index) const
{
    return Elements(fElements)[index];
}

UInt32 TArray::Count() const
{
    return fCount;
}

void TArray::Sort()
{
    UInt32 n = Count();
    if (n < 2)
        return;
    // Each pass carries the greatest element among positions 0..last up to last. Only strictly
    // out-of-order pairs are swapped, so equal elements keep their order.
    for (UInt32 last = n - 1; last >= 1; --last) {
        for (UInt32 j = 1; j <= last; ++j) {
            if (OutOfOrder(j - 1, j)) {
                ArrayElement earlier = Get(j - 1);
                Put(j - 1, Get(j));
                Put(j, earlier);
            }
        }
    }
}

Boolean TArray::Find(ArrayElement element, UInt32& index) const
{
    index = kNoArrayIndex;
    // The scan does not stop at a match, so index ends at the last one.
    for (UInt32 i = 0; i < fCount; ++i) {
        if (Get(i) == element)
            index = i;
    }
    return index != kNoArrayIndex;
}

Boolean TArray::OutOfOrder(UInt32 i, UInt32 j) const
{
    return Get(i) > Get(j);
}

Boolean TArray::ResizeBlock(UInt32 count)
{
    SetHandleSize(fElements, Size(count) * Size(sizeof(ArrayElement)));
    return CheckMemError() == noErr;
}

void TArray::Put(UInt32 index, ArrayElement element)
{
    Elements(fElements)[index] = element;
}

void TArray::CloseGap(UInt32 index)
{
    ArrayElement* elements = Elements(fElements);
    // With 4 elements and index 1, the 2 elements at 2 and 3 move down to 1 and 2.
    std::memmove(elements + index, elements + index + 1,
        (fCount - index - 1) * sizeof(ArrayElement));
    --fCount;
    ResizeBlock(fCount);
}

void TArray::FreeBlockAndObject()
{
    DisposeHandle(fElements);
    CheckMemError();
    fElements = nullptr;
    TObject::Free();
}
