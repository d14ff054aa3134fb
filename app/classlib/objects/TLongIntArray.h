// An array of 32-bit numbers, owning nothing.
#pragma once

#include "objects/TShortIntArray.h"

class TLongIntArray : public TShortIntArray {
public:
    virtual void AddLong(SInt32 value);
    virtual SInt32 GetLong(UInt32 index) const;
};
