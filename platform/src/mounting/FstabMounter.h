// Mounting through an fstab entry that lets users mount it (option "user" or "users"), the other
// way the desktop mounts a disk: mount(8) is run with the entry's mount point, so the entry's
// own options apply and mount(8) decides whether this user may mount it.
#pragma once

#include "mounting/MountRequest.h"
#include "platform/Types.h"

#include <string>
#include <vector>

namespace mounting {

struct FstabEntry {
    std::string spec;        // device, UUID=..., LABEL=..., or server share
    std::string file;        // mount point
    std::string type;
    std::vector<std::string> options;

    bool UsersMayMount() const;
};

class FstabMounter {
public:
    // The fstab read (default /etc/fstab). Another file is handed to mount(8) with --fstab,
    // which only root may do: for tests.
    static void SetFstabPath(const std::string& path);
    static std::string FstabPath();

    static std::vector<FstabEntry> ReadEntries(const std::string& path);
    // The users' entry for the requested volume: same mount point, UUID, label or source.
    static bool FindEntry(const MountRequest& request, FstabEntry* entry);

    // nsvErr when no users' entry matches or mount(8) fails.
    static OSErr Mount(const MountRequest& request, std::string* mountPoint);
    // Runs umount(8) on the mount point; fBsyErr when it fails.
    static OSErr Unmount(const std::string& mountPoint);

    // Runs a program (no shell) and returns whether it exited with 0.
    static bool Run(const std::string& program, const std::vector<std::string>& arguments);
};

} // namespace mounting
