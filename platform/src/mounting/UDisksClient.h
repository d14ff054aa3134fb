// Mounting and unmounting the way the desktop's file manager does it: UDisks2 over the system
// D-Bus, without asking for authentication (a volume the user may not mount stays unmounted).
// The bus is the one DBUS_SYSTEM_BUS_ADDRESS names, else the standard socket; each call opens
// and closes its own connection, so nothing stays connected between mounts.
#pragma once

#include "mounting/MountRequest.h"
#include "platform/Types.h"

#include <string>

namespace mounting {

class UDisksClient {
public:
    // Whether the system bus answers and a UDisks2 service is on it.
    static bool Available();
    // Mounts the file system with the request's UUID, else its label, else its device.
    // nsvErr when UDisks2 cannot be reached, knows no such file system, or refuses.
    static OSErr Mount(const MountRequest& request, std::string* mountPoint);
    // Unmounts the file system on `device` (a /dev path). fBsyErr when it cannot be done.
    static OSErr Unmount(const std::string& device);
};

} // namespace mounting
