// The counterpart of a source folder on the destination side.
#pragma once

#include "platform/FilesTypes.h"

// Finds or creates the folder `name` inside (volume, directory) and returns its location in the
// same variables: (0, 1) when it has no counterpart, directory -999 when it must not be walked.
// True only when the first walk of a copy pass has just created it.
Boolean OpenFolder(SInt16* volume, SInt32* directory, StringPtr name);
