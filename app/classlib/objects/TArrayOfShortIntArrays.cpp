/*
 * Specialises the array of arrays to TShortIntArray: NewSubArray makes a new initialised one, so
 * AddArray(nullptr) appends an empty TShortIntArray. GetArray uses dynamic_cast, so another kind
 * of array gives null.
 */
#include "objects/TArrayOfShortIntArrays.h"

#include "objects/ReportResult.h"

void TArrayOfShortIntArrays::AddArray(TShortIntArray* array)
{
    Add(AsElement(array));
}

TShortIntArray* TArrayOfShortIntArrays::GetArray(UInt32 index) const
{
    return dynamic_cast<TShortIntArray*>(ElementAs<TArray*>(Get(index)));
}

TArray* TArrayOfShortIntArrays::NewSubArray() const
{
    auto* array = new TShortIntArray;
    CheckMemError();
    if (array)
        array->Init();
    return array;
}
