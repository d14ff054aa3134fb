/*
 * Unmounting first drops the File Manager's directory IDs for the volume, then refreshes the
 * volume list whatever the result.
 */
#include "platform/VolumeMounting.h"

#include "files/DirectoryIds.h"
#include "files/VolumeList.h"
#include "mounting/FstabMounter.h"
#include "mounting/VolumeMounter.h"

namespace platform {

OSErr UnmountVolumeAt(const std::string& mountPoint, const std::string& source)
{
    // The File Manager's open folders on the volume would keep it busy.
    const files::Volume* volume = files::VolumeList::Shared().ForPath(mountPoint);
    // Only when the path is the volume's own mount point, not a folder inside it.
    if (volume && volume->mountPoint == mountPoint) {
        files::DirectoryIds::Shared().Flush();
        files::DirectoryIds::Shared().ForgetVolume(*volume);
    }
    OSErr err = mounting::VolumeMounter::Unmount(mountPoint, source);
    // Refreshed on failure too, so the list matches what is mounted.
    files::VolumeList::Shared().Refresh(true);
    return err;
}

void SetFstabPathForTesting(const std::string& path)
{
    mounting::FstabMounter::SetFstabPath(path);
}

} // namespace platform
