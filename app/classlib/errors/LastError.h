// The result code of the last platform call that the library or the application made. Callers
// store each code here before they hand it on for reporting, and some read it back afterwards
// (for example to tell "file not found" apart from other failures).
#pragma once

#include "platform/Types.h"

extern OSErr gLastError;
