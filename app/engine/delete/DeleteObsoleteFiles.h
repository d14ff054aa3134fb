// The deletion pass of copy mode 2: everything in the destination folder that no longer exists
// in the source folder is deleted (or moved to the Trash), after the report when the set asks
// for it. Items the exclusion rules protect are never deleted.
#pragma once

#include "platform/Types.h"

// True when the pass ended with runOK.
Boolean DeleteObsoleteFiles();
// Deletes every file recorded in sourceItems.
void DeleteSourceFSSpecArray();
