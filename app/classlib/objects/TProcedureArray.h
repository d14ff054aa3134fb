// An array of procedure pointers, owning nothing.
#pragma once

#include "objects/TLongIntArray.h"

class TProcedureArray : public TLongIntArray {
public:
    virtual void AddProcedure(ProcPtr procedure);
    virtual ProcPtr GetProcedure(UInt32 index) const;
};
