// Result codes for the errno values that reading and writing fork files can meet.
#pragma once

#include "platform/Types.h"

namespace platform {

OSErr OSErrFromErrno(int error);

} // namespace platform
