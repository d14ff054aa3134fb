/*
 * Tries UDisks2 first and falls back to the users' fstab entry; a UDisks2 failure code is dropped
 * in favour of the fstab result.
 */
#include "mounting/VolumeMounter.h"

#include "mounting/FstabMounter.h"
#include "mounting/UDisksClient.h"
#include "platform/Errors.h"

namespace mounting {

OSErr VolumeMounter::Mount(const MountRequest& request, std::string* mountPoint)
{
    if (!mountPoint)
        return paramErr;
    if (UDisksClient::Mount(request, mountPoint) == noErr)
        return noErr;
    return FstabMounter::Mount(request, mountPoint);
}

OSErr VolumeMounter::Unmount(const std::string& mountPoint, const std::string& source)
{
    // An empty path or "/" is refused before any tool runs.
    if (mountPoint.empty() || mountPoint == "/")
        return fBsyErr;
    if (source.rfind("/dev/", 0) == 0 && UDisksClient::Unmount(source) == noErr)
        return noErr;
    return FstabMounter::Unmount(mountPoint);
}

} // namespace mounting
