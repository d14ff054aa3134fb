// Mounting the volume an alias needs: where no UDisks2 answers and no fstab entry lets users
// mount it, resolution fails with nsvErr; with a users' fstab entry (a loop-mounted ext4 image,
// where this process may make one) the volume is mounted and the target found.
#include "AliasTestSupport.h"
#include "TestEnvironment.h"
#include "platform/VolumeMounting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace aliastest;
namespace fs = std::filesystem;

namespace {

// Runs the command through the shell with all output thrown away. It returns the exit code, or -1
// if a signal ended the shell.
int Shell(const std::string& command)
{
    int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The record of a folder on a volume that is mounted nowhere now.
AliasHandle UnmountedAlias(const fs::path& folder)
{
    // Starts from a real record of an existing folder and copies out its bytes, then disposes of
    // it. The volume entries and the path are rewritten so that they name a volume that is not
    // mounted anywhere.
    AliasHandle alias = AliasOf(folder);
    if (!alias)
        return nullptr;
    Record record = Record::Parse(Bytes(alias));
    Dispose(alias);
    record.SetText(kTagVolumeKey, "uuid:00000000-0000-0000-0000-00000000beef");
    record.SetText(kTagVolumeName, "Offline Disk");
    record.SetText(kTagVolumeSource, "/dev/mirrorlane-offline");
    record.SetText(kTagMountPoint, "/media/mirrorlane-offline");
    record.SetText(kTagPath, "/media/mirrorlane-offline/Backup");
    return FromBytes(record.Build());
}

// TearDown clears the bus address and the fstab override so that no test's settings carry over
// into the next one.
class MountingTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        platform::SetFstabPathForTesting("");
    }

    testsupport::TempDir dir;
};

} // namespace

// No socket answers on the bus, and the fstab entry lacks the user option, so resolution gives
// nsvErr. UnmountVolumeAt also answers fBsyErr both for a plain folder paired with a made-up
// device and for the root filesystem.
TEST_F(MountingTest, WithoutUDisksOrAnFstabEntryTheVolumeStaysMissing)
{
    fs::create_directories(dir.Path() / "Backup");
    AliasHandle alias = UnmountedAlias(dir.Path() / "Backup");
    ASSERT_NE(alias, nullptr);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (dir.Path() / "no-bus").string()).c_str(), 1);
    // An fstab that knows the volume but does not let users mount it.
    std::ofstream(dir.Path() / "fstab") << "LABEL=Offline\\040Disk /media/mirrorlane-offline ext4 noauto 0 0\n";
    // An empty path in TearDown undoes this setting.
    platform::SetFstabPathForTesting((dir.Path() / "fstab").string());
    FSSpec target;
    EXPECT_EQ(ResolveAliasWithMountFlags(nullptr, alias, &target, nullptr, kResolveAliasFileNoUI), nsvErr);
    EXPECT_EQ(platform::UnmountVolumeAt((dir.Path() / "Backup").string(), "/dev/mirrorlane-offline"), fBsyErr);
    EXPECT_EQ(platform::UnmountVolumeAt("/", "/dev/root"), fBsyErr);
    Dispose(alias);
}

// A real bus daemon runs, but no UDisks2 is on it, so resolution must still end cleanly with
// nsvErr. The daemon uses the session configuration, but its address is given to the code as the
// system bus.
TEST_F(MountingTest, ASystemBusWithoutUDisksFailsCleanly)
{
    if (Shell("command -v dbus-daemon") != 0)
        GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus-daemon)";
    fs::create_directories(dir.Path() / "Backup");
    AliasHandle alias = UnmountedAlias(dir.Path() / "Backup");
    ASSERT_NE(alias, nullptr);
    std::string socket = (dir.Path() / "bus").string();
    // With --nofork the daemon stays the child's own process, so kill and waitpid reach it.
    // _exit(127) runs only if exec fails.
    pid_t daemon = fork();
    ASSERT_GE(daemon, 0);
    if (daemon == 0) {
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile",
            ("--address=unix:path=" + socket).c_str(), nullptr);
        _exit(127);
    }
    // The daemon is ready when its socket exists (or it has exited).
    while (!fs::exists(socket) && waitpid(daemon, nullptr, WNOHANG) == 0)
        usleep(10000);
    // This is set only after the wait above, so resolution does not try to reach a socket that is
    // not there yet.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
    FSSpec target;
    EXPECT_EQ(ResolveAlias(nullptr, alias, &target, nullptr), nsvErr);
    // After SIGTERM, waitpid reaps the daemon so no zombie is left behind.
    kill(daemon, SIGTERM);
    waitpid(daemon, nullptr, 0);
    Dispose(alias);
}

// Needs root and mkfs.ext4. The test makes a 16 MiB ext4 image, mounts it through a test fstab
// entry marked user,noauto,loop and makes a record of a folder on it, then unmounts it. MatchAlias
// must not mount the volume, while ResolveAliasWithMountFlags with the test fstab must mount it
// again and find the folder.
TEST_F(MountingTest, AUsersFstabEntryMountsTheVolumeAgain)
{
    if (geteuid() != 0 || Shell("command -v mkfs.ext4") != 0)
        GTEST_SKIP() << "a real mount needs root and mkfs.ext4 (e2fsprogs): not tested here";
    fs::path image = dir.Path() / "disk.img";
    fs::path mountPoint = dir.Path() / "Mirrorlane Test Disk";
    fs::create_directories(mountPoint);
    if (Shell("truncate -s 16M '" + image.string() + "' && mkfs.ext4 -q -F -L MLTEST '" + image.string() + "'") != 0)
        GTEST_SKIP() << "mkfs.ext4 could not make a disk image here";
    fs::path fstab = dir.Path() / "fstab";
    // fstab fields are split on whitespace, so each space in the mount point is written as \040;
    // for example, "Test Disk" becomes "Test\040Disk".
    std::string escapedPoint = mountPoint.string();
    for (size_t at = 0; (at = escapedPoint.find(' ', at)) != std::string::npos;)
        escapedPoint.replace(at, 1, "\\040");
    std::ofstream(fstab) << "# a test fstab\n" << image.string() << " " << escapedPoint << " ext4 user,noauto,loop 0 0\n";
    // --fstab makes mount read its entry from this file instead of the system one.
    if (Shell("mount --fstab '" + fstab.string() + "' '" + mountPoint.string() + "'") != 0)
        GTEST_SKIP() << "this machine cannot loop-mount a disk image (no loop devices?)";
    // At scope exit it does a lazy unmount, so a failed ASSERT that returns early still leaves
    // nothing mounted.
    struct Detach {
        fs::path at;
        ~Detach() { umount2(at.c_str(), MNT_DETACH); }  // whatever the test left mounted
    } detach {mountPoint};

    fs::create_directories(mountPoint / "Backup");
    AliasHandle alias = AliasOf(mountPoint / "Backup");
    ASSERT_NE(alias, nullptr);
    FSSpec onVolume;
    ASSERT_EQ(SpecOf(mountPoint / "Backup", &onVolume), noErr);
    // After the volume is unmounted, the mount point is an empty folder again, so Backup is no
    // longer there.
    ASSERT_EQ(UnmountVol(nullptr, onVolume.vRefNum), noErr);
    ASSERT_FALSE(fs::exists(mountPoint / "Backup"));

    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (dir.Path() / "no-bus").string()).c_str(), 1);
    FSSpec found[1];
    SInt16 count = 1;
    EXPECT_EQ(MatchAlias(nullptr, 266, alias, &count, found, nullptr, nullptr, nullptr), nsvErr);  // no mounting
    // The override is set only now, so the MatchAlias call above could not see the users' entry.
    platform::SetFstabPathForTesting(fstab.string());
    FSSpec target;
    OSErr err = ResolveAliasWithMountFlags(nullptr, alias, &target, nullptr, kResolveAliasFileNoUI);
    EXPECT_EQ(err, noErr);
    // PathOf and the unmount run only when resolution mounted the volume.
    if (err == noErr) {
        EXPECT_EQ(PathOf(target), (mountPoint / "Backup").string());
        EXPECT_EQ(platform::UnmountVolumeAt(mountPoint.string(), image.string()), noErr);
    }
    Dispose(alias);
}
