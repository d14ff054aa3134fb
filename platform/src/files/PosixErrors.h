// Turns the errno of a failed system call into the File Manager's result code.
#pragma once

#include "platform/Types.h"

namespace files {

// What the failing call was doing decides between codes that errno alone cannot tell apart.
enum class ErrnoContext {
    kItem,        // looking at or changing an existing item
    kCreate,      // making a new item
    kDirectory,   // reaching a folder
};

OSErr ErrFromErrno(int error, ErrnoContext context = ErrnoContext::kItem);

} // namespace files
