// Folders: creating (with a refused name made safe), finding, parents, and the volume's hidden
// system folders.
#include "FsUtilsTestSupport.h"
#include "fsutils/FolderUtils.h"
#include "platform/Folders.h"

#include <filesystem>

using namespace fsutilstest;
namespace fs = std::filesystem;

TEST_F(FsUtilsTest, CreateFolderMakesFindsAndMakesSafe)
{
    PString name("Archive");
    SInt32 id = folder;
    ASSERT_EQ(CreateFolder(volume, &id, name), noErr);
    EXPECT_EQ(id, FolderId(dir.Path() / "Archive"));
    SInt32 again = folder;
    // An existing folder counts as success and its id is returned, which is how MakeFolder in
    // OpenFolder finds counterparts.
    EXPECT_EQ(CreateFolder(volume, &again, name), noErr);  // exists: found
    EXPECT_EQ(again, id);

    PString refused("2024/05/01");
    SInt32 safe = folder;
    // The refused name is rewritten in the caller's own string, with each "/" becoming "_", before
    // the folder is made.
    ASSERT_EQ(CreateFolder(volume, &safe, refused), noErr);
    EXPECT_EQ(refused.Text(), "2024_05_01");
    EXPECT_EQ(safe, FolderId(dir.Path() / "2024_05_01"));

    SInt32 parentOfRoot = fsRtParID;
    PString rootName("whatever");
    // A parent id of fsRtParID comes back as the volume root id whatever the name, which is why
    // FollowDestinationAlias can skip MakeFolder for a root.
    EXPECT_EQ(CreateFolder(volume, &parentOfRoot, rootName), noErr);
    EXPECT_EQ(parentOfRoot, fsRtDirID);
}

TEST_F(FsUtilsTest, ParentsAndIdsOfFolders)
{
    fs::create_directories(dir.Path() / "A" / "B");
    SInt32 a = FolderId(dir.Path() / "A");
    SInt32 b = FolderId(dir.Path() / "A" / "B");
    EXPECT_EQ(ParentDirID(volume, b), a);
    EXPECT_EQ(ParentDirID(volume, a), folder);
    EXPECT_EQ(ParentDirID(volume, 0x7FFFFFF0), 0x7FFFFFF0);  // unknown: itself
    SInt32 id = a;
    PString name("B");
    ASSERT_EQ(GetFolderID(volume, &id, name), noErr);
    EXPECT_EQ(id, b);
    PString missing("C");
    id = a;
    // A missing name reports fnfErr instead of creating the folder.
    EXPECT_EQ(GetFolderID(volume, &id, missing), fnfErr);
}

TEST_F(FsUtilsTest, TheVolumeSettingsFolders)
{
    SInt16 trashVolume = 0;
    SInt32 trash = 0;
    ASSERT_EQ(FindFolder(kOnSystemDisk, kTrashFolderType, kCreateFolder, &trashVolume, &trash), noErr);
    SInt16 tempVolume = 0;
    SInt32 temp = 0;
    ASSERT_EQ(FindFolder(kOnSystemDisk, kTemporaryFolderType, kCreateFolder, &tempVolume, &temp), noErr);
    fs::create_directory(dir.Path() / "Ordinary");
    // The trash and temporary folders found through FindFolder count as system folders. Inside an
    // ordinary folder, the ordinary name does not count, but two particular names do.
    struct Case {
        SInt16 volume;
        SInt32 id;
        const char* name;
        bool system;
    } cases[] = {
        {trashVolume, trash, "files", true},
        {tempVolume, temp, "Temporary Items", true},
        {volume, FolderId(dir.Path() / "Ordinary"), "Ordinary", false},
        {volume, FolderId(dir.Path() / "Ordinary"), "thevolumesettingsfolder", true},
        {volume, FolderId(dir.Path() / "Ordinary"), "\x03\x02\x01move&rename", true},
        {volume, FolderId(dir.Path() / "Ordinary"), ".hidden", false},  // the Aqua layout: dot names count
    };
    for (const Case& c : cases) {
        FSSpec spec {};
        spec.vRefNum = c.volume;
        spec.parID = c.id;
        PString name(c.name);
        // Only the length byte and the text are copied: name.bytes[0] + 1 bytes, which is 9 for
        // "Ordinary".
        std::memcpy(spec.name, name.bytes, name.bytes[0] + 1);
        EXPECT_EQ(TheVolumeSettingsFolder(spec), c.system) << c.name;
    }
    EXPECT_TRUE(Reported().empty());  // folder kinds a volume lacks are not reported
}
