// Turns the errno of a failed system call into the toolbox's result code. Every module that
// calls the kernel (files, forks, aliases, folders) goes through this one table, so that the
// same failure gives the same code whichever call met it.
#pragma once

#include "platform/Types.h"

namespace platform {

// What the failing call was doing decides between codes that errno alone cannot tell apart.
enum class ErrnoContext {
    kItem,        // looking at or changing an existing item
    kCreate,      // making a new item
    kDirectory,   // reaching a folder
    kForkFile,    // writing a fork's backing file: EPERM there is the immutable attribute
};

OSErr ErrFromErrno(int error, ErrnoContext context = ErrnoContext::kItem);

} // namespace platform
