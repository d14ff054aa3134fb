// A growable, ordered sequence of elements kept in one relocatable block.
//
// An element is one machine word: wide enough for a handle, an object or procedure pointer, or
// a plain number. The block holds exactly fCount elements, with no spare capacity: every
// insertion and deletion resizes it, and it may move on any resize, so no pointer into it is
// held across a call that resizes it.
//
// By default every element is a handle that the array owns: deleting the element or freeing
// the array disposes it. Subclasses change what an element is. Indexes are zero-based; no
// operation checks its index, the caller keeps every index below Count().
#pragma once

#include "objects/TObject.h"

#include <cstdint>

using ArrayElement = std::uintptr_t;

// "No position": the index Find reports when nothing matches, and the InsertAfter index that
// inserts at the front.
constexpr UInt32 kNoArrayIndex = 0xFFFFFFFFu;

// Conversions between an element and the pointer or handle it holds.
inline ArrayElement AsElement(const void* pointer)
{
    return reinterpret_cast<ArrayElement>(pointer);
}
template <class P>
inline P ElementAs(ArrayElement element)
{
    return reinterpret_cast<P>(element);
}
// The element that holds a signed number (sign-extended, so that unsigned comparisons of
// elements order numbers as their 32-bit patterns do).
inline ArrayElement NumberElement(SInt32 value)
{
    return ArrayElement(std::intptr_t(value));
}

class TArray : public TObject {
public:
    // Disposes every element's handle, then the block, then the object.
    void Free() override;
    // An empty array with a block of size 0.
    virtual void Init();

    // Appends element.
    virtual void Add(ArrayElement element);
    // Stores element at index + 1, moving the later elements up; kNoArrayIndex inserts at the
    // front.
    virtual void InsertAfter(ArrayElement element, UInt32 index);
    // Disposes the element's handle and closes the gap.
    virtual void Delete(UInt32 index);
    // Deletes the last element; nothing on an empty array.
    virtual void DeleteLast();
    // Deletes the first position holding element; nothing for 0 or an absent element.
    virtual void Remove(ArrayElement element);
    // Places the element at from at position to, keeping the order of the others. The element
    // travels as a copy made by CopyElement; the original is deleted.
    virtual void Move(UInt32 from, UInt32 to);
    // Stores a duplicate of the handle at from at position to, replacing what was there without
    // disposing it. The copy's result goes to gLastError.
    virtual void CopyElement(UInt32 from, UInt32 to);
    virtual ArrayElement Get(UInt32 index) const;
    virtual UInt32 Count() const;
    // Stable bubble sort by OutOfOrder.
    virtual void Sort();
    // True when some element equals element; index receives the last matching position, or
    // kNoArrayIndex.
    virtual Boolean Find(ArrayElement element, UInt32& index) const;
    // True when element i is greater than element j, both taken as unsigned numbers.
    virtual Boolean OutOfOrder(UInt32 i, UInt32 j) const;

protected:
    // Resizes the block to exactly count elements and reports the Memory Manager's result;
    // false when the block could not be resized (it is then unchanged).
    Boolean ResizeBlock(UInt32 count);
    // Overwrites the element at index.
    void Put(UInt32 index, ArrayElement element);
    // Moves the elements after index down by one and shrinks the block; disposes nothing.
    void CloseGap(UInt32 index);
    // Disposes the block of elements, leaving the elements alone, then the object.
    void FreeBlockAndObject();

    Handle fElements = nullptr;
    UInt32 fCount = 0;
};
