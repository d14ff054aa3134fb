// The single point through which the class library hands the result codes of its platform
// calls on for reporting: after every allocation, resize, duplication and disposal, and after
// the resource lookups of the string helpers.
#pragma once

#include "platform/Types.h"

// Passes a nonzero code to the library's error reporting; 0 is ignored. The code is not stored
// in gLastError: a container operation in between must not hide the result of the platform
// call that a caller is about to read there.
void ReportResult(OSErr code);

// ReportResult(MemError()); returns the code, so that a caller can also act on it.
OSErr CheckMemError();
