// Mounts a volume that an alias needs and unmounts what was mounted, the way the desktop does:
// UDisks2 first, then a users' entry of fstab. Where neither can do it the call fails with
// nsvErr (mounting) or fBsyErr (unmounting) and nothing else happens.
#pragma once

#include "mounting/MountRequest.h"
#include "platform/Types.h"

#include <string>

namespace mounting {

class VolumeMounter {
public:
    // On success *mountPoint is where the volume is mounted now.
    static OSErr Mount(const MountRequest& request, std::string* mountPoint);
    // `source`: the device or share the volume is mounted from (UDisks2 is asked for devices).
    static OSErr Unmount(const std::string& mountPoint, const std::string& source);
};

} // namespace mounting
