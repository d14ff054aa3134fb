// A small file system mounted for one test: a tmpfs of a given size, read-only when asked. Needs
// the right to mount (the tests run as root); Mounted() is false otherwise and the test skips.
#pragma once

#include "TestEnvironment.h"
#include "platform/Files.h"

#include <sys/mount.h>

#include <filesystem>
#include <string>

namespace classlibtest {

class SmallVolume {
public:
    explicit SmallVolume(const std::string& size, bool readOnly = false)
    {
        fPoint = fDir.Path() / "volume";
        std::filesystem::create_directories(fPoint);
        std::string options = "size=" + size + ",mode=0755";
        fMounted = ::mount("tmpfs", fPoint.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0,
                       options.c_str())
            == 0;
        if (fMounted) {
            ForgetVolumes();
            // A volume the File Manager cannot reach would send the test's files elsewhere.
            FSRef ref;
            if (FSPathMakeRef(reinterpret_cast<const UInt8*>(fPoint.c_str()), &ref, nullptr) != 0) {
                ::umount2(fPoint.c_str(), MNT_DETACH);
                fMounted = false;
            }
        }
    }
    ~SmallVolume()
    {
        if (fMounted) {
            ::umount2(fPoint.c_str(), MNT_DETACH);
            ForgetVolumes();
        }
    }
    SmallVolume(const SmallVolume&) = delete;
    SmallVolume& operator=(const SmallVolume&) = delete;

    bool Mounted() const { return fMounted; }
    const std::filesystem::path& Path() const { return fPoint; }

    // Asking for the first volume makes the File Manager read the mount table again.
    static void ForgetVolumes()
    {
        HParamBlockRec pb{};
        pb.volumeParam.ioVolIndex = 1;
        PBHGetVInfoSync(&pb);
    }

private:
    testsupport::TempDir fDir;
    std::filesystem::path fPoint;
    bool fMounted = false;
};

} // namespace classlibtest
