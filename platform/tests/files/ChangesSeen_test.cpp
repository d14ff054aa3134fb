// The catalog keeps what the kernel said about items while the kernel would report a change to
// them. These tests make sure nothing kept hides a change: each first asks about an item (so
// that its facts are kept), changes it — through the File Manager, through plain system calls of
// this process, or from another process — and asks again at once.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace filestest;
namespace fs = std::filesystem;

namespace {

// What a classic query by name reports about a file.
struct FileFacts {
    // err is the query's result; the other fields are meaningful only when it is noErr.
    OSErr err = noErr;
    SInt32 length = 0;
    UInt32 modified = 0;
    bool locked = false;
};

// A classic get-info by name in the given folder; each call asks afresh, so calling it twice shows
// whether facts were kept.
FileFacts Query(const Folder& folder, const std::string& name)
{
    HParamBlockRec pb {};
    PString text(name);
    pb.fileParam.ioVRefNum = folder.vRefNum;
    pb.fileParam.ioDirID = folder.dirID;
    pb.fileParam.ioNamePtr = text;
    FileFacts facts;
    facts.err = PBHGetFInfoSync(&pb);
    // ioFlLgLen is the data fork's logical length in bytes.
    facts.length = pb.fileParam.ioFlLgLen;
    facts.modified = pb.fileParam.ioFlMdDat;
    facts.locked = (pb.fileParam.ioFlAttrib & kioFlAttribLockedMask) != 0;
    return facts;
}

// Returns 0 when any of the three steps fails, so a missing item reads as mode 0.
UInt32 Permissions(const Folder& folder, const std::string& name)
{
    FSSpec item {};
    FSRef ref;
    FSCatalogInfo info {};
    if (FSMakeFSSpec(folder.vRefNum, folder.dirID, PString(name), &item) != noErr || FSpMakeFSRef(&item, &ref) != noErr
        || FSGetCatalogInfo(&ref, kFSCatInfoPermissions, &info, nullptr, nullptr, nullptr) != noErr)
        return 0;
    return info.permissions[2];
}

// The names the folder lists, by index, in order.
std::vector<std::string> Listing(const Folder& folder)
{
    std::vector<std::string> names;
    // Indexes count from 1, and the listing ends at the first index that gives an error.
    for (SInt16 index = 1;; ++index) {
        CInfoPBRec pb {};
        Str255 name {};
        pb.hFileInfo.ioVRefNum = folder.vRefNum;
        pb.hFileInfo.ioDirID = folder.dirID;
        pb.hFileInfo.ioFDirIndex = index;
        pb.hFileInfo.ioNamePtr = name;
        if (PBGetCatInfoSync(&pb) != noErr)
            return names;
        names.push_back(Text(name));
    }
}

void SetModified(const fs::path& path, time_t seconds)
{
    timespec times[2] = {{seconds, 0}, {seconds, 0}};
    // Access and modification times are both set to the same whole second, on the link itself
    // rather than its target.
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

void Append(const fs::path& path, const std::string& text)
{
    // O_APPEND adds at the end; the ASSERTs end only this helper on failure, not the whole test.
    int fd = open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
    close(fd);
}

bool SetImmutable(const fs::path& path, bool on)
{
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    int flags = 0;
    // If the open or the read of flags fails, done is false and short-circuiting skips the write
    // of flags.
    bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        close(fd);
    return done;
}

class ChangesSeenTest : public ::testing::Test {
protected:
    fs::path Path(const std::string& name) const { return fTemp.Path() / name; }

    testsupport::TempDir fTemp;
    // Initialised after fTemp, so the temporary folder exists before it is made into a Folder.
    Folder fFolder = FolderAt(fTemp.Path());
};

// A change by other means than the File Manager, and what the next query must then report.
struct OutsideChange {
    // what names the case in the trace, change alters the file, and expect checks the next query.
    const char* what;
    std::function<void(const fs::path& file)> change;
    std::function<void(const FileFacts& after)> expect;
};

TEST_F(ChangesSeenTest, ChangesByPlainSystemCallsAreSeenByTheNextCall)
{
    // Each file starts as "hello" (5 bytes): appending "more" gives 9, truncating gives 1, a new
    // date keeps 5, the replacement is 11 bytes, and appending "123456" gives 11.
    const std::vector<OutsideChange> cases = {
        {"written", [](const fs::path& f) { Append(f, "more"); },
            [](const FileFacts& a) { EXPECT_EQ(a.length, 9); }},
        {"truncated", [](const fs::path& f) { ASSERT_EQ(truncate(f.c_str(), 1), 0); },
            [](const FileFacts& a) { EXPECT_EQ(a.length, 1); }},
        {"dated", [](const fs::path& f) { SetModified(f, 1400000000); },
            [](const FileFacts& a) { EXPECT_EQ(a.length, 5); }},
        {"deleted", [](const fs::path& f) { ASSERT_EQ(unlink(f.c_str()), 0); },
            [](const FileFacts& a) { EXPECT_EQ(a.err, fnfErr); }},
        {"replaced by a rename", [](const fs::path& f) {
             fs::path other = f.string() + ".new";
             int fd = open(other.c_str(), O_CREAT | O_WRONLY, 0644);
             ASSERT_EQ(write(fd, "replacement", 11), 11);
             close(fd);
             ASSERT_EQ(rename(other.c_str(), f.c_str()), 0);
         },
            [](const FileFacts& a) { EXPECT_EQ(a.length, 11); }},
        {"written by another process", [](const fs::path& f) {
             ASSERT_EQ(std::system(("printf 123456 >> '" + f.string() + "'").c_str()), 0);
         },
            [](const FileFacts& a) { EXPECT_EQ(a.length, 11); }},
    };
    for (const OutsideChange& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path file = fTemp.WriteFile("item", "hello");
        // A fixed old mtime means every case, including the new date of 1400000000, must report a
        // different modified date afterwards.
        SetModified(file, 1500000000);
        FileFacts before = Query(fFolder, "item");
        ASSERT_EQ(before.err, noErr);
        ASSERT_EQ(Query(fFolder, "item").modified, before.modified);  // asked twice: kept
        c.change(file);
        FileFacts after = Query(fFolder, "item");
        c.expect(after);
        // A deleted file has no date, so the comparison of dates is made only when the query
        // succeeds.
        if (after.err == noErr)
            EXPECT_NE(after.modified, before.modified);
        // Removing the file lets the next case write a fresh one under the same name.
        fs::remove(file);
    }
}

TEST_F(ChangesSeenTest, ModeChangesAndMissingNamesThatAppearAreSeen)
{
    fs::path file = fTemp.WriteFile("mode", "m");
    chmod(file.c_str(), 0644);
    EXPECT_EQ(Permissions(fFolder, "mode"), 0644u);
    chmod(file.c_str(), 0600);
    EXPECT_EQ(Permissions(fFolder, "mode"), 0600u);

    // A missing name is kept as missing until the kernel reports it created or renamed there.
    EXPECT_EQ(Query(fFolder, "late").err, fnfErr);
    EXPECT_EQ(Query(fFolder, "late").err, fnfErr);
    fTemp.WriteFile("late", "now here");
    // "now here" is 8 bytes, so the file created after the missing result is seen.
    EXPECT_EQ(Query(fFolder, "late").length, 8);

    // This name arrives by a rename from a subfolder rather than by being created in the folder.
    EXPECT_EQ(Query(fFolder, "moved in").err, fnfErr);
    fs::create_directory(Path("elsewhere"));
    fs::path outside = fTemp.WriteFile("elsewhere/moved in", "abc");
    ASSERT_EQ(rename(outside.c_str(), Path("moved in").c_str()), 0);
    EXPECT_EQ(Query(fFolder, "moved in").length, 3);
}

TEST_F(ChangesSeenTest, FileWithTwoNamesChangedThroughTheOtherIsSeen)
{
    // The folder of the other name hears of the write, this one does not: such files are always
    // asked of the kernel.
    fs::create_directory(Path("other"));
    // A hard link gives the file a second name in another folder; the append below goes through
    // that other name.
    fs::path file = fTemp.WriteFile("linked", "one");
    ASSERT_EQ(link(file.c_str(), Path("other/linked").c_str()), 0);
    EXPECT_EQ(Query(fFolder, "linked").length, 3);
    Append(Path("other/linked"), "+two");
    EXPECT_EQ(Query(fFolder, "linked").length, 7);
}

TEST_F(ChangesSeenTest, EnumerationSeesEntriesAddedAndRemovedByPlainCalls)
{
    fTemp.WriteFile("b", "");
    fTemp.WriteFile("d", "");
    // Names are listed in alphabetical order, and a folder such as c is listed alongside the
    // files.
    EXPECT_EQ(Listing(fFolder), (std::vector<std::string> {"b", "d"}));
    fTemp.WriteFile("a", "");
    fs::create_directory(Path("c"));
    EXPECT_EQ(Listing(fFolder), (std::vector<std::string> {"a", "b", "c", "d"}));
    fs::remove(Path("b"));
    // A rename shows as both a removal (d) and an addition (e) in the next listing.
    ASSERT_EQ(rename(Path("d").c_str(), Path("e").c_str()), 0);
    EXPECT_EQ(Listing(fFolder), (std::vector<std::string> {"a", "c", "e"}));
}

TEST_F(ChangesSeenTest, ChangesThroughTheFileManagerAreSeenAtOnce)
{
    fTemp.WriteFile("own", "12345");
    FSSpec item {};
    ASSERT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString("own"), &item), noErr);
    FileFacts before = Query(fFolder, "own");
    ASSERT_EQ(before.length, 5);

    SInt16 refNum = 0;
    ASSERT_EQ(FSpOpenDF(&item, fsRdWrPerm, &refNum), noErr);
    long count = 3;
    // Seeking to the logical end and writing 3 bytes grows the file from 5 to 8.
    ASSERT_EQ(SetFPos(refNum, fsFromLEOF, 0), noErr);
    ASSERT_EQ(FSWrite(refNum, &count, "678"), noErr);
    ASSERT_EQ(FSClose(refNum), noErr);
    EXPECT_EQ(Query(fFolder, "own").length, 8);

    HParamBlockRec pb {};
    pb.fileParam.ioVRefNum = fFolder.vRefNum;
    pb.fileParam.ioDirID = fFolder.dirID;
    pb.fileParam.ioNamePtr = item.name;
    ASSERT_EQ(PBHGetFInfoSync(&pb), noErr);
    pb.fileParam.ioDirID = fFolder.dirID;
    // Both the folder and the new date are set before the set call; the date moves back one day,
    // 86400 seconds.
    pb.fileParam.ioFlMdDat = before.modified - 86400;
    ASSERT_EQ(PBHSetFInfoSync(&pb), noErr);
    EXPECT_EQ(Query(fFolder, "own").modified, before.modified - 86400);

    ASSERT_EQ(HDelete(fFolder.vRefNum, fFolder.dirID, PString("own")), noErr);
    EXPECT_EQ(Query(fFolder, "own").err, fnfErr);
    // The recreated file is empty, so its length must be 0 and not the 8 bytes the deleted file
    // had.
    ASSERT_EQ(HCreate(fFolder.vRefNum, fFolder.dirID, PString("own"), FOUR_CHAR("ttxt"), FOUR_CHAR("TEXT")), noErr);
    EXPECT_EQ(Query(fFolder, "own").length, 0);
}

TEST_F(ChangesSeenTest, LockSetThroughTheFileManagerIsSeenAtOnce)
{
    fTemp.WriteFile("sealed", "s");
    FSSpec item {};
    ASSERT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString("sealed"), &item), noErr);
    ASSERT_FALSE(Query(fFolder, "sealed").locked);
    OSErr err = FSpSetFLock(&item);
    // Without privilege or file system support for the immutable attribute, the test is skipped.
    if (err == wrgVolTypErr || err == permErr)
        GTEST_SKIP() << "this process may not set the immutable attribute";
    ASSERT_EQ(err, noErr);
    EXPECT_TRUE(Query(fFolder, "sealed").locked);
    ASSERT_EQ(FSpRstFLock(&item), noErr);
    EXPECT_FALSE(Query(fFolder, "sealed").locked);
}

TEST_F(ChangesSeenTest, LockSetByAnotherProgramIsSeenOnceWhatIsKeptHasAged)
{
    // The kernel reports no change of the immutable attribute; what is kept is at most a
    // second old, so a query after that sees the lock.
    fs::path file = fTemp.WriteFile("chattr", "c");
    ASSERT_FALSE(Query(fFolder, "chattr").locked);
    if (!SetImmutable(file, true))
        GTEST_SKIP() << "this process may not set the immutable attribute";
    // Sleeping 1.1 seconds lets what was kept pass the one-second age, so the next query asks the
    // kernel again.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_TRUE(Query(fFolder, "chattr").locked);
    // Clears the attribute so the temporary folder can be removed; the result is not checked.
    SetImmutable(file, false);
}

} // namespace
