/*
 * Stores each double in its own 8-byte handle, appended as a TArray element, so the array's Delete
 * and Free dispose those handles.
 */
#include "objects/TExtendedArray.h"

#include "objects/ReportResult.h"
#include "platform/Memory.h"

#include <cstring>

void TExtendedArray::AddHandle(Handle value)
{
    Add(AsElement(value));
}

Handle TExtendedArray::GetHandle(UInt32 index) const
{
    return ElementAs<Handle>(Get(index));
}

void TExtendedArray::AddExtended(double value)
{
    Handle box = NewHandle(sizeof(double));
    CheckMemError();
    if (!box)
        return;
    std::memcpy(*box, &value, sizeof(double));
    UInt32 before = Count();
    AddHandle(box);
    // An unchanged count means the block could not grow; the box is disposed so that it is not
    // lost.
    if (Count() == before) {
        DisposeHandle(box);  // the array could not grow
        CheckMemError();
    }
}

double TExtendedArray::GetExtended(UInt32 index) const
{
    double value = 0.0;
    Handle box = GetHandle(index);
    // For example, a 4-byte handle given to AddHandle reads as 0.0.
    if (GetHandleSize(box) >= Size(sizeof(double)))  // a handed-in handle may be too short
        std::memcpy(&value, *box, sizeof(double));
    return value;
}
