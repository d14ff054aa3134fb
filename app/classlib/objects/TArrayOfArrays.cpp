/*
 * Makes a TArray whose elements are sub-array objects that it owns. Freeing, or deleting a
 * position, calls the sub-array's Free instead of disposing a handle, and adding 0 asks
 * NewSubArray for an empty sub-array. CopyElement builds a deep copy: it picks a sub-array of
 * matching nature, and then CopyElements duplicates each handle element or copies numbers as they
 * are, reporting through gLastError.
 */
#include "objects/TArrayOfArrays.h"

#include "errors/LastError.h"
#include "objects/ReportResult.h"
#include "objects/TLongIntArray.h"
#include "platform/Errors.h"
#include "platform/Memory.h"

namespace {

Boolean HoldsNumbers(const TArray* array)
{
    // Numbers are recognised by type alone: a TShortIntArray or anything derived from it.
    return dynamic_cast<const TShortIntArray*>(array) != nullptr;
}

template <class T>
TArray* NewInitialisedArray()
{
    auto* array = new T;
    CheckMemError();
    if (array)
        array->Init();
    return array;
}

// Appends to copy a duplicate of every element of source; false when a handle could not be
// duplicated.
Boolean CopyElements(const TArray* source, TArray* copy)
{
    const Boolean numbers = HoldsNumbers(source);
    for (UInt32 i = 0; i < source->Count(); ++i) {
        ArrayElement element = source->Get(i);
        // Number elements and 0 entries are stored as they are; only handles are duplicated.
        if (!numbers && element != 0) {
            Handle duplicate = ElementAs<Handle>(element);
            gLastError = HandToHand(&duplicate);
            CheckMemError();
            if (gLastError != noErr)
                return false;
            element = AsElement(duplicate);
        }
        UInt32 before = copy->Count();
        copy->Add(element);
        // An unchanged count means Add could not grow the block. The duplicate is owned by nobody
        // yet, so it is disposed here.
        if (copy->Count() == before) {
            if (!numbers)
                DisposeHandle(ElementAs<Handle>(element));
            gLastError = memFullErr;
            return false;
        }
    }
    gLastError = noErr;
    return true;
}

} // namespace

void TArrayOfArrays::Free()
{
    for (UInt32 i = 0; i < fCount; ++i) {
        if (auto* sub = ElementAs<TArray*>(Get(i)))
            sub->Free();
    }
    FreeBlockAndObject();
}

void TArrayOfArrays::Add(ArrayElement element)
{
    if (element == 0) {
        TArray* sub = NewSubArray();
        if (!sub)
            return;
        element = AsElement(sub);
    }
    TArray::Add(element);
}

void TArrayOfArrays::Delete(UInt32 index)
{
    if (auto* sub = ElementAs<TArray*>(Get(index)))
        sub->Free();
    CloseGap(index);
}

void TArrayOfArrays::CopyElement(UInt32 from, UInt32 to)
{
    auto* source = ElementAs<TArray*>(Get(from));
    if (!source) {
        Put(to, 0);
        gLastError = noErr;
        return;
    }
    // The copy is of this array's kind when that matches the source's nature, so a typed
    // array of arrays keeps its type; otherwise a plain array of handles or of numbers.
    TArray* copy = NewSubArray();
    // For example, a TArrayOfShortIntArrays copying a plain TArray gets a TShortIntArray from
    // NewSubArray. The natures differ, so that array is freed and a new TArray is used instead.
    if (copy && HoldsNumbers(copy) != HoldsNumbers(source)) {
        copy->Free();
        copy = HoldsNumbers(source) ? NewInitialisedArray<TLongIntArray>()
                                    : NewInitialisedArray<TArray>();
    }
    if (!copy) {
        gLastError = memFullErr;
        return;
    }
    // A partial copy owns the handles it received, so freeing it disposes them; gLastError already
    // holds the failure.
    if (!CopyElements(source, copy)) {
        copy->Free();
        return;
    }
    Put(to, AsElement(copy));
}

TArray* TArrayOfArrays::NewSubArray() const
{
    return NewInitialisedArray<TArray>();
}
