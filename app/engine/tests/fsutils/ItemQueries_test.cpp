// The item queries on real files: existence, Finder flags, labels, types, dates, locks, sizes.
#include "FsUtilsTestSupport.h"
#include "fsutils/ItemQueries.h"

#include <filesystem>
#include <sys/stat.h>

using namespace fsutilstest;
namespace fs = std::filesystem;

TEST_F(FsUtilsTest, FileAndFolderExistence)
{
    dir.WriteFile("file", "x");
    fs::create_directory(dir.Path() / "folder");
    struct Case {
        const char* name;
        bool file;
        bool folder;
    } cases[] = {{"file", true, false}, {"folder", false, true}, {"missing", false, false}};
    for (const Case& c : cases) {
        PString name(c.name);
        EXPECT_EQ(FileExists(name, volume, folder), c.file) << c.name;
        EXPECT_EQ(FolderExists(name, volume, folder), c.folder) << c.name;
    }
    // Volume 0 and directory 1 answer no without asking the File Manager.
    PString file("file");
    // The sentinel shows that neither short-cut query wrote gLastError.
    gLastError = 12345;
    EXPECT_FALSE(FileExists(file, 0, folder));
    // fsRtParID is directory 1, so the second short cut applies even on the real volume.
    EXPECT_FALSE(FolderExists(file, volume, fsRtParID));
    EXPECT_EQ(gLastError, 12345);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(FsUtilsTest, AliasFilesAreSymbolicLinks)
{
    dir.WriteFile("target", "x");
    // The link target is relative ("target"), so the link resolves inside the temporary folder.
    fs::create_symlink("target", dir.Path() / "alias");
    PString alias("alias");
    PString target("target");
    PString missing("missing");
    EXPECT_TRUE(IsAliasFile(alias, volume, folder));
    EXPECT_FALSE(IsAliasFile(target, volume, folder));
    EXPECT_FALSE(IsAliasFile(missing, volume, folder));
    // A missing item still leaves fnfErr in gLastError even though nothing is reported.
    EXPECT_EQ(gLastError, fnfErr);
    EXPECT_TRUE(Reported().empty());  // a missing file is not reported
}

TEST_F(FsUtilsTest, FinderFlagsLabelsAndTypes)
{
    dir.WriteFile("labelled", "x");
    dir.WriteFile(".hidden", "x");
    fs::create_directory(dir.Path() / "Folder");
    PString labelled("labelled");
    FInfo info {};
    ASSERT_EQ(HGetFInfo(volume, folder, labelled, &info), noErr);
    info.fdType = FOUR_CHAR("TEXT");
    // The label sits above bit 0 of fdFlags: 5 << 1 is 10, and GetFileLabel reads it back as 5.
    info.fdFlags = UInt16(info.fdFlags | (5 << 1));
    ASSERT_EQ(HSetFInfo(volume, folder, labelled, &info), noErr);
    EXPECT_EQ(GetFileLabel(labelled, volume, folder), 5);
    EXPECT_EQ(GetFileType(labelled, volume, folder), FOUR_CHAR("TEXT"));
    EXPECT_FALSE(IsFileInvisible(labelled, volume, folder));
    PString hidden(".hidden");
    // A leading dot makes the file invisible without any Finder flag being set.
    EXPECT_TRUE(IsFileInvisible(hidden, volume, folder));

    CInfoPBRec pb {};
    PString folderName("Folder");
    pb.dirInfo.ioNamePtr = folderName;
    pb.dirInfo.ioVRefNum = volume;
    pb.dirInfo.ioDrDirID = folder;
    ASSERT_EQ(PBGetCatInfoSync(&pb), noErr);
    // Label 2 gives 2 << 1 = 4, combined with kIsInvisible so that both readings can be checked.
    pb.dirInfo.ioDrUsrWds.frFlags = UInt16((2 << 1) | kIsInvisible);
    // PBGetCatInfoSync returns the folder's own id in ioDrDirID, but setting needs the parent's id
    // again.
    pb.dirInfo.ioDrDirID = folder;
    ASSERT_EQ(PBSetCatInfoSync(&pb), noErr);
    FSSpec folderSpec = Spec("Folder");
    EXPECT_EQ(GetFolderLabel(folderSpec), 2);
    EXPECT_TRUE(IsFolderInvisible(volume, FolderId(dir.Path() / "Folder")));
    EXPECT_TRUE(Reported().empty());

    PString missing("missing");
    // Both queries return 0 for a missing item; only the label query reports an error.
    EXPECT_EQ(GetFileLabel(missing, volume, folder), 0);
    EXPECT_EQ(GetFileType(missing, volume, folder), 0u);
    ASSERT_EQ(Reported().size(), 1u);  // the label is reported, the type is not
    EXPECT_EQ(Reported()[0], fnfErr);
}

TEST_F(FsUtilsTest, ModificationDatesAreReadAndSet)
{
    dir.WriteFile("dated", "x");
    fs::create_directory(dir.Path() / "Folder");
    PString dated("dated");
    UInt32 seconds = 3800000000u;  // in 2024
    // The date set is read back exactly, in seconds.
    ASSERT_EQ(SetFileModDate(dated, volume, folder, seconds), noErr);
    EXPECT_EQ(GetFileModDate(dated, volume, folder), seconds);
    EXPECT_NE(GetFileCreationDate(dated, volume, folder), 0u);
    PString folderName("Folder");
    // A folder gives 0, the same as a missing item, so 0 cannot tell the two apart.
    EXPECT_EQ(GetFileModDate(folderName, volume, folder), 0u);
    PString missing("missing");
    EXPECT_EQ(GetFileModDate(missing, volume, folder), 0u);
    // Setting a date on a missing item returns the error directly.
    EXPECT_EQ(SetFileModDate(missing, volume, folder, seconds), fnfErr);
}

TEST_F(FsUtilsTest, LockedFiles)
{
    dir.WriteFile("locked", "x");
    PString locked("locked");
    EXPECT_FALSE(IsFileLocked(locked, volume, folder));
    // The lock is tested only after it is known to have taken effect.
    if (HSetFLock(volume, folder, locked) != noErr)
        GTEST_SKIP() << "this process may not set the immutable attribute (needs root)";
    EXPECT_TRUE(IsFileLocked(locked, volume, folder));
    // Unlocking also lets the temporary folder be removed at the end of the test.
    EXPECT_EQ(HRstFLock(volume, folder, locked), noErr);
    EXPECT_FALSE(IsFileLocked(locked, volume, folder));
}

TEST_F(FsUtilsTest, ForkSizeTotalAddsEveryFork)
{
    dir.WriteFile("two forks", std::string(1000, 'd'));
    FSSpec spec = Spec("two forks");
    // With only the data fork written, the total is its 1000 bytes.
    EXPECT_EQ(ForkSizeTotal(spec), 1000u);
    FSRef ref;
    ASSERT_EQ(FSpMakeFSRef(&spec, &ref), noErr);
    HFSUniStr255 fork;
    ASSERT_EQ(FSGetResourceForkName(&fork), noErr);
    FSIORefNum refNum = 0;
    ASSERT_EQ(FSOpenFork(&ref, fork.length, fork.unicode, fsRdWrPerm, &refNum), noErr);
    std::string resource(234, 'r');
    // The resource fork adds 234 bytes: 1000 + 234 = 1234.
    ASSERT_EQ(FSWriteFork(refNum, fsFromStart, 0, resource.size(), resource.data(), nullptr), noErr);
    ASSERT_EQ(FSCloseFork(refNum), noErr);
    EXPECT_EQ(ForkSizeTotal(spec), 1234u);
    // Summing both forks leaves no error behind.
    EXPECT_EQ(gLastError, noErr);
}

TEST_F(FsUtilsTest, SameFileSpecComparesEveryByte)
{
    FSSpec a = Spec("Name");
    FSSpec b = a;
    EXPECT_TRUE(SameFileSpec(a, b));
    // Changing only the case of the first character makes the specs differ.
    b.name[1] = 'n';
    EXPECT_FALSE(SameFileSpec(a, b));  // case matters
    b = a;
    // The same name under a different parent also makes the specs differ.
    b.parID += 1;
    EXPECT_FALSE(SameFileSpec(a, b));
}
