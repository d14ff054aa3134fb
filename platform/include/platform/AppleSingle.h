// Files that are all resource fork. A file whose data fork is empty and whose resource fork is
// not lives whole in one AppleSingle (version 2) file, so that any tool that copies, moves or
// mails it keeps it whole. Such a file is recognised by its magic number and an absent or empty
// data-fork entry; an AppleSingle file with data in its data-fork entry is an ordinary file.
#pragma once

#include "platform/AppleDouble.h"

#include <string>

namespace platform {

class AppleSingle {
public:
    // Whether the container is an AppleSingle file whose data fork is absent or empty.
    static bool HoldsOnlyResources(const AppleDouble& container);

    // Looks at the start of the file at `path` (not following a final symbolic link, never
    // blocking on a device or pipe): true when it is a regular file in the all-resource form.
    // Reads the header and entry table only. Anything else, a damaged table included, is an
    // ordinary file.
    static bool IsAllResourceFile(const std::string& path);
    // The same for an open descriptor of a regular file of `fileSize` bytes.
    static bool IsAllResourceFile(int fd, UInt64 fileSize);
};

} // namespace platform
