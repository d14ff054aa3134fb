// Replacing a file's contents so that a crash leaves either the old contents or the new ones:
// the bytes go to a temporary file in the same folder, which is flushed and renamed over the
// file, and the folder is flushed too.
#pragma once

#include "platform/Types.h"

#include <string>
#include <vector>
#include <sys/types.h>

namespace platform {

class AtomicFile {
public:
    // Writes `size` bytes as the new contents of `path`. When `path` already exists the new file
    // takes its permissions, owner (where the process may set it) and extended attributes;
    // otherwise it is created with `newMode` (less the umask). The temporary file is named
    // ".ml-save-" plus random letters and is removed on failure. A final symbolic link at
    // `path` is replaced, not followed.
    static OSErr Replace(const std::string& path, const UInt8* data, size_t size,
        mode_t newMode = 0644);

    // Reads a whole regular file of at most `limit` bytes, without following a final symbolic
    // link and without blocking on a pipe or device. fnfErr when it does not exist, notAFileErr
    // when it is not a regular file, memFullErr when it is larger than `limit`.
    static OSErr ReadAll(const std::string& path, std::vector<UInt8>& out, size_t limit);
};

} // namespace platform
