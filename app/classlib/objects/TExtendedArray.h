// An array of doubles, each kept in its own 8-byte handle that the array owns.
#pragma once

#include "objects/TArray.h"

class TExtendedArray : public TArray {
public:
    // Appends a handle that already holds a double; the array takes it over.
    virtual void AddHandle(Handle value);
    virtual Handle GetHandle(UInt32 index) const;
    virtual void AddExtended(double value);
    virtual double GetExtended(UInt32 index) const;
};
