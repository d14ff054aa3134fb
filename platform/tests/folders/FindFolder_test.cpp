// FindFolder: the preferences, temporary items and Trash folders of the freedesktop layout, made
// with private modes, and the kinds that do not exist here.
#include "FolderTestSupport.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace foldertest;
namespace fs = std::filesystem;

namespace {

// Returns an empty string when the variable is unset.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

class FindFolderTest : public ::testing::Test {
protected:
    // Removes all three folder trees, so each test begins with none of them present.
    void SetUp() override
    {
        // Every test starts without the folders.
        fs::remove_all(Env("XDG_CONFIG_HOME") + "/mirrorlane");
        fs::remove_all(Env("XDG_CACHE_HOME") + "/mirrorlane");
        fs::remove_all(Env("XDG_DATA_HOME") + "/Trash");
    }
};

} // namespace

TEST_F(FindFolderTest, UserFoldersAreMadeWhenAskedAndPrivate)
{
    struct Case {
        OSType kind;
        std::string path;
    } cases[] = {
        {kPreferencesFolderType, Env("XDG_CONFIG_HOME") + "/mirrorlane"},
        {kTemporaryFolderType, Env("XDG_CACHE_HOME") + "/mirrorlane/Temporary Items"},
        {kTrashFolderType, Env("XDG_DATA_HOME") + "/Trash/files"},
    };
    for (const Case& c : cases) {
        std::string found;
        // Without creation, a missing folder gives fnfErr. With creation it is made at the
        // expected path with mode 0700, and the user domain then finds it without creating it.
        EXPECT_EQ(Find(kOnSystemDisk, c.kind, kDontCreateFolder, &found), fnfErr) << c.path;
        ASSERT_EQ(Find(kOnSystemDisk, c.kind, kCreateFolder, &found), noErr) << c.path;
        EXPECT_EQ(found, c.path);
        EXPECT_EQ(Mode(c.path), 0700u) << c.path;
        found.clear();
        EXPECT_EQ(Find(kUserDomain, c.kind, kDontCreateFolder, &found), noErr);
        EXPECT_EQ(found, c.path);
    }
    // Making Trash/files also makes Trash/info, and the Trash folder itself gets mode 0700.
    EXPECT_TRUE(fs::is_directory(Env("XDG_DATA_HOME") + "/Trash/info"));
    EXPECT_EQ(Mode(Env("XDG_DATA_HOME") + "/Trash"), 0700u);
}

TEST_F(FindFolderTest, TheUserFoldersAreFoundOnTheirOwnVolume)
{
    std::string trash;
    ASSERT_EQ(Find(kOnSystemDisk, kTrashFolderType, kCreateFolder, &trash), noErr);
    FSSpec spec;
    // The spec of the Trash folder gives its volume number, and that number must find the same
    // user folders.
    ASSERT_EQ(SpecOf(trash, &spec), noErr);
    std::string found;
    EXPECT_EQ(Find(spec.vRefNum, kTrashFolderType, kDontCreateFolder, &found), noErr);
    EXPECT_EQ(found, trash);
    ASSERT_EQ(Find(spec.vRefNum, kTemporaryFolderType, kCreateFolder, &found), noErr);
    EXPECT_EQ(found, Env("XDG_CACHE_HOME") + "/mirrorlane/Temporary Items");
}

TEST_F(FindFolderTest, AnOpenTemporaryFolderIsMadePrivateAgain)
{
    std::string path = Env("XDG_CACHE_HOME") + "/mirrorlane/Temporary Items";
    // A folder that already exists with mode 0777 must be set back to 0700, even by a lookup that
    // creates nothing.
    fs::create_directories(path);
    chmod(path.c_str(), 0777);
    std::string found;
    ASSERT_EQ(Find(kOnSystemDisk, kTemporaryFolderType, kDontCreateFolder, &found), noErr);
    EXPECT_EQ(Mode(path), 0700u);
}

TEST_F(FindFolderTest, ALinkInTheTemporaryFolderPlaceIsRefused)
{
    testsupport::TempDir elsewhere;
    fs::create_directories(Env("XDG_CACHE_HOME") + "/mirrorlane");
    // A symbolic link put where the temporary folder belongs must make the lookup fail.
    fs::create_directory_symlink(elsewhere.Path(), Env("XDG_CACHE_HOME") + "/mirrorlane/Temporary Items");
    std::string found;
    EXPECT_NE(Find(kOnSystemDisk, kTemporaryFolderType, kCreateFolder, &found), noErr);
}

TEST_F(FindFolderTest, ThereIsNoFolderOfItemsToEmptyFromTheTrash)
{
    std::string found;
    // This kind and an unknown kind both give fnfErr, even when creation is asked for.
    EXPECT_EQ(Find(kOnSystemDisk, kWhereToEmptyTrashFolderType, kCreateFolder, &found), fnfErr);
    EXPECT_EQ(Find(kOnSystemDisk, FOUR_CHAR("zzzz"), kCreateFolder, &found), fnfErr);
    SInt16 vRefNum;
    SInt32 dirID;
    // A null output pointer for either the volume or the folder gives paramErr.
    EXPECT_EQ(FindFolder(kOnSystemDisk, kTrashFolderType, kCreateFolder, nullptr, &dirID), paramErr);
    EXPECT_EQ(FindFolder(kOnSystemDisk, kTrashFolderType, kCreateFolder, &vRefNum, nullptr), paramErr);
}

TEST_F(FindFolderTest, FSFindFolderGivesAReferenceToTheSameFolder)
{
    FSRef ref;
    ASSERT_EQ(FSFindFolder(kOnSystemDisk, kPreferencesFolderType, kCreateFolder, &ref), noErr);
    UInt8 path[PATH_MAX];
    ASSERT_EQ(FSRefMakePath(&ref, path, sizeof path), noErr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(path)), Env("XDG_CONFIG_HOME") + "/mirrorlane");
}

TEST_F(FindFolderTest, AnotherVolumeHasItsOwnTrashAtItsTop)
{
    testsupport::TempDir dir;
    // The scratch volume is declared after dir, so it is unmounted before dir is removed.
    ScratchVolume volume(dir.Path() / "volume");
    if (!volume.Mounted())
        GTEST_SKIP() << "this process may not mount a tmpfs (needs root); the volume Trash is not tested";
    FSSpec root;
    ASSERT_EQ(SpecOf(volume.Path(), &root), noErr);
    // The effective user ID names this user's Trash folders on the volume.
    std::string uid = std::to_string(geteuid());
    std::string found;
    // On another volume the Trash is .Trash-<uid> at its top, with files and info inside and mode
    // 0700.
    EXPECT_EQ(Find(root.vRefNum, kTrashFolderType, kDontCreateFolder, &found), fnfErr);
    ASSERT_EQ(Find(root.vRefNum, kTrashFolderType, kCreateFolder, &found), noErr);
    EXPECT_EQ(found, (volume.Path() / (".Trash-" + uid) / "files").string());
    EXPECT_EQ(Mode(volume.Path() / (".Trash-" + uid)), 0700u);
    EXPECT_TRUE(fs::is_directory(volume.Path() / (".Trash-" + uid) / "info"));
    // The user folders do not live on this volume.
    EXPECT_EQ(Find(root.vRefNum, kPreferencesFolderType, kCreateFolder, &found), fnfErr);

    // A shared $topdir/.Trash with the sticky bit and a folder of this user is used instead.
    fs::create_directories(volume.Path() / ".Trash" / uid / "files");
    fs::create_directories(volume.Path() / ".Trash" / uid / "info");
    // The shared .Trash is used only with the sticky bit (01777) and a folder for this user.
    chmod((volume.Path() / ".Trash").c_str(), 01777);
    ASSERT_EQ(Find(root.vRefNum, kTrashFolderType, kDontCreateFolder, &found), noErr);
    EXPECT_EQ(found, (volume.Path() / ".Trash" / uid / "files").string());
    // Without the sticky bit it is not trusted.
    chmod((volume.Path() / ".Trash").c_str(), 0777);
    // With mode 0777 and no sticky bit, the lookup falls back to .Trash-<uid>.
    ASSERT_EQ(Find(root.vRefNum, kTrashFolderType, kDontCreateFolder, &found), noErr);
    EXPECT_EQ(found, (volume.Path() / (".Trash-" + uid) / "files").string());
}
