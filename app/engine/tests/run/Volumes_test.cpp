// Runs that meet whole volumes: a destination too small for what is to be copied, the backup
// date a pass over two whole volumes leaves on the destination, and a volume the run mounts
// itself and unmounts at its end. The volumes are small tmpfs file systems mounted for the
// test; where this process may not mount, the tests are skipped.
#include "EngineTestSupport.h"

#include "platform/DialogTesting.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/VolumeMounting.h"
#include "run/RunState.h"
#include "settings/TMirrorlaneFile.h"

#include <QString>

#include <ctime>
#include <fstream>
#include <sys/mount.h>

using namespace enginetest;

namespace {

constexpr SInt16 kNotEnoughSpaceDialog = 134;
constexpr DialogItemIndex kStopItem = 1;

class TUnmountingEnvironment : public TTestEnvironment {
public:
    Boolean UnmountAfterRun() override { return fUnmount; }
    Boolean fUnmount = false;
};

bool IsMounted(const fs::path& mountPoint)
{
    std::ifstream in("/proc/self/mountinfo");
    std::string line;
    const std::string field = " " + mountPoint.string() + " ";
    while (std::getline(in, line)) {
        if (line.find(field) != std::string::npos)
            return true;
    }
    return false;
}

class VolumeRunTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SetRunEnvironment(&fUnmounting);
    }
    void TearDown() override
    {
        toolbox::testing::SetModalDialogHook({});
        platform::SetFstabPathForTesting("");
        EngineTest::TearDown();
        for (auto it = fMounts.rbegin(); it != fMounts.rend(); ++it)
            umount2(it->c_str(), MNT_DETACH);
    }

    // A new tmpfs of `size` (mount's notation, "1m") at fDir/name; false when mounting is not
    // permitted here.
    bool MountTmpfs(const std::string& name, const std::string& size, fs::path* mountPoint)
    {
        *mountPoint = fDir.Path() / name;
        fs::create_directories(*mountPoint);
        const std::string options = "size=" + size;
        if (mount("tmpfs", mountPoint->c_str(), "tmpfs", 0, options.c_str()) != 0)
            return false;
        fMounts.push_back(*mountPoint);
        return true;
    }

    static AliasHandle AliasOf(const fs::path& folder)
    {
        FSRef ref;
        FSSpec spec{};
        AliasHandle alias = nullptr;
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr), noErr);
        EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
        EXPECT_EQ(NewAliasMinimal(&spec, &alias), noErr);
        return alias;
    }

    // Makes the two folders the set's source and destination.
    void UseFolders(const fs::path& source, const fs::path& destination)
    {
        DisposeHandle(reinterpret_cast<Handle>(Set().sourceAlias));
        DisposeHandle(reinterpret_cast<Handle>(Set().destinationAlias));
        Set().sourceAlias = AliasOf(source);
        Set().destinationAlias = AliasOf(destination);
        fSource = source;
        fDestination = destination;
    }

    static SInt16 VolumeOf(const fs::path& folder)
    {
        FSRef ref;
        FSCatalogInfo info{};
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr), noErr);
        EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoVolume, &info, nullptr, nullptr, nullptr), noErr);
        return info.volume;
    }

    static UInt32 BackupDateOf(const fs::path& folder)
    {
        HParamBlockRec pb{};
        pb.volumeParam.ioVRefNum = VolumeOf(folder);
        EXPECT_EQ(PBHGetVInfoSync(&pb), noErr);
        return pb.volumeParam.ioVBkUp;
    }

    // Counts the free-space questions and answers each with `answer`; `shown` gets the texts of
    // the dialog's items.
    void AnswerSpaceQuestion(DialogItemIndex answer, int* asked, std::string* shown)
    {
        toolbox::testing::SetModalDialogHook([=](const toolbox::testing::ModalDialogInfo& info) {
            if (info.resourceID != kNotEnoughSpaceDialog)
                return DialogItemIndex(1);
            ++*asked;
            for (DialogItemIndex item = 1; item <= CountDITL(info.dialog); ++item)
                *shown += toolbox::testing::DialogItemDisplayText(info.dialog, item).toStdString() + "\n";
            return answer;
        });
    }

    TUnmountingEnvironment fUnmounting;
    std::vector<fs::path> fMounts;
};

#define MOUNT_OR_SKIP(name, size, point)                                                          \
    do {                                                                                          \
        if (!MountTmpfs(name, size, point))                                                       \
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";                             \
    } while (0)

} // namespace

TEST_F(VolumeRunTest, MoreToCopyThanFitsAsksAndStoppingCopiesNothing)
{
    fs::path disk;
    MOUNT_OR_SKIP("Small", "1m", &disk);
    UseFolders(fSource, disk);
    const std::string big(600 * 1024, 'x');
    Write(fSource / "one.bin", big);
    Write(fSource / "Folder" / "two.bin", big);

    int asked = 0;
    std::string shown;
    AnswerSpaceQuestion(kStopItem, &asked, &shown);
    Run();

    EXPECT_EQ(asked, 1);
    // The volume named as people know it (its root path less the separator: the name), and the
    // size needed in kilobytes.
    EXPECT_NE(shown.find("\"Small\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("1200"), std::string::npos) << shown;
    EXPECT_TRUE(Names(disk).empty()) << "nothing is copied, the folder made for the walk is removed";
    EXPECT_EQ(Set().lastBackupDate, 0u);
}

TEST_F(VolumeRunTest, ReplacedFilesThatFreeEnoughSpaceDoNotAsk)
{
    fs::path disk;
    MOUNT_OR_SKIP("Small", "1m", &disk);
    UseFolders(fSource, disk);
    const time_t old = std::time(nullptr) - 7200;
    const std::string oldContents(400 * 1024, 'o');
    const std::string newContents(400 * 1024, 'n');
    Write(disk / "one.bin", oldContents, old);
    Write(disk / "two.bin", oldContents, old);
    Write(fSource / "one.bin", newContents, old + 3600);
    Write(fSource / "two.bin", newContents, old + 3600);

    int asked = 0;
    std::string shown;
    AnswerSpaceQuestion(kStopItem, &asked, &shown);
    Run();

    EXPECT_EQ(asked, 0) << shown;
    EXPECT_EQ(Read(disk / "one.bin"), newContents);
    EXPECT_EQ(Read(disk / "two.bin"), newContents);
    EXPECT_NE(Set().lastBackupDate, 0u);
}

TEST_F(VolumeRunTest, APassOverTwoWholeVolumesSetsTheDestinationsBackupDate)
{
    struct Case {
        const char* name;
        bool wholeVolumes;
    } cases[] = {{"two whole volumes", true}, {"folders on the volumes", false}};
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++number;
        fs::path from;
        fs::path to;
        MOUNT_OR_SKIP("From" + std::to_string(number), "1m", &from);
        MOUNT_OR_SKIP("To" + std::to_string(number), "1m", &to);
        const fs::path source = c.wholeVolumes ? from : from / "Data";
        const fs::path destination = c.wholeVolumes ? to : to / "Copy";
        fs::create_directories(destination);
        Write(source / "file.txt", "contents");
        UseFolders(source, destination);
        ASSERT_EQ(BackupDateOf(to), 0u);

        Run();

        EXPECT_EQ(Read(destination / "file.txt"), "contents");
        EXPECT_EQ(BackupDateOf(to) != 0, c.wholeVolumes);
        EXPECT_EQ(BackupDateOf(from), 0u);
    }
}

TEST_F(VolumeRunTest, AVolumeTheRunMountedIsUnmountedAtTheEndWhenThePreferenceSaysSo)
{
    struct Case {
        const char* name;
        bool unmount;
    } cases[] = {{"unmount after the run", true}, {"keep it mounted", false}};
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++number;
        fs::path disk;
        MOUNT_OR_SKIP("Disk" + std::to_string(number), "1m", &disk);
        // The set's source is the whole volume, which is unmounted before the run; an fstab
        // entry that users may mount lets the run mount it again.
        UseFolders(disk, fDestination);
        // Through the File Manager, which first lets go of the folders it holds open there.
        ASSERT_EQ(UnmountVol(nullptr, VolumeOf(disk)), noErr);
        ASSERT_FALSE(IsMounted(disk));
        const fs::path fstab = fDir.Path() / ("fstab" + std::to_string(number));
        std::ofstream(fstab) << "tmpfs " << disk.string() << " tmpfs user,size=1m 0 0\n";
        platform::SetFstabPathForTesting(fstab.string());
        fUnmounting.fUnmount = c.unmount;
        Set().lastBackupDate = 0;

        Run();

        EXPECT_NE(Set().lastBackupDate, 0u) << "the source was found once mounted";
        EXPECT_EQ(IsMounted(disk), !c.unmount);
        EXPECT_EQ(gRunState.mountedVolumes, nullptr);
    }
}
