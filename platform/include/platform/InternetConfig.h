// Internet Config: opening a web address with the desktop's URL handler. Only http and https
// addresses are opened; any other scheme is refused, so that an address from a document or a
// resource can never start a program or open a local file.
#pragma once

#include "platform/Types.h"

using ICInstance = struct OpaqueICInstance*;
using ICError = SInt32;

enum : ICError {
    icPrefNotFoundErr = -666,
    icConfigNotFoundErr = -674,
    icNoURLErr = -679,
};

// Starts an instance for the application with the creator code.
ICError ICStart(ICInstance* instance, OSType signature);
ICError ICStop(ICInstance instance);
// Opens the address found in data[*selStart, *selEnd) (the whole text when both are null); the
// hint is not used. icNoURLErr when the text holds no http or https address or the desktop
// cannot open it.
ICError ICLaunchURL(ICInstance instance, ConstStr255Param hint, const void* data, long length,
    long* selStart, long* selEnd);
