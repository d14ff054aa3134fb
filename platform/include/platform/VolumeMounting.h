// Mounting and unmounting volumes the way the desktop does it (UDisks2 over the system D-Bus,
// else a users' entry of fstab through mount(8)). The Alias Manager mounts what an alias needs
// through this; unmounting a volume is offered here for the File Manager's UnmountVol.
#pragma once

#include "platform/Types.h"

#include <string>

namespace platform {

// Unmounts the volume mounted at `mountPoint` from `source` (its device or share). fBsyErr when
// neither UDisks2 nor umount(8) could do it.
OSErr UnmountVolumeAt(const std::string& mountPoint, const std::string& source);

// Reads another file than /etc/fstab (handed to mount(8) with --fstab, which only root may do);
// an empty path goes back to /etc/fstab. For tests.
void SetFstabPathForTesting(const std::string& path);

} // namespace platform
