// Opening and creating the resource fork of a file named by a specification.
#pragma once

#include "platform/FilesTypes.h"

// Opens the file's resource fork and makes it the current resource file; the reference
// number, or -1 with the reason in *err (fnfErr, eofErr for no resource fork, mapReadErr for a
// damaged one, permErr).
SInt16 OpenSpecResFile(const FSSpec& spec, SInt8 permission, OSErr* err);
// Gives the file an empty resource fork, creating the file with creator and type when it does
// not exist. Returns the result.
OSErr CreateSpecResFile(const FSSpec& spec, OSType creator, OSType fileType);
