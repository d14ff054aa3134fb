// Catalog information: copying every field from one item to another keeps nanosecond times,
// Finder information and permissions; classic round trips change nothing; locks are the
// kernel's immutable attribute and protect the file; folders carry Finder information too.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace filestest;
namespace fs = std::filesystem;

namespace {

// The symbolic link itself is examined; the return value of statx is not checked, so a failure
// yields the zeroed struct and the comparisons that follow fail.
struct statx Statx(const fs::path& path)
{
    struct statx info {};
    statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &info);
    return info;
}

void SetTimes(const fs::path& path, long seconds, long nanoseconds)
{
    // times[0] is the access time and times[1] the modification time; access is set 100 seconds
    // earlier with 111 ns so a test can tell the two apart.
    timespec times[2] = {{seconds - 100, 111}, {seconds, nanoseconds}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Clears the kernel's immutable flag by reading, masking and writing back the inode flags, so a
// locked file can be removed with its temporary folder.
void ClearImmutable(const fs::path& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    int flags = 0;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0)
        close(fd);
}

class CatalogTest : public ::testing::Test {
protected:
    // The reference is built from the item's full path; on failure the error is reported with the
    // name and a zeroed reference is returned.
    FSRef Ref(const std::string& name)
    {
        FSRef ref {};
        std::string path = (fTemp.Path() / name).string();
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr) << name;
        return ref;
    }
    testsupport::TempDir fTemp;
    // Declared after fTemp, so it is initialised after the temporary folder exists, since members
    // are constructed in declaration order.
    Folder fFolder = FolderAt(fTemp.Path());
};

TEST_F(CatalogTest, CopyingCatalogInformationKeepsNanosecondsFinderInfoAndPermissions)
{
    fs::path source = fTemp.WriteFile("source", "s");
    fTemp.WriteFile("copy", "c");
    // FInfo holds type, creator, flags, location and folder; the location Point is {v, h}, so v is
    // 12, as checked below.
    FInfo info {FOUR_CHAR("TEXT"), FOUR_CHAR("MrLk"), kHasBundle | 0x000A, {12, 34}, 0};
    ASSERT_EQ(HSetFInfo(fFolder.vRefNum, fFolder.dirID, PString("source"), &info), noErr);
    // The mode set here is read back below as permissions[2].
    chmod(source.c_str(), 0640);
    SetTimes(source, 1500000000, 123456789);

    FSRef from = Ref("source");
    FSRef to = Ref("copy");
    FSCatalogInfo catalog {};
    // The source holds one byte, "s", so its logical data size is 1.
    ASSERT_EQ(FSGetCatalogInfo(&from, kFSCatInfoGettableInfo, &catalog, nullptr, nullptr, nullptr), noErr);
    EXPECT_EQ(catalog.dataLogicalSize, 1u);
    EXPECT_EQ(catalog.permissions[2], 0640u);
    // Only the settable fields are copied; the copy's contents stay "c", as the last check
    // confirms.
    ASSERT_EQ(FSSetCatalogInfo(&to, kFSCatInfoSettableInfo, &catalog), noErr);

    struct statx copied = Statx(fTemp.Path() / "copy");
    EXPECT_EQ(copied.stx_mtime.tv_sec, 1500000000);
    EXPECT_EQ(copied.stx_mtime.tv_nsec, 123456789u);
    // The access time's 111 ns from SetTimes comes across with the rest, not only the modification
    // time.
    EXPECT_EQ(copied.stx_atime.tv_nsec, 111u);
    EXPECT_EQ(copied.stx_mode & 07777, 0640);
    FInfo back {};
    ASSERT_EQ(HGetFInfo(fFolder.vRefNum, fFolder.dirID, PString("copy"), &back), noErr);
    EXPECT_EQ(back.fdType, FOUR_CHAR("TEXT"));
    EXPECT_EQ(back.fdCreator, FOUR_CHAR("MrLk"));
    EXPECT_EQ(back.fdFlags, kHasBundle | 0x000A);
    EXPECT_EQ(back.fdLocation.v, 12);
    EXPECT_EQ(testsupport::ReadFile(fTemp.Path() / "copy"), "c");
}

TEST_F(CatalogTest, FractionAloneSetsTheSubSecondPart)
{
    fTemp.WriteFile("f", "x");
    FSRef ref = Ref("f");
    FSCatalogInfo catalog {};
    ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoContentMod, &catalog, nullptr, nullptr, nullptr), noErr);
    catalog.contentModDate.fraction = 0x8000;  // half a second, set by a caller that knows no more
    ASSERT_EQ(FSSetCatalogInfo(&ref, kFSCatInfoContentMod, &catalog), noErr);
    // The fraction counts 1/65536 of a second: 0x8000 / 0x10000 x 1e9 = 500000000 ns.
    EXPECT_EQ(Statx(fTemp.Path() / "f").stx_mtime.tv_nsec, 500000000u);
}

TEST_F(CatalogTest, ClassicGetThenSetChangesNothingAndNewDatesApply)
{
    fs::path file = fTemp.WriteFile("doc", "x");
    SetTimes(file, 1600000000, 987654321);
    HParamBlockRec pb {};
    PString name("doc");
    pb.fileParam.ioVRefNum = fFolder.vRefNum;
    pb.fileParam.ioDirID = fFolder.dirID;
    pb.fileParam.ioNamePtr = name;
    ASSERT_EQ(PBHGetFInfoSync(&pb), noErr);
    EXPECT_EQ(pb.fileParam.ioDirID, fFolder.dirID);  // left as given, ready for the set call
    // Setting back what was read keeps the nanoseconds, even though ioFlMdDat carries whole
    // seconds only.
    ASSERT_EQ(PBHSetFInfoSync(&pb), noErr);
    EXPECT_EQ(Statx(file).stx_mtime.tv_nsec, 987654321u);
    EXPECT_FALSE(fs::exists(fTemp.Path() / "._doc"));  // nothing to keep, nothing written
    UInt32 seconds = pb.fileParam.ioFlMdDat;
    // The date moves 60 seconds later, so the file's mtime goes from 1600000000 to 1600000060.
    pb.fileParam.ioFlMdDat = seconds + 60;
    ASSERT_EQ(PBHSetFInfoSync(&pb), noErr);
    EXPECT_EQ(Statx(file).stx_mtime.tv_sec, 1600000060);
    ASSERT_EQ(PBHGetFInfoSync(&pb), noErr);
    EXPECT_EQ(pb.fileParam.ioFlMdDat, seconds + 60);
}

TEST_F(CatalogTest, LockIsTheImmutableAttributeAndProtectsTheFile)
{
    fs::path file = fTemp.WriteFile("precious", "keep me");
    OSErr locked = HSetFLock(fFolder.vRefNum, fFolder.dirID, PString("precious"));
    // Setting the immutable attribute needs privilege and file system support; without them the
    // test is skipped rather than failed.
    if (locked == permErr || locked == wrgVolTypErr)
        GTEST_SKIP() << "this process may not set the immutable attribute here (" << locked << ")";
    ASSERT_EQ(locked, noErr);
    // The destructor clears the lock even when an ASSERT ends the test early; a file left
    // immutable could not be removed.
    struct Cleanup {
        fs::path path;
        ~Cleanup() { ClearImmutable(path); }
    } cleanup {file};

    HParamBlockRec pb {};
    PString name("precious");
    pb.fileParam.ioVRefNum = fFolder.vRefNum;
    pb.fileParam.ioDirID = fFolder.dirID;
    pb.fileParam.ioNamePtr = name;
    ASSERT_EQ(PBHGetFInfoSync(&pb), noErr);
    EXPECT_TRUE(pb.fileParam.ioFlAttrib & kioFlAttribLockedMask);
    EXPECT_EQ(HDelete(fFolder.vRefNum, fFolder.dirID, name), fLckdErr);
    EXPECT_EQ(HRename(fFolder.vRefNum, fFolder.dirID, name, PString("other")), fLckdErr);
    SInt16 refNum = 0;
    // A locked file refuses read-write opens, while fsCurPerm opens it anyway.
    EXPECT_EQ(HOpenDF(fFolder.vRefNum, fFolder.dirID, name, fsRdWrPerm, &refNum), fLckdErr);
    ASSERT_EQ(HOpenDF(fFolder.vRefNum, fFolder.dirID, name, fsCurPerm, &refNum), noErr);
    long count = 1;
    EXPECT_EQ(FSWrite(refNum, &count, "x"), wrPermErr);  // the current permission fell back to reading
    EXPECT_EQ(FSClose(refNum), noErr);
    EXPECT_EQ(testsupport::ReadFile(file), "keep me");

    // After the lock is cleared, the attribute bit reads back clear and deleting succeeds.
    ASSERT_EQ(HRstFLock(fFolder.vRefNum, fFolder.dirID, name), noErr);
    ASSERT_EQ(PBHGetFInfoSync(&pb), noErr);
    EXPECT_FALSE(pb.fileParam.ioFlAttrib & kioFlAttribLockedMask);
    EXPECT_EQ(HDelete(fFolder.vRefNum, fFolder.dirID, name), noErr);
}

TEST_F(CatalogTest, FoldersKeepFinderInformationInTheirCompanion)
{
    fs::create_directory(fTemp.Path() / "Folder");
    fTemp.WriteFile("Folder/a", "1");
    fTemp.WriteFile("Folder/b", "2");
    FSRef ref = Ref("Folder");
    FSCatalogInfo catalog {};
    ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoGettableInfo, &catalog, nullptr, nullptr, nullptr), noErr);
    // valence counts the folder's two files, a and b.
    EXPECT_EQ(catalog.valence, 2u);
    EXPECT_TRUE(catalog.nodeFlags & kFSNodeIsDirectoryMask);
    DInfo info {};
    std::memcpy(&info, catalog.finderInfo, sizeof info);
    info.frFlags = 5 << 1;  // label 5
    std::memcpy(catalog.finderInfo, &info, sizeof info);
    ASSERT_EQ(FSSetCatalogInfo(&ref, kFSCatInfoFinderInfo, &catalog), noErr);
    // A folder's Finder information is stored in a "._" companion file beside it.
    EXPECT_TRUE(fs::exists(fTemp.Path() / "._Folder"));

    Str255 name;
    CInfoPBRec pb {};
    pb.dirInfo.ioVRefNum = fFolder.vRefNum;
    pb.dirInfo.ioDrDirID = fFolder.dirID;
    // Index 1 in the parent; the folder is its only listed entry.
    pb.dirInfo.ioFDirIndex = 1;
    pb.dirInfo.ioNamePtr = name;
    ASSERT_EQ(PBGetCatInfoSync(&pb), noErr);
    EXPECT_EQ(Text(name), "Folder");  // the companion is not listed
    EXPECT_EQ((pb.dirInfo.ioDrUsrWds.frFlags >> 1) & 7, 5);
    // ioDrNmFls repeats the count of two items seen in valence.
    EXPECT_EQ(pb.dirInfo.ioDrNmFls, 2);
}

TEST_F(CatalogTest, BulkEnumerationReturnsEveryItemOnce)
{
    for (const char* n : {"1", "2", "3", "4", "5"})
        fTemp.WriteFile(n, n);
    FSRef folder;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(fTemp.Path().c_str()), &folder, nullptr), noErr);
    FSIterator iterator = nullptr;
    ASSERT_EQ(FSOpenIterator(&folder, kFSIterateFlat, &iterator), noErr);
    std::string seen;
    OSErr err = noErr;
    // Each call returns up to two items; the loop stops at the first error, and any items returned
    // with that last call are still counted; the expected "12345" also relies on the items
    // arriving in name order.
    while (err == noErr) {
        ItemCount count = 0;
        FSCatalogInfo infos[2];
        HFSUniStr255 names[2];
        err = FSGetCatalogInfoBulk(iterator, 2, &count, nullptr, kFSCatInfoDataSizes, infos, nullptr, nullptr, names);
        for (ItemCount i = 0; i < count; ++i) {
            seen += Unicode(names[i]);
            EXPECT_EQ(infos[i].dataLogicalSize, 1u);
        }
    }
    EXPECT_EQ(err, errFSNoMoreItems);
    EXPECT_EQ(seen, "12345");
    EXPECT_EQ(FSCloseIterator(iterator), noErr);
}

TEST_F(CatalogTest, DamagedCompanionIsReportedAndNeverOverwritten)
{
    fTemp.WriteFile("item", "data");
    // A companion whose header cannot be parsed.
    std::string damaged = std::string("\x00\x05\x16\x07\x00\x02\x00\x00", 8) + std::string(16, ' ') + "\x00\x09";
    fTemp.WriteFile("._item", damaged);
    FInfo info {};
    EXPECT_EQ(HGetFInfo(fFolder.vRefNum, fFolder.dirID, PString("item"), &info), noErr);  // listed, no info
    EXPECT_EQ(info.fdType, 0u);
    info.fdType = FOUR_CHAR("TEXT");
    // With a damaged companion, setting Finder information fails with ioErr rather than replacing
    // it; the next check shows the bytes are unchanged.
    EXPECT_EQ(HSetFInfo(fFolder.vRefNum, fFolder.dirID, PString("item"), &info), ioErr);
    EXPECT_EQ(testsupport::ReadFile(fTemp.Path() / "._item"), damaged);
    FSRef ref = Ref("item");
    HFSUniStr255 resource;
    FSGetResourceForkName(&resource);
    FSIORefNum refNum = 0;
    // Opening the resource fork fails the same way, and the data fork stays intact.
    EXPECT_EQ(FSOpenFork(&ref, resource.length, resource.unicode, fsRdPerm, &refNum), ioErr);
    EXPECT_EQ(testsupport::ReadFile(fTemp.Path() / "item"), "data");
}

} // namespace
