// An array of plain numbers: its elements own nothing, so deleting one only closes the gap and
// freeing the array disposes only the block.
#pragma once

#include "objects/TArray.h"

class TShortIntArray : public TArray {
public:
    void Free() override;
    void Delete(UInt32 index) override;
    // Copies the number itself (there is no handle to duplicate), so Move works on numbers too.
    void CopyElement(UInt32 from, UInt32 to) override;

    virtual void AddShort(SInt16 value);
    // The low 16 bits of the element, sign-extended.
    virtual SInt16 GetShort(UInt32 index) const;
    // Overwrites the element at index with a 32-bit number.
    virtual void Set(UInt32 index, SInt32 value);
};
