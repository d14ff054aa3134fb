#include "objects/ReportResult.h"

#include "platform/Memory.h"

void ReportResult(OSErr code)
{
    // TODO: call CheckError(code) once the error-reporting routine is part of the library; until
    // then a failure is visible only through the callers' own results and the platform's
    // last-error calls (MemError, ResError).
    (void)code;
}

OSErr CheckMemError()
{
    OSErr code = MemError();
    ReportResult(code);
    return code;
}
