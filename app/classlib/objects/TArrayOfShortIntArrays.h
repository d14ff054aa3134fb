// An array of TShortIntArray objects that it owns; AddArray(nullptr) appends a new, empty one.
#pragma once

#include "objects/TArrayOfArrays.h"
#include "objects/TShortIntArray.h"

class TArrayOfShortIntArrays : public TArrayOfArrays {
public:
    virtual void AddArray(TShortIntArray* array);
    // The sub-array at index, or null when that position holds another kind of array.
    virtual TShortIntArray* GetArray(UInt32 index) const;

protected:
    TArray* NewSubArray() const override;
};
