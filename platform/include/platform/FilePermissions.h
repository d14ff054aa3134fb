// Access permissions asked for when a file's data fork or resource fork is opened.
#pragma once

#include "platform/Types.h"

enum : SInt8 {
    fsCurPerm = 0,     // whatever is allowed: read and write when possible, else read only
    fsRdPerm = 1,
    fsWrPerm = 2,
    fsRdWrPerm = 3,
    fsRdWrShPerm = 4,  // read and write, shared with other openers
};
