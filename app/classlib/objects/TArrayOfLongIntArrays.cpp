/*
 * Specialises the array of arrays to TLongIntArray: NewSubArray makes a new initialised one, so
 * AddArray(nullptr) appends an empty TLongIntArray. GetArray uses dynamic_cast, so another kind of
 * array gives null.
 */
#include "objects/TArrayOfLongIntArrays.h"

#include "objects/ReportResult.h"

void TArrayOfLongIntArrays::AddArray(TLongIntArray* array)
{
    Add(AsElement(array));
}

TLongIntArray* TArrayOfLongIntArrays::GetArray(UInt32 index) const
{
    return dynamic_cast<TLongIntArray*>(ElementAs<TArray*>(Get(index)));
}

TArray* TArrayOfLongIntArrays::NewSubArray() const
{
    auto* array = new TLongIntArray;
    CheckMemError();
    if (array)
        array->Init();
    return array;
}
