// The text service objects of the open windows, not owned: each window frees its own.
#pragma once

#include "objects/TLongIntArray.h"

class TTextService;

class TTextServiceArray : public TLongIntArray {
public:
    virtual void AddService(TTextService* service);
    virtual TTextService* GetService(UInt32 index) const;
    // Frees every service still listed and empties the list (at the end of the process).
    virtual void FreeServices();
};
