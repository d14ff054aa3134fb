// An array of arrays that it owns. Adding null makes a new, empty sub-array; deleting a
// position or freeing the whole frees the sub-arrays. A sub-array holds either owned handles
// (a TArray) or plain numbers (a TShortIntArray or one of its kinds).
#pragma once

#include "objects/TArray.h"

class TArrayOfArrays : public TArray {
public:
    void Free() override;
    // Appends element, a TArray; with 0, appends a new empty sub-array (see NewSubArray).
    void Add(ArrayElement element) override;
    void Delete(UInt32 index) override;
    // Stores at to a deep copy of the sub-array at from: an array of the same nature whose
    // handles are copies of the source's. What was at to is replaced without being freed. The
    // result goes to gLastError; on failure nothing is stored.
    void CopyElement(UInt32 from, UInt32 to) override;

protected:
    // A new, initialised, empty sub-array of the kind this array holds (a TArray here); null
    // when there is no memory.
    virtual TArray* NewSubArray() const;
};
