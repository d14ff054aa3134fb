/*
 * Holds the shared last result code, which is noErr until CheckResult or a caller stores one.
 */
#include "errors/LastError.h"

#include "platform/Errors.h"

OSErr gLastError = noErr;
