/*
 * Stores procedure pointers as array elements by reinterpreting their bits, and reinterprets the
 * elements back on reading.
 */
#include "objects/TProcedureArray.h"

void TProcedureArray::AddProcedure(ProcPtr procedure)
{
    Add(reinterpret_cast<ArrayElement>(procedure));
}

ProcPtr TProcedureArray::GetProcedure(UInt32 index) const
{
    return reinterpret_cast<ProcPtr>(Get(index));
}
