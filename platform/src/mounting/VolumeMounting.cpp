#include "platform/VolumeMounting.h"

#include "mounting/FstabMounter.h"
#include "mounting/VolumeMounter.h"

namespace platform {

OSErr UnmountVolumeAt(const std::string& mountPoint, const std::string& source)
{
    return mounting::VolumeMounter::Unmount(mountPoint, source);
}

void SetFstabPathForTesting(const std::string& path)
{
    mounting::FstabMounter::SetFstabPath(path);
}

} // namespace platform
