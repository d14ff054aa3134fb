// Path texts of folders and aliases, and the engine's two ways of resolving a set's alias.
#include "FsUtilsTestSupport.h"
#include "fsutils/AliasUtils.h"
#include "fsutils/PathText.h"
#include "platform/Memory.h"

#include <filesystem>

using namespace fsutilstest;
namespace fs = std::filesystem;

namespace {

std::string VolumeName(SInt16 volume)
{
    FSSpec root;
    const unsigned char itself[1] = {0};
    FSMakeFSSpec(volume, fsRtDirID, itself, &root);
    return Text(root.name);
}

// The folders from the volume's root down to `path`, each followed by "/".
std::string FoldersBelowRoot(const fs::path& path)
{
    std::string text;
    for (const fs::path& part : path.relative_path())
        text += part.string() + "/";
    return text;
}

} // namespace

TEST_F(FsUtilsTest, FolderPathTextFromTheVolumeDown)
{
    fs::create_directories(dir.Path() / "Projects" / "Backup");
    SInt32 backup = FolderId(dir.Path() / "Projects" / "Backup");
    Str255 text;
    PString name("notes.txt");
    ASSERT_EQ(FolderPathText(text, name, volume, backup), noErr);
    // The test folder lies on the root file system here, so its path starts at the root.
    std::string expected = VolumeName(volume) + "/" + FoldersBelowRoot(dir.Path() / "Projects" / "Backup") + "notes.txt";
    if (dir.Path().string().size() < 200)
        EXPECT_EQ(Text(text), expected);
    ASSERT_EQ(FolderPathText(text, nullptr, volume, fsRtDirID), noErr);
    EXPECT_EQ(Text(text), VolumeName(volume) + "/");
}

TEST_F(FsUtilsTest, APathOf256CharactersOrMoreIsRefused)
{
    fs::path deep = dir.Path();
    for (int level = 0; level < 9; ++level)
        deep /= std::string(30, char('a' + level)) + "z";  // 31 characters
    fs::create_directories(deep);
    Str255 text;
    text[0] = 5;
    EXPECT_EQ(FolderPathText(text, nullptr, volume, FolderId(deep)), bdNamErr);
    EXPECT_EQ(text[0], 0);
    EXPECT_EQ(gLastError, bdNamErr);
}

TEST_F(FsUtilsTest, AliasPathTextAndQuietResolution)
{
    fs::create_directories(dir.Path() / "Projects" / "Backup");
    FSSpec target = Spec("Projects");
    SInt32 projects = FolderId(dir.Path() / "Projects");
    PString backupName("Backup");
    ASSERT_EQ(FSMakeFSSpec(volume, projects, backupName, &target), noErr);
    AliasHandle alias = nullptr;
    ASSERT_EQ(NewAlias(nullptr, &target, &alias), noErr);

    Str255 text;
    AliasPathText(alias, text, true);  // a local volume has no zone or server
    EXPECT_EQ(Text(text), VolumeName(volume) + "/" + FoldersBelowRoot(dir.Path() / "Projects" / "Backup"));

    FSSpec found;
    ASSERT_EQ(ResolveAliasQuietly(alias, &found), noErr);
    EXPECT_EQ(found.vRefNum, target.vRefNum);
    EXPECT_EQ(found.parID, target.parID);
    EXPECT_EQ(Text(found.name), "Backup");

    // Renamed: the quiet resolution wants the stored name; the mounting one follows the folder.
    fs::rename(dir.Path() / "Projects" / "Backup", dir.Path() / "Projects" / "Backup old");
    EXPECT_EQ(ResolveAliasQuietly(alias, &found), fnfErr);
    ASSERT_EQ(ResolveAliasWithMountFlags(alias, &found), noErr);
    EXPECT_EQ(Text(found.name), "Backup old");

    EXPECT_EQ(ResolveAliasQuietly(nullptr, &found), fnfErr);
    EXPECT_EQ(ResolveAliasWithMountFlags(nullptr, &found), fnfErr);
    DisposeHandle(reinterpret_cast<Handle>(alias));
}

TEST_F(FsUtilsTest, TheAliasOfAVolumeRootNamesTheVolumeOnce)
{
    FSSpec root;
    const unsigned char itself[1] = {0};
    ASSERT_EQ(FSMakeFSSpec(volume, fsRtDirID, itself, &root), noErr);
    AliasHandle alias = nullptr;
    ASSERT_EQ(NewAlias(nullptr, &root, &alias), noErr);
    Str255 text;
    AliasPathText(alias, text, false);
    EXPECT_EQ(Text(text), VolumeName(volume) + "/");
    DisposeHandle(reinterpret_cast<Handle>(alias));
}
