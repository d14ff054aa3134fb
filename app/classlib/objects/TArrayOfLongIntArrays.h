// An array of TLongIntArray objects that it owns; AddArray(nullptr) appends a new, empty one.
#pragma once

#include "objects/TArrayOfArrays.h"
#include "objects/TLongIntArray.h"

class TArrayOfLongIntArrays : public TArrayOfArrays {
public:
    virtual void AddArray(TLongIntArray* array);
    // The sub-array at index, or null when that position holds another kind of array.
    virtual TLongIntArray* GetArray(UInt32 index) const;

protected:
    TArray* NewSubArray() const override;
};
