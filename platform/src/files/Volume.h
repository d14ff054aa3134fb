// One mounted file system as the File Manager sees it: its stable reference number, the name a
// person recognises, where it is mounted and what it is.
#pragma once

#include "platform/Types.h"

#include <string>
#include <sys/types.h>

namespace files {

struct Volume {
    SInt16 refNum = 0;
    std::string key;         // the file system's identity (see VolumeList)
    std::string name;        // label, else the last component of the mount point
    std::string mountPoint;  // absolute path of the volume's root folder
    std::string fsType;
    std::string source;      // device or server the file system comes from
    dev_t device = 0;        // st_dev of items on it
    ino_t rootInode = 0;     // inode of the root folder, which has directory id 2
    bool readOnly = false;
    bool network = false;
};

} // namespace files
