// Copying one file from the source side to the destination side: every fork, the catalog
// information, the user's extended attributes, the long name and (when the set asks) the
// comment. A replaced destination file is deleted first (modes 1 and 2), archived first (mode
// 3), or replaced only once the new copy is complete (mode 4, through a temporary file).
#pragma once

#include "platform/FilesTypes.h"

// The engine's own result codes beside the platform's.
enum : OSErr {
    kFolderMissingErr = 1000,    // the new file's folder or volume is missing
    kTempFileNameTakenErr = -5025,  // the temporary file cannot take the destination's name
    kNoChunkMemoryErr = -116,    // no memory for a copy chunk
};

enum : Size { kCopyChunkSize = 10485760 };

// The name of the temporary file of copy mode 4.
extern const UInt8 kTempFileName[];

// The outcome is in lastCopyError.
void CopyFSSpecToFSSpec(const FSSpec& source, const FSSpec& destination, SInt16 copyMode);
// Copies the rest of an open fork in chunks; the outcome is in lastCopyError.
void CopyForkToFork(FSIORefNum source, FSIORefNum destination);
