// What an alias record remembers of its target, decoded.
#pragma once

#include "platform/Types.h"

#include <string>
#include <vector>

namespace aliases {

// One item on the way from the target up to its volume's root (the root itself is not kept:
// its name is the volume's).
struct AliasLevel {
    UInt32 id = 0;           // directory id of a folder, node id of a file
    UInt64 inode = 0;
    SInt64 birthSeconds = 0; // creation time when the file system keeps one (0: unknown), which
    UInt32 birthNanoseconds = 0;  // tells a reused inode number from the item itself
    std::string name;        // the on-disk name
};

struct AliasData {
    enum : UInt16 {
        kTargetIsFolder = 0x0001,
        kTargetIsRoot = 0x0002,
        kNetworkVolume = 0x0004,
    };

    UInt32 userType = 0;
    UInt16 flags = 0;
    std::string path;          // the target's absolute path when the record was made
    std::string volumeKey;     // the file system's identity (see files::VolumeList)
    std::string volumeName;
    std::string mountPoint;
    std::string volumeSource;  // device or server share it was mounted from
    std::string fsType;
    std::string serverName;    // network volumes: the server's host name
    std::string zoneName;      // never set here; kept when a record carries one
    std::string relativePath;  // from the anchor file's folder, when made with one
    std::vector<AliasLevel> levels;  // [0] the target, then its folders outwards

    bool IsFolder() const { return flags & kTargetIsFolder; }
    bool IsRoot() const { return flags & kTargetIsRoot; }
    // The target's path below its volume's root ("" for the root).
    std::string VolumeRelativePath() const;
};

} // namespace aliases
