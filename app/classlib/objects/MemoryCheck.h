// The single point through which the object model and the containers hand the Memory
// Manager's last result on after every allocation, resize, duplication and disposal.
#pragma once

#include "platform/Types.h"

// Takes MemError() and passes it to the library's error reporting. Returns the code, so that
// a caller can also act on it. The code is not stored in gLastError: a container operation in
// between must not hide the result of the platform call a caller is about to read.
OSErr CheckMemError();
