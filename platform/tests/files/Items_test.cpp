// Creating, finding, enumerating, renaming, moving and deleting items on real folders.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using namespace filestest;
namespace fs = std::filesystem;

namespace {

// fTemp is declared before fFolder, so FolderAt sees a folder that already exists.
class ItemsTest : public ::testing::Test {
protected:
    testsupport::TempDir fTemp;
    Folder fFolder = FolderAt(fTemp.Path());
};

TEST_F(ItemsTest, FolderOfTemporaryDirectoryIsFound)
{
    // Volume numbers are negative, and the temp folder's id must be above that of the root.
    EXPECT_LT(fFolder.vRefNum, 0);
    EXPECT_GT(fFolder.dirID, 2);
}

TEST_F(ItemsTest, MakeSpecOfMissingItemGivesNotFoundWithSpecReady)
{
    FSSpec spec {};
    EXPECT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString("new file"), &spec), fnfErr);
    EXPECT_EQ(spec.vRefNum, fFolder.vRefNum);
    EXPECT_EQ(spec.parID, fFolder.dirID);
    EXPECT_EQ(Text(spec.name), "new file");
    EXPECT_EQ(FSpCreate(&spec, FOUR_CHAR("????"), FOUR_CHAR("bzy "), 0), noErr);
    EXPECT_TRUE(fs::is_regular_file(fTemp.Path() / "new file"));
    // Creating the same spec a second time fails and leaves the existing file alone.
    EXPECT_EQ(FSpCreate(&spec, FOUR_CHAR("????"), FOUR_CHAR("bzy "), 0), dupFNErr);
    EXPECT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString("new file"), &spec), noErr);
    // A file being written carries no Mac metadata, so no companion was made.
    EXPECT_FALSE(fs::exists(fTemp.Path() / "._new file"));
}

TEST_F(ItemsTest, MakeSpecOfFolderItselfGivesItsParentAndName)
{
    fs::create_directory(fTemp.Path() / "Sub");
    Folder sub = FolderAt(fTemp.Path() / "Sub");
    FSSpec spec {};
    // An empty name together with a folder's own id names that folder, so the spec holds its
    // parent and its name.
    ASSERT_EQ(FSMakeFSSpec(sub.vRefNum, sub.dirID, PString(""), &spec), noErr);
    EXPECT_EQ(spec.parID, fFolder.dirID);
    EXPECT_EQ(Text(spec.name), "Sub");
}

TEST_F(ItemsTest, RootHasIdTwoAndParentOne)
{
    FSSpec spec {};
    ASSERT_EQ(FSMakeFSSpec(fFolder.vRefNum, fsRtDirID, PString(""), &spec), noErr);
    EXPECT_EQ(spec.parID, fsRtParID);
    FSSpec again {};
    // Looking up the root's name inside fsRtParID resolves back to the root.
    EXPECT_EQ(FSMakeFSSpec(fFolder.vRefNum, fsRtParID, spec.name, &again), noErr);
    EXPECT_EQ(again.parID, fsRtParID);
}

TEST_F(ItemsTest, RefusedNamesNeverReachTheKernel)
{
    // Names containing ".", ".." or a slash get bdNamErr from FSMakeFSSpec but dirNFErr from the
    // create calls; the final check shows nothing was made on disk.
    for (const char* name : {".", "..", "a/b"}) {
        FSSpec spec {};
        EXPECT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString(name), &spec), bdNamErr) << name;
        EXPECT_EQ(HCreate(fFolder.vRefNum, fFolder.dirID, PString(name), 0, 0), dirNFErr) << name;
    }
    std::string withNul("a\0b", 3);
    EXPECT_EQ(HCreate(fFolder.vRefNum, fFolder.dirID, PString(withNul), 0, 0), dirNFErr);
    EXPECT_EQ(HCreate(fFolder.vRefNum, fFolder.dirID, PString(""), 0, 0), dirNFErr);
    HParamBlockRec pb {};
    PString name("x/y");
    pb.fileParam.ioVRefNum = fFolder.vRefNum;
    pb.fileParam.ioDirID = fFolder.dirID;
    pb.fileParam.ioNamePtr = name;
    EXPECT_EQ(PBDirCreateSync(&pb), dirNFErr);
    EXPECT_TRUE(fs::is_empty(fTemp.Path()));
}

TEST_F(ItemsTest, NamesWithColonsAndLeadingDotsAreOrdinary)
{
    // Colons, a leading dot and a tab are all accepted as they are and produce files with exactly
    // those names.
    for (const char* name : {"a:b", ".hidden", "tab\there"}) {
        ASSERT_EQ(HCreate(fFolder.vRefNum, fFolder.dirID, PString(name), 0, 0), noErr) << name;
        EXPECT_TRUE(fs::exists(fTemp.Path() / name)) << name;
    }
    FInfo info {};
    ASSERT_EQ(HGetFInfo(fFolder.vRefNum, fFolder.dirID, PString(".hidden"), &info), noErr);
    EXPECT_TRUE(info.fdFlags & kIsInvisible);  // derived from the name
    ASSERT_EQ(HGetFInfo(fFolder.vRefNum, fFolder.dirID, PString("a:b"), &info), noErr);
    EXPECT_FALSE(info.fdFlags & kIsInvisible);
}

TEST_F(ItemsTest, DirCreateReturnsNewIdAndDuplicateFails)
{
    HParamBlockRec pb {};
    PString name("Folder");
    pb.fileParam.ioVRefNum = fFolder.vRefNum;
    pb.fileParam.ioDirID = fFolder.dirID;
    pb.fileParam.ioNamePtr = name;
    ASSERT_EQ(PBDirCreateSync(&pb), noErr);
    // PBDirCreateSync writes the new folder's id back into ioDirID, so the parent id has to be
    // restored before the duplicate attempt, or that call would create inside the new folder.
    SInt32 created = pb.fileParam.ioDirID;
    EXPECT_EQ(created, FolderAt(fTemp.Path() / "Folder").dirID);
    pb.fileParam.ioDirID = fFolder.dirID;
    EXPECT_EQ(PBDirCreateSync(&pb), dupFNErr);
    ASSERT_EQ(HCreate(fFolder.vRefNum, created, PString("inner"), 0, 0), noErr);
    EXPECT_TRUE(fs::exists(fTemp.Path() / "Folder" / "inner"));
    // An id that no folder has gives dirNFErr.
    EXPECT_EQ(HCreate(fFolder.vRefNum, 0x7FFFFFF0, PString("x"), 0, 0), dirNFErr);
}

TEST_F(ItemsTest, EnumerationIsSortedAndEndsWithNotFound)
{
    fTemp.WriteFile("b", "2");
    fTemp.WriteFile("a", "1");
    fs::create_directory(fTemp.Path() / "c");
    std::vector<std::string> names;
    std::vector<bool> folders;
    Str255 name;
    // Indexes count from 1, and fnfErr marks the end; names come back sorted, so "a" comes first
    // although "b" was written before it.
    for (SInt16 index = 1;; ++index) {
        CInfoPBRec pb {};
        pb.hFileInfo.ioVRefNum = fFolder.vRefNum;
        pb.hFileInfo.ioDirID = fFolder.dirID;
        pb.hFileInfo.ioFDirIndex = index;
        pb.hFileInfo.ioNamePtr = name;
        OSErr err = PBGetCatInfoSync(&pb);
        if (err != noErr) {
            EXPECT_EQ(err, fnfErr);
            break;
        }
        names.push_back(Text(name));
        // A folder is marked by kioFlAttribDirMask, and for a folder the same block read through
        // dirInfo holds its id.
        folders.push_back(pb.hFileInfo.ioFlAttrib & kioFlAttribDirMask);
        if (folders.back()) {
            EXPECT_EQ(pb.dirInfo.ioDrDirID, FolderAt(fTemp.Path() / "c").dirID);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string> {"a", "b", "c"}));
    EXPECT_EQ(folders, (std::vector<bool> {false, false, true}));
}

TEST_F(ItemsTest, EnumerationSeesAFileDeletedBetweenCalls)
{
    for (const char* n : {"a", "b", "c", "d"})
        fTemp.WriteFile(n, n);
    Str255 name;
    CInfoPBRec pb {};
    auto read = [&](SInt16 index) {
        // The block is cleared on every call because the previous call overwrote its fields.
        pb = {};
        pb.hFileInfo.ioVRefNum = fFolder.vRefNum;
        pb.hFileInfo.ioDirID = fFolder.dirID;
        pb.hFileInfo.ioFDirIndex = index;
        pb.hFileInfo.ioNamePtr = name;
        return PBGetCatInfoSync(&pb);
    };
    ASSERT_EQ(read(2), noErr);
    EXPECT_EQ(Text(name), "b");
    fs::remove(fTemp.Path() / "b");
    ASSERT_EQ(read(2), noErr);
    EXPECT_EQ(Text(name), "c");  // the entries moved down: index 2 now names the next one
    fTemp.WriteFile("bb", "x");
    ASSERT_EQ(read(2), noErr);
    // "bb" sorts between "a" and "c", so it now takes index 2.
    EXPECT_EQ(Text(name), "bb");
}

TEST_F(ItemsTest, CatalogQueryByIdGivesFolderNameAndParent)
{
    fs::create_directories(fTemp.Path() / "Outer" / "Inner");
    Folder inner = FolderAt(fTemp.Path() / "Outer" / "Inner");
    Str255 name;
    CInfoPBRec pb {};
    pb.dirInfo.ioVRefNum = inner.vRefNum;
    pb.dirInfo.ioDrDirID = inner.dirID;
    // An index of -1 looks the folder up by ioDrDirID alone and fills in its name and its parent.
    pb.dirInfo.ioFDirIndex = -1;
    pb.dirInfo.ioNamePtr = name;
    ASSERT_EQ(PBGetCatInfoSync(&pb), noErr);
    EXPECT_EQ(Text(name), "Inner");
    EXPECT_EQ(pb.dirInfo.ioDrDirID, inner.dirID);
    EXPECT_EQ(pb.dirInfo.ioDrParID, FolderAt(fTemp.Path() / "Outer").dirID);
}

TEST_F(ItemsTest, FileInfoByNameRefusesFolders)
{
    fs::create_directory(fTemp.Path() / "dir");
    HParamBlockRec pb {};
    PString name("dir");
    pb.fileParam.ioVRefNum = fFolder.vRefNum;
    pb.fileParam.ioDirID = fFolder.dirID;
    pb.fileParam.ioNamePtr = name;
    // File info by name refuses a folder with fnfErr, both through the parameter block and through
    // HGetFInfo.
    EXPECT_EQ(PBHGetFInfoSync(&pb), fnfErr);
    FInfo info;
    EXPECT_EQ(HGetFInfo(fFolder.vRefNum, fFolder.dirID, name, &info), fnfErr);
}

TEST_F(ItemsTest, IndexedFileInfoCountsOnlyFiles)
{
    fs::create_directory(fTemp.Path() / "a folder");
    fTemp.WriteFile("b file", "x");
    Str255 name;
    HParamBlockRec pb {};
    pb.fileParam.ioVRefNum = fFolder.vRefNum;
    pb.fileParam.ioDirID = fFolder.dirID;
    pb.fileParam.ioNamePtr = name;
    // The index counts files only, so "a folder" is skipped; ioFlLgLen 1 is the length of "x", and
    // index 2 runs past the only file.
    pb.fileParam.ioFDirIndex = 1;
    ASSERT_EQ(PBHGetFInfoSync(&pb), noErr);
    EXPECT_EQ(Text(name), "b file");
    EXPECT_EQ(pb.fileParam.ioFlLgLen, 1);
    pb.fileParam.ioFDirIndex = 2;
    EXPECT_EQ(PBHGetFInfoSync(&pb), fnfErr);
}

TEST_F(ItemsTest, RenameCarriesCompanionAndRefusesExistingName)
{
    fTemp.WriteFile("doc", "data");
    ASSERT_EQ(HSetFInfo(fFolder.vRefNum, fFolder.dirID, PString("doc"), [] {
        // The static gives the lambda a pointer that is still valid after it returns; setting
        // Finder info is what creates "._doc".
        static FInfo info {FOUR_CHAR("TEXT"), FOUR_CHAR("MrLk"), 0, {0, 0}, 0};
        return &info;
    }()), noErr);
    ASSERT_TRUE(fs::exists(fTemp.Path() / "._doc"));
    fTemp.WriteFile("other", "o");
    // Renaming onto an existing name fails without overwriting "other".
    EXPECT_EQ(HRename(fFolder.vRefNum, fFolder.dirID, PString("doc"), PString("other")), dupFNErr);
    EXPECT_EQ(testsupport::ReadFile(fTemp.Path() / "other"), "o");
    ASSERT_EQ(HRename(fFolder.vRefNum, fFolder.dirID, PString("doc"), PString("renamed")), noErr);
    EXPECT_FALSE(fs::exists(fTemp.Path() / "._doc"));
    EXPECT_TRUE(fs::exists(fTemp.Path() / "._renamed"));
    FInfo info {};
    ASSERT_EQ(HGetFInfo(fFolder.vRefNum, fFolder.dirID, PString("renamed"), &info), noErr);
    EXPECT_EQ(info.fdType, FOUR_CHAR("TEXT"));
    EXPECT_EQ(info.fdCreator, FOUR_CHAR("MrLk"));
    EXPECT_EQ(HRename(fFolder.vRefNum, fFolder.dirID, PString("renamed"), PString("..")), bdNamErr);
    EXPECT_EQ(HRename(fFolder.vRefNum, fFolder.dirID, PString("missing"), PString("x")), fnfErr);
}

TEST_F(ItemsTest, DeleteRemovesCompanionAndRefusesFullFolder)
{
    fTemp.WriteFile("doc", "data");
    FInfo info {FOUR_CHAR("TEXT"), FOUR_CHAR("ttxt"), 0, {0, 0}, 0};
    ASSERT_EQ(HSetFInfo(fFolder.vRefNum, fFolder.dirID, PString("doc"), &info), noErr);
    ASSERT_EQ(HDelete(fFolder.vRefNum, fFolder.dirID, PString("doc")), noErr);
    EXPECT_FALSE(fs::exists(fTemp.Path() / "doc"));
    EXPECT_FALSE(fs::exists(fTemp.Path() / "._doc"));
    fTemp.WriteFile("full/inside", "x");
    // A folder that still holds items is refused with fBsyErr, and its contents survive.
    EXPECT_EQ(HDelete(fFolder.vRefNum, fFolder.dirID, PString("full")), fBsyErr);
    EXPECT_TRUE(fs::exists(fTemp.Path() / "full" / "inside"));
    EXPECT_EQ(HDelete(fFolder.vRefNum, fFolder.dirID, PString("gone")), fnfErr);
}

TEST_F(ItemsTest, CatMoveMovesIntoFolderWithCompanion)
{
    fTemp.WriteFile("doc", "data");
    fs::create_directory(fTemp.Path() / "Archive");
    FInfo info {FOUR_CHAR("TEXT"), FOUR_CHAR("ttxt"), 0, {0, 0}, 0};
    ASSERT_EQ(HSetFInfo(fFolder.vRefNum, fFolder.dirID, PString("doc"), &info), noErr);
    FSSpec item {};
    FSSpec target {};
    ASSERT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString("doc"), &item), noErr);
    ASSERT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString("Archive"), &target), noErr);
    ASSERT_EQ(FSpCatMove(&item, &target), noErr);
    EXPECT_TRUE(fs::exists(fTemp.Path() / "Archive" / "doc"));
    EXPECT_TRUE(fs::exists(fTemp.Path() / "Archive" / "._doc"));
    EXPECT_FALSE(fs::exists(fTemp.Path() / "._doc"));
    fTemp.WriteFile("doc", "second");
    // item still names "doc" in the top folder, now a new file; since Archive already holds a
    // "doc", the move fails and the first "doc" keeps "data".
    EXPECT_EQ(FSpCatMove(&item, &target), dupFNErr);
    EXPECT_EQ(testsupport::ReadFile(fTemp.Path() / "Archive" / "doc"), "data");
    // A folder cannot go into itself.
    FSSpec archiveInside {};
    Folder archive = FolderAt(fTemp.Path() / "Archive");
    // The empty name gives a spec for Archive itself as the target, so Archive would be moved into
    // itself.
    ASSERT_EQ(FSMakeFSSpec(archive.vRefNum, archive.dirID, PString(""), &archiveInside), noErr);
    EXPECT_EQ(FSpCatMove(&target, &archiveInside), badMovErr);
}

TEST_F(ItemsTest, CompanionsAreHiddenOnlyBesideTheirItem)
{
    fTemp.WriteFile("doc", "data");
    // "._doc" sits beside an existing "doc" and is hidden from enumeration, while "._orphan" has
    // no "orphan" item and is listed; "." sorts before "d".
    fTemp.WriteFile("._doc", std::string("\0\x05\x16\x07\0\x02\0\0", 8) + std::string(18, '\0'));
    fTemp.WriteFile("._orphan", "not a companion of anything");
    std::vector<std::string> names;
    Str255 name;
    for (SInt16 index = 1;; ++index) {
        CInfoPBRec pb {};
        pb.hFileInfo.ioVRefNum = fFolder.vRefNum;
        pb.hFileInfo.ioDirID = fFolder.dirID;
        pb.hFileInfo.ioFDirIndex = index;
        pb.hFileInfo.ioNamePtr = name;
        if (PBGetCatInfoSync(&pb) != noErr)
            break;
        names.push_back(Text(name));
    }
    EXPECT_EQ(names, (std::vector<std::string> {"._orphan", "doc"}));
}

} // namespace
