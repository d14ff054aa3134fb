#include "objects/MemoryCheck.h"

#include "platform/Memory.h"

OSErr CheckMemError()
{
    // TODO: hand the code to CheckError once the error-reporting routine is part of the library;
    // until then a failed allocation is only visible through the returned code and MemError().
    return MemError();
}
