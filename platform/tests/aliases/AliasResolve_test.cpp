// Resolving alias records on real folders: renamed, moved, deleted targets, matching rules, and
// a record resolved by a second process after its folder moved.
#include "AliasTestSupport.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace aliastest;
namespace fs = std::filesystem;

namespace {

// Each test starts with a temporary folder holding Projects/Backup/notes.txt and an alias record
// of Backup made with no anchor; TearDown disposes of that record, so a test that builds other
// records must dispose of them itself.
class AliasResolveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(dir.Path() / "Projects" / "Backup");
        // The file gives FindsAFileAfterItWasRenamedAndMoved a file target inside the aliased
        // folder.
        dir.WriteFile("Projects/Backup/notes.txt", "notes");
        alias = AliasOf(dir.Path() / "Projects" / "Backup");
        // A fatal failure in SetUp keeps gtest from running the test body, so no test ever sees a
        // null record.
        ASSERT_NE(alias, nullptr);
    }
    void TearDown() override { Dispose(alias); }

    // Resolves with no anchor and returns the found item's path on noErr, or an empty string on
    // any error. The error goes to result only when one is given, and changed is passed through as
    // is.
    std::string Resolve(AliasHandle handle, Boolean* changed = nullptr, OSErr* result = nullptr)
    {
        FSSpec target {};
        OSErr err = ResolveAlias(nullptr, handle, &target, changed);
        if (result)
            *result = err;
        // Every failure looks the same here, so tests that care which error occurred read *result
        // instead of the returned path.
        return err == noErr ? PathOf(target) : std::string();
    }

    testsupport::TempDir dir;
    AliasHandle alias = nullptr;
};

// Writes the record's bytes unchanged in binary mode; FoundAgainByAnotherProcess uses it to pass a
// record to the child process.
void WriteBytes(const fs::path& path, const std::vector<UInt8>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

// Counterpart of WriteBytes: reads the file as text and copies each char into one byte.
std::vector<UInt8> ReadBytes(const fs::path& path)
{
    std::string text = testsupport::ReadFile(path);
    return std::vector<UInt8>(text.begin(), text.end());
}

} // namespace

// A folder that never moved resolves to its own path, changed comes back false and the record
// keeps the same bytes.
TEST_F(AliasResolveTest, FindsAnUnchangedTargetWithoutChangingTheRecord)
{
    std::vector<UInt8> before = Bytes(alias);
    // Starts true so the test can tell a written false from a value that was left untouched.
    Boolean changed = true;
    EXPECT_EQ(Resolve(alias, &changed), (dir.Path() / "Projects" / "Backup").string());
    EXPECT_FALSE(changed);
    EXPECT_EQ(Bytes(alias), before);
}

// The same folder moves three times: renamed in place, moved two levels down into Elsewhere, then
// back to the top under a name with a space. After each move the record must be rewritten, so the
// next step starts from the last place found.
TEST_F(AliasResolveTest, FindsItsFolderAfterItWasRenamedOrMoved)
{
    struct Step {
        const char* to;
    } steps[] = {{"Projects/Renamed"}, {"Elsewhere/Deeper/Moved"}, {"Moved back"}};
    fs::path current = dir.Path() / "Projects" / "Backup";
    // fs::rename needs the destination's parent to exist, so Elsewhere/Deeper is made before the
    // loop.
    fs::create_directories(dir.Path() / "Elsewhere" / "Deeper");
    for (const Step& step : steps) {
        fs::path next = dir.Path() / step.to;
        fs::rename(current, next);
        current = next;
        // Reset each round so that a true left over from the previous step cannot pass this one.
        Boolean changed = false;
        EXPECT_EQ(Resolve(alias, &changed), current.string()) << step.to;
        EXPECT_TRUE(changed) << step.to;
        // The name stored in the record has to follow the folder's new name, which shows the
        // record itself was updated.
        EXPECT_EQ(Info(alias, asiAliasName), current.filename().string()) << step.to;
    }
}

// notes.txt leaves Backup for a new Archive folder and gets a new name, so neither its name nor
// its parent still matches the record.
TEST_F(AliasResolveTest, FindsAFileAfterItWasRenamedAndMoved)
{
    AliasHandle fileAlias = AliasOf(dir.Path() / "Projects" / "Backup" / "notes.txt");
    ASSERT_NE(fileAlias, nullptr);
    fs::create_directory(dir.Path() / "Archive");
    fs::rename(dir.Path() / "Projects" / "Backup" / "notes.txt", dir.Path() / "Archive" / "old notes.txt");
    EXPECT_EQ(Resolve(fileAlias), (dir.Path() / "Archive" / "old notes.txt").string());
    Dispose(fileAlias);
}

TEST_F(AliasResolveTest, ADeletedTargetIsNotFound)
{
    fs::remove_all(dir.Path() / "Projects" / "Backup");
    OSErr err = noErr;
    // Resolve returns an empty string on failure, and err must be fnfErr rather than some other
    // error.
    EXPECT_EQ(Resolve(alias, nullptr, &err), "");
    EXPECT_EQ(err, fnfErr);
}

// A plain file with the folder's old name at its old path is not accepted in place of the folder.
TEST_F(AliasResolveTest, AFileInTheFolderPlaceIsNotTheFolder)
{
    fs::remove_all(dir.Path() / "Projects" / "Backup");
    dir.WriteFile("Projects/Backup", "a file now");
    OSErr err = noErr;
    Resolve(alias, nullptr, &err);
    EXPECT_EQ(err, fnfErr);
}

// A search finds the renamed folder as the only candidate and sets needsUpdate, but MatchAlias
// never rewrites the record. A second call without kARMSearch checks only the recorded path, which
// no longer exists.
TEST_F(AliasResolveTest, MatchAliasListsCandidatesAndLeavesTheRecordAlone)
{
    fs::rename(dir.Path() / "Projects" / "Backup", dir.Path() / "Projects" / "Renamed");
    std::vector<UInt8> before = Bytes(alias);
    FSSpec found[10];
    // count goes in as the capacity of found and comes back as the number of candidates written.
    SInt16 count = 10;
    Boolean needsUpdate = false;
    ASSERT_EQ(MatchAlias(nullptr, kARMSearch | kARMMultVols | kARMNoUI, alias, &count, found, &needsUpdate, nullptr, nullptr), noErr);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(PathOf(found[0]), (dir.Path() / "Projects" / "Renamed").string());
    EXPECT_TRUE(needsUpdate);
    EXPECT_EQ(Bytes(alias), before);

    // Without searching, only the recorded path counts.
    count = 10;
    EXPECT_EQ(MatchAlias(nullptr, kARMNoUI, alias, &count, found, &needsUpdate, nullptr, nullptr), fnfErr);
    EXPECT_EQ(count, 0);
}

// The filter gets every candidate together with the refCon as its data, and returning true drops
// that candidate. The target is a folder, so the filter refuses every candidate and the call gives
// fnfErr with count 0. asked shows the filter ran at least once.
TEST_F(AliasResolveTest, AMatchFilterCanRefuseEveryCandidate)
{
    int asked = 0;
    auto refuse = [](CInfoPBPtr pb, Boolean* quit, Ptr data) -> Boolean {
        ++*reinterpret_cast<int*>(data);
        *quit = false;
        return (pb->dirInfo.ioFlAttrib & kioFlAttribDirMask) != 0;  // refuse folders
    };
    FSSpec found[4];
    SInt16 count = 4;
    EXPECT_EQ(MatchAlias(nullptr, kARMSearch, alias, &count, found, nullptr, refuse, &asked), fnfErr);
    EXPECT_GE(asked, 1);
    EXPECT_EQ(count, 0);
}

// The record is made relative to an anchor file in Projects. After Projects becomes Copied, an
// empty folder appears at the old absolute path. kARMSearchRelFirst must choose Copied/Backup,
// which it reaches from the new anchor, over that folder.
TEST_F(AliasResolveTest, ARelativePathFromTheAnchorIsTriedFirstWhenAsked)
{
    // The alias file and its target move together to another place.
    dir.WriteFile("Projects/anchor", "");
    FSSpec anchor;
    FSSpec target;
    ASSERT_EQ(SpecOf(dir.Path() / "Projects" / "anchor", &anchor), noErr);
    ASSERT_EQ(SpecOf(dir.Path() / "Projects" / "Backup", &target), noErr);
    AliasHandle relative = nullptr;
    // Passing the anchor as NewAlias's first argument makes the record relative to that file.
    ASSERT_EQ(NewAlias(&anchor, &target, &relative), noErr);
    fs::rename(dir.Path() / "Projects", dir.Path() / "Copied");
    fs::create_directories(dir.Path() / "Projects" / "Backup");  // a new folder at the old path
    // The anchor's spec has to be made again, because the old spec names a place that has moved.
    ASSERT_EQ(SpecOf(dir.Path() / "Copied" / "anchor", &anchor), noErr);
    FSSpec found[2];
    SInt16 count = 2;
    ASSERT_EQ(MatchAlias(&anchor, kARMSearchRelFirst, relative, &count, found, nullptr, nullptr, nullptr), noErr);
    EXPECT_EQ(PathOf(found[0]), (dir.Path() / "Copied" / "Backup").string());
    Dispose(relative);
}

// The volume entries are rewritten so that they describe a volume that is not mounted anywhere,
// and the bus points at a socket that does not exist, so ResolveAlias and MatchAlias both give
// nsvErr.
TEST_F(AliasResolveTest, AnUnmountedVolumeGivesNoSuchVolume)
{
    // The record of a volume that is mounted nowhere: its identity and mount point changed.
    Record record = Record::Parse(Bytes(alias));
    record.SetText(kTagVolumeKey, "uuid:00000000-0000-0000-0000-00000000dead");
    record.SetText(kTagVolumeName, "Nowhere Disk");
    record.SetText(kTagVolumeSource, "/dev/mirrorlane-missing");
    std::string path = (dir.Path() / "Projects" / "Backup").string();
    record.SetText(kTagMountPoint, "/media/mirrorlane-missing");
    // The real folder's path is kept under the made-up mount point, so only the volume is missing
    // and the folder itself is not.
    record.SetText(kTagPath, "/media/mirrorlane-missing" + path);
    AliasHandle unmounted = FromBytes(record.Build());
    // The bus address names a path in the temporary folder where no socket exists, so no mount
    // service can answer.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (dir.Path() / "no-bus").string()).c_str(), 1);
    OSErr err = noErr;
    EXPECT_EQ(Resolve(unmounted, nullptr, &err), "");
    EXPECT_EQ(err, nsvErr);
    FSSpec found[1];
    SInt16 count = 1;
    EXPECT_EQ(MatchAlias(nullptr, 266, unmounted, &count, found, nullptr, nullptr, nullptr), nsvErr);
    unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    Dispose(unmounted);
}

// Run by the test below in a second process: resolves the record in MIRRORLANE_ALIAS_RECORD and
// writes the path it found to MIRRORLANE_ALIAS_RESULT.
TEST(AliasSecondProcess, ResolveRecordFromFile)
{
    // Both variables have to be set, so a normal run of the whole binary skips this test.
    const char* recordFile = std::getenv("MIRRORLANE_ALIAS_RECORD");
    const char* resultFile = std::getenv("MIRRORLANE_ALIAS_RESULT");
    if (!recordFile || !resultFile)
        GTEST_SKIP() << "runs only as the second process of FoundAgainByAnotherProcess";
    // This process gets nothing from the parent but the record's bytes.
    AliasHandle alias = FromBytes(ReadBytes(recordFile));
    FSSpec target;
    Boolean changed = false;
    OSErr err = ResolveAlias(nullptr, alias, &target, &changed);
    // Writes three lines: the OSErr as a number, the path found (empty on error) and changed as 0
    // or 1. The parent compares this text as a whole.
    std::ofstream(resultFile) << err << "\n" << (err == noErr ? PathOf(target) : "") << "\n" << int(changed);
    Dispose(alias);
}

// The record is saved to a file before its folder moves to Later/Moved. A child process then
// starts this same binary again, limited to AliasSecondProcess, and resolves the saved bytes
// there.
TEST_F(AliasResolveTest, FoundAgainByAnotherProcess)
{
    fs::path recordFile = dir.Path() / "record";
    fs::path resultFile = dir.Path() / "result";
    WriteBytes(recordFile, Bytes(alias));
    fs::create_directories(dir.Path() / "Later");
    fs::rename(dir.Path() / "Projects" / "Backup", dir.Path() / "Later" / "Moved");

    // fork followed by exec gives the child a fresh process image, so none of this process's state
    // reaches the resolution.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("MIRRORLANE_ALIAS_RECORD", recordFile.c_str(), 1);
        setenv("MIRRORLANE_ALIAS_RESULT", resultFile.c_str(), 1);
        // On Linux, /proc/self/exe names this binary. _exit(127) runs only if execl fails, and
        // unlike exit it skips the parent's atexit handlers in the child.
        execl("/proc/self/exe", "platform_aliases_tests", "--gtest_filter=AliasSecondProcess.*", nullptr);
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A non-zero exit status means the child's gtest run failed, or 127 if exec failed.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The expected text is noErr (0), the new path and changed as 1.
    std::string expected = "0\n" + (dir.Path() / "Later" / "Moved").string() + "\n1";
    EXPECT_EQ(testsupport::ReadFile(resultFile), expected);
}
