// Volumes: the indexed list, information by reference and by name, space, parameters, the
// backup date, flushing and unmounting; and what a read-only volume and a full disk give.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>

using namespace filestest;
namespace fs = std::filesystem;

namespace {

TEST(Volumes, IndexedListHoldsEveryVolumeOnceWithNegativeNumbers)
{
    testsupport::TempDir temp;
    Folder folder = FolderAt(temp.Path());
    std::set<SInt16> seen;
    bool found = false;
    // Scans at most 199 indexes; the first error must be nsvErr, meaning past the last volume.
    for (SInt16 index = 1; index < 200; ++index) {
        HParamBlockRec pb {};
        Str255 name;
        // A name buffer is given so that each volume's name comes back and can be checked as
        // non-empty.
        pb.volumeParam.ioNamePtr = name;
        pb.volumeParam.ioVolIndex = index;
        OSErr err = PBHGetVInfoSync(&pb);
        if (err != noErr) {
            EXPECT_EQ(err, nsvErr);
            break;
        }
        SInt16 refNum = pb.volumeParam.ioVRefNum;
        EXPECT_LT(refNum, 0);
        // insert returns false as its second member when the number is already in the set, which
        // marks a duplicate.
        EXPECT_TRUE(seen.insert(refNum).second) << "two volumes numbered " << refNum;
        EXPECT_GT(name[0], 0);
        // The temp folder's volume must be among those listed.
        found = found || refNum == folder.vRefNum;
    }
    EXPECT_TRUE(found);
}

TEST(Volumes, InformationByReferenceAndByNameAgree)
{
    testsupport::TempDir temp;
    Folder folder = FolderAt(temp.Path());
    HParamBlockRec pb {};
    Str255 name;
    pb.volumeParam.ioNamePtr = name;
    pb.volumeParam.ioVRefNum = folder.vRefNum;
    ASSERT_EQ(PBHGetVInfoSync(&pb), noErr);
    EXPECT_EQ(pb.volumeParam.ioVSigWord, UInt16(kHFSPlusSigWord));
    // Free blocks times block size must not exceed 0x7FFFFFFF, the largest signed 32-bit value.
    EXPECT_LE(UInt64(pb.volumeParam.ioVFrBlk) * pb.volumeParam.ioVAlBlkSiz, 0x7FFFFFFFu);
    HParamBlockRec byName {};
    byName.volumeParam.ioNamePtr = name;
    // An index of -1 looks the volume up by the name just returned, and that must give the same
    // reference number.
    byName.volumeParam.ioVolIndex = -1;
    ASSERT_EQ(PBHGetVInfoSync(&byName), noErr);
    EXPECT_EQ(byName.volumeParam.ioVRefNum, folder.vRefNum);

    XVolumeParam x {};
    x.ioVRefNum = folder.vRefNum;
    ASSERT_EQ(PBXGetVolInfoSync(&x), noErr);
    struct statvfs space {};
    ASSERT_EQ(statvfs(temp.Path().c_str(), &space), 0);
    UInt64 expected = UInt64(space.f_bavail) * space.f_frsize;
    // Free bytes may differ from statvfs by up to 64 MiB, since free space can change between the
    // two readings; the total must match exactly.
    EXPECT_NEAR(double(x.ioVFreeBytes), double(expected), 64.0 * 1024 * 1024);
    EXPECT_EQ(x.ioVTotalBytes, UInt64(space.f_blocks) * space.f_frsize);

    HParamBlockRec missing {};
    // Picks -32767, or -32766 when -32767 is the temp folder's own volume, so the number asked for
    // is never the real one.
    missing.volumeParam.ioVRefNum = folder.vRefNum == -32767 ? -32766 : -32767;
    EXPECT_EQ(PBHGetVInfoSync(&missing), nsvErr);
}

TEST(Volumes, ParametersTellWhetherCommentsAreKept)
{
    testsupport::TempDir temp;
    Folder folder = FolderAt(temp.Path());
    GetVolParmsInfoBuffer parms {};
    HParamBlockRec pb {};
    pb.ioParam.ioVRefNum = folder.vRefNum;
    pb.ioParam.ioBuffer = reinterpret_cast<Ptr>(&parms);
    pb.ioParam.ioReqCount = sizeof parms;
    ASSERT_EQ(PBHGetVolParmsSync(&pb), noErr);
    // The full buffer was asked for, so the whole structure must be filled.
    EXPECT_EQ(pb.ioParam.ioActCount, long(sizeof parms));
    // Setting a user extended attribute on the temp folder shows whether this file system keeps
    // them, and the bHasDesktopMgr bit must agree.
    bool keeps = lsetxattr(temp.Path().c_str(), "user.probe", "1", 1, 0) == 0;
    EXPECT_EQ((parms.vMAttrib >> bHasDesktopMgr) & 1, keeps ? 1 : 0);
    EXPECT_EQ(parms.vMServerAdr, 0);
}

TEST(Volumes, BackupDateIsKeptAndFlushWorks)
{
    testsupport::TempDir temp;
    Folder folder = FolderAt(temp.Path());
    HParamBlockRec pb {};
    pb.volumeParam.ioVRefNum = folder.vRefNum;
    ASSERT_EQ(PBHGetVInfoSync(&pb), noErr);
    // The date is saved first and restored below; the result of the restoring call is not checked.
    UInt32 before = pb.volumeParam.ioVBkUp;
    // 3900000000 still fits in a UInt32, whose largest value is 4294967295.
    pb.volumeParam.ioVBkUp = 3900000000u;
    ASSERT_EQ(PBSetVInfoSync(&pb), noErr);
    HParamBlockRec again {};
    again.volumeParam.ioVRefNum = folder.vRefNum;
    ASSERT_EQ(PBHGetVInfoSync(&again), noErr);
    EXPECT_EQ(again.volumeParam.ioVBkUp, 3900000000u);
    pb.volumeParam.ioVBkUp = before;
    PBSetVInfoSync(&pb);
    EXPECT_EQ(FlushVol(nullptr, folder.vRefNum), noErr);
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    // With no name, HGetVol reports the default volume, whose number must be negative.
    EXPECT_EQ(HGetVol(nullptr, &vRefNum, &dirID), noErr);
    EXPECT_LT(vRefNum, 0);
}

class MountedVolume : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mount point lies inside fTemp, and TearDown unmounts it before fTemp is destroyed.
        fMount = fTemp.Path() / "volume";
        // 256 KiB and 64 inodes are small enough for the full-disk test to use up both quickly;
        // where mounting fails, the test is skipped.
        if (!MountTmpfs(fMount, "size=256k,nr_inodes=64"))
            GTEST_SKIP() << "this process may not mount a file system (needs CAP_SYS_ADMIN)";
        // Set only after a successful mount, so TearDown never unmounts a path that was not
        // mounted.
        fMounted = true;
    }
    void TearDown() override
    {
        if (fMounted)
            Unmount(fMount);
    }
    testsupport::TempDir fTemp;
    fs::path fMount;
    bool fMounted = false;
};

TEST_F(MountedVolume, ReadOnlyVolumeIsLockedAndRefusesChanges)
{
    // The file is written before the remount, while the volume can still be written.
    std::ofstream(fMount / "kept") << "original";
    ASSERT_EQ(mount(nullptr, fMount.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    Folder folder = FolderAt(fMount);
    ASSERT_EQ(folder.dirID, fsRtDirID);  // the mount point is the volume's root
    HParamBlockRec pb {};
    pb.volumeParam.ioVRefNum = folder.vRefNum;
    ASSERT_EQ(PBHGetVInfoSync(&pb), noErr);
    EXPECT_TRUE(pb.volumeParam.ioVAtrb & kHWLockedVolumeMask);
    // Create, delete, rename and a read-write open each give wPrErr; setting the file's
    // information must fail with some error.
    EXPECT_EQ(HCreate(folder.vRefNum, folder.dirID, PString("new"), 0, 0), wPrErr);
    EXPECT_EQ(HDelete(folder.vRefNum, folder.dirID, PString("kept")), wPrErr);
    EXPECT_EQ(HRename(folder.vRefNum, folder.dirID, PString("kept"), PString("k2")), wPrErr);
    FInfo info {FOUR_CHAR("TEXT"), 0, 0, {0, 0}, 0};
    EXPECT_NE(HSetFInfo(folder.vRefNum, folder.dirID, PString("kept"), &info), noErr);
    SInt16 refNum = 0;
    EXPECT_EQ(HOpenDF(folder.vRefNum, folder.dirID, PString("kept"), fsRdWrPerm, &refNum), wPrErr);
    // fsCurPerm takes whatever access is allowed, so the open succeeds with read access.
    ASSERT_EQ(HOpenDF(folder.vRefNum, folder.dirID, PString("kept"), fsCurPerm, &refNum), noErr);
    EXPECT_EQ(FSClose(refNum), noErr);
    // The backup date has no place on the volume but is kept all the same.
    pb.volumeParam.ioVBkUp = 3800000000u;
    EXPECT_EQ(PBSetVInfoSync(&pb), noErr);
    ASSERT_EQ(PBHGetVInfoSync(&pb), noErr);
    EXPECT_EQ(pb.volumeParam.ioVBkUp, 3800000000u);
    EXPECT_EQ(testsupport::ReadFile(fMount / "kept"), "original");
    // The single entry left shows that none of the refused calls made an item.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(fMount), {}).size(), 1u);
}

TEST_F(MountedVolume, FullDiskGivesDiskFullAndLeavesNoHalfWrittenCompanion)
{
    Folder folder = FolderAt(fMount);
    ASSERT_EQ(HCreate(folder.vRefNum, folder.dirID, PString("big"), 0, 0), noErr);
    SInt16 refNum = 0;
    ASSERT_EQ(HOpenDF(folder.vRefNum, folder.dirID, PString("big"), fsRdWrPerm, &refNum), noErr);
    std::vector<char> chunk(1 << 20, 'x');
    ByteCount written = 0;
    // A 1 MiB write cannot fit in 256 KiB: it must give dskFulErr after writing only part.
    EXPECT_EQ(FSWriteFork(refNum, fsFromStart, 0, chunk.size(), chunk.data(), &written), dskFulErr);
    EXPECT_LT(written, chunk.size());
    EXPECT_EQ(FSSetForkSize(refNum, fsFromStart, 8 << 20), dskFulErr);
    EXPECT_EQ(FSClose(refNum), noErr);

    // A resource fork that cannot be written leaves the companion that was there.
    ASSERT_EQ(HDelete(folder.vRefNum, folder.dirID, PString("big")), noErr);
    std::ofstream(fMount / "doc") << "d";
    FInfo info {FOUR_CHAR("TEXT"), FOUR_CHAR("ttxt"), 0, {0, 0}, 0};
    // Setting the type and creator makes the "._doc" companion, whose bytes are saved next for
    // comparison.
    ASSERT_EQ(HSetFInfo(folder.vRefNum, folder.dirID, PString("doc"), &info), noErr);
    std::string companion = testsupport::ReadFile(fMount / "._doc");
    FSRef ref;
    std::string path = (fMount / "doc").string();
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    HFSUniStr255 fork;
    FSGetResourceForkName(&fork);
    FSIORefNum resource = 0;
    ASSERT_EQ(FSOpenFork(&ref, fork.length, fork.unicode, fsRdWrPerm, &resource), noErr);
    std::vector<char> large(512 * 1024, 'r');
    // The 512 KiB write is reported as done; the full disk shows only when the fork is closed.
    ASSERT_EQ(FSWriteFork(resource, fsFromStart, 0, large.size(), large.data(), nullptr), noErr);
    EXPECT_EQ(FSCloseFork(resource), dskFulErr);
    // The companion must keep its earlier bytes, and only "doc" and "._doc" may remain in the
    // folder.
    EXPECT_EQ(testsupport::ReadFile(fMount / "._doc"), companion);
    for (const auto& entry : fs::directory_iterator(fMount))
        EXPECT_TRUE(entry.path().filename() == "doc" || entry.path().filename() == "._doc") << entry.path();

    // Out of inodes: no more items can be made.
    OSErr err = noErr;
    // The tmpfs has 64 inodes, so a create must fail before 100 tries; if none fails, err stays
    // noErr and the check fails.
    for (int i = 0; i < 100 && err == noErr; ++i)
        err = HCreate(folder.vRefNum, folder.dirID, PString("f" + std::to_string(i)), 0, 0);
    EXPECT_EQ(err, dskFulErr);
}

TEST_F(MountedVolume, UnmountingTakesTheVolumeAway)
{
    Folder folder = FolderAt(fMount);
    // The mount must be its own volume, not the one holding fTemp.
    ASSERT_NE(folder.vRefNum, FolderAt(fTemp.Path()).vRefNum);
    ASSERT_EQ(UnmountVol(nullptr, folder.vRefNum), noErr);
    // Cleared so TearDown does not unmount the volume a second time.
    fMounted = false;
    HParamBlockRec pb {};
    pb.volumeParam.ioVRefNum = folder.vRefNum;
    EXPECT_EQ(PBHGetVInfoSync(&pb), nsvErr);
    // The root volume cannot be taken away and gives fBsyErr.
    EXPECT_EQ(UnmountVol(nullptr, FolderAt(fs::path("/")).vRefNum), fBsyErr);
}

} // namespace
