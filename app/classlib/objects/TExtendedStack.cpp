/*
 * Pushes each double in a new 8-byte handle. On pop it copies the value out and disposes the
 * handle, so the caller receives a plain value.
 */
#include "objects/TExtendedStack.h"

#include "objects/ReportResult.h"
#include "platform/Memory.h"

#include <cstring>

void TExtendedStack::PushExtended(double value)
{
    Handle box = NewHandle(sizeof(double));
    CheckMemError();
    if (!box)
        return;
    std::memcpy(*box, &value, sizeof(double));
    UInt32 before = Count();
    Push(AsElement(box));
    if (Count() == before) {
        DisposeHandle(box);  // the stack could not grow
        CheckMemError();
    }
}

double TExtendedStack::PopExtended()
{
    Handle box = ElementAs<Handle>(Pop());
    // A null element gives 0.0, and nothing is disposed.
    if (!box)
        return 0.0;
    double value = 0.0;
    std::memcpy(&value, *box, sizeof(double));
    DisposeHandle(box);
    CheckMemError();
    return value;
}
