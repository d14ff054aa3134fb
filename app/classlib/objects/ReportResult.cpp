#include "objects/ReportResult.h"

#include "errors/CheckError.h"
#include "platform/Memory.h"

void ReportResult(OSErr code)
{
    CheckError(code);
}

OSErr CheckMemError()
{
    OSErr code = MemError();
    ReportResult(code);
    return code;
}
