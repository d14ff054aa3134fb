// What is known of a volume that is to be mounted again: what an alias record kept of it.
#pragma once

#include <string>

namespace mounting {

struct MountRequest {
    std::string key;         // the file system's identity ("uuid:..." when its device has one)
    std::string name;        // its label or the last part of its mount point
    std::string source;      // the device or server share it was mounted from
    std::string fsType;
    std::string mountPoint;  // where it was mounted

    // The UUID in the identity, or "".
    std::string Uuid() const;
};

} // namespace mounting
