// Items that cannot be copied and destinations that cannot be written: the error log says so,
// the run goes on with the next item, and nothing the user had is lost or left half-written.
// Also what a copy carries on Linux: permissions, nanosecond times, extended attributes, links.
#include "EngineTestSupport.h"

#include "settings/TMirrorlaneFile.h"

#include <ctime>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace enginetest;

namespace {

// Permissions do not stop root: a test run as root lowers the capabilities that override them
// (they stay permitted and come back at the end), so that the files' modes apply to it.
class FailuresTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Only an effective UID of 0 has these overrides to lower, and fDropped records whether
        // the capset succeeded, so TearDown raises only what SetUp actually lowered.
        if (geteuid() == 0)
            fDropped = SetOverrides(false);
    }
    void TearDown() override
    {
        // Raising the overrides before the base TearDown runs lets its cleanup reach files and
        // folders whose modes a test set to none.
        if (fDropped)
            SetOverrides(true);
        EngineTest::TearDown();
    }

    // Reads the thread's capability sets with capget, changes only the effective bits of the two
    // overrides, and writes all sets back with capset; permitted and inheritable stay as read. It
    // returns false if either call fails. Raising works only because the bits stayed permitted.
    static bool SetOverrides(bool on)
    {
        // Version 3 uses two 32-bit data words; a pid of 0 means the calling thread.
        __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] {};
        if (syscall(SYS_capget, &header, data) != 0)
            return false;
        // CAP_DAC_OVERRIDE is 1 and CAP_DAC_READ_SEARCH is 2, both below 32, so both bits live in
        // data[0].
        const unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        data[0].effective = on ? (data[0].effective | kOverrides) : (data[0].effective & ~kOverrides);
        return syscall(SYS_capset, &header, data) == 0;
    }

    bool fDropped = false;
};

TEST_F(FailuresTest, AnUnreadableFileIsLoggedAndTheRunGoesOn)
{
    // Both dates lie in the past and the source is 10 seconds newer, so each run sees the copy as
    // out of date and tries to replace it again.
    time_t base = std::time(nullptr) - 100000;
    Write(fSource / "a", "a");
    Write(fSource / "secret", "new secret", base + 10);
    Write(fDestination / "secret", "old secret", base);
    Write(fSource / "z", "z");
    // With no permission bits, even the owner cannot open the file, so reading it fails in both
    // copy modes.
    fs::permissions(fSource / "secret", fs::perms::none);
    for (SInt16 mode : {1, 4}) {
        SCOPED_TRACE(mode);
        fWindow->fCopyMode = mode;
        // Clearing the log makes each mode's search find only what its own run wrote.
        fRecords.fErrorLog.clear();
        Run();
        EXPECT_EQ(Read(fDestination / "a"), "a");
        EXPECT_EQ(Read(fDestination / "z"), "z");
        EXPECT_EQ(Read(fDestination / "secret"), "old secret");  // the old copy is kept
        // Mode 4 copies through this temporary file, so a failed read must not leave it behind.
        EXPECT_FALSE(fs::exists(fDestination / "Mirrorlane Temp File"));
        EXPECT_NE(fRecords.fErrorLog.find("secret"), std::string::npos) << fRecords.fErrorLog;
        EXPECT_TRUE(fRecords.Has("LogCopyFailed"));
    }
}

TEST_F(FailuresTest, AFolderThatCannotBeListedIsSkipped)
{
    Write(fSource / "Closed" / "inside", "x");
    Write(fSource / "Open" / "inside", "y");
    // Without read and search rights the folder's entries cannot be listed. Only its content is
    // checked, not whether an empty counterpart was made.
    fs::permissions(fSource / "Closed", fs::perms::none);
    Run();
    EXPECT_EQ(Read(fDestination / "Open" / "inside"), "y");
    EXPECT_FALSE(fs::exists(fDestination / "Closed" / "inside"));
    EXPECT_NE(fRecords.fErrorLog.find("Closed"), std::string::npos) << fRecords.fErrorLog;
}

TEST_F(FailuresTest, AReadOnlyDestinationLosesNothing)
{
    time_t base = std::time(nullptr) - 100000;
    Write(fSource / "f", "new", base + 10);
    Write(fDestination / "f", "old", base);
    Write(fSource / "g", "brand new");
    // The folder keeps read and search but loses write, so existing files can be read but nothing
    // in it can be created, renamed or removed.
    fs::permissions(fDestination, fs::perms::owner_read | fs::perms::owner_exec);
    Run();
    // Write permission comes back right after the run so the folder can be cleaned up; the checks
    // below only read.
    fs::permissions(fDestination, fs::perms::owner_all);
    EXPECT_EQ(Read(fDestination / "f"), "old");
    EXPECT_FALSE(fs::exists(fDestination / "g"));
    EXPECT_NE(fRecords.fErrorLog.find("g"), std::string::npos) << fRecords.fErrorLog;
}

TEST_F(FailuresTest, DevicesSocketsAndFifosAreNeitherOpenedNorCopied)
{
    // Opening a FIFO for reading blocks until some writer opens it, so the run can only finish if
    // the engine skips it without opening it.
    ASSERT_EQ(mkfifo((fSource / "pipe").c_str(), 0644), 0);
    Write(fSource / "after", "x");
    Run();  // opening the FIFO would block here
    EXPECT_FALSE(fs::exists(fDestination / "pipe"));
    EXPECT_EQ(Read(fDestination / "after"), "x");
    EXPECT_NE(fRecords.fErrorLog.find("pipe"), std::string::npos) << fRecords.fErrorLog;
}

TEST_F(FailuresTest, ACopyKeepsModesTimesAttributesAndLinks)
{
    fs::path file = Write(fSource / "script.sh", "#!/bin/sh\n");
    // Replace gives exactly 0740: owner read, write and execute plus group read, which the check
    // below expects.
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read, fs::perm_options::replace);
    // Index 0 is the access time and index 1 the modification time; only the modification time is
    // checked, to the nanosecond.
    struct timespec times[2] = {{1600000000, 123456789}, {1600000000, 987654321}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    // Some file systems refuse user attributes, so the attribute check below runs only when this
    // one could be set.
    bool attributes = setxattr(file.c_str(), "user.origin", "camera", 6, 0) == 0;
    Write(fSource / "target.txt", "pointed at");
    fs::create_symlink("target.txt", fSource / "link");

    Run();

    fs::path copy = fDestination / "script.sh";
    struct stat info {};
    ASSERT_EQ(stat(copy.c_str(), &info), 0);
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
    EXPECT_EQ(info.st_mode & 07777, 0740u);
    EXPECT_EQ(info.st_mtim.tv_sec, 1600000000);
    EXPECT_EQ(info.st_mtim.tv_nsec, 987654321);
    if (attributes) {
        char value[16] = {};
        EXPECT_EQ(getxattr(copy.c_str(), "user.origin", value, sizeof value), 6);
        EXPECT_STREQ(value, "camera");
    }
    ASSERT_TRUE(fs::is_symlink(fDestination / "link"));
    EXPECT_EQ(fs::read_symlink(fDestination / "link"), "target.txt");
    EXPECT_TRUE(fRecords.fErrorLog.empty()) << fRecords.fErrorLog;

    fRecords.fEntries.clear();
    Run();  // the link's date matches: nothing is copied again
    // rfind with position 0 finds the prefix only at the start, so any entry that begins with
    // LogCopyStart fails the test.
    for (const auto& entry : fRecords.fEntries)
        EXPECT_EQ(entry.rfind("LogCopyStart", 0), std::string::npos) << entry;
}

TEST_F(FailuresTest, CommentsTravelWhenTheSetAsksAndAreCutTo200Characters)
{
    fs::path file = Write(fSource / "commented", "x");
    std::string comment(250, 'c');
    if (setxattr(file.c_str(), "user.xdg.comment", comment.data(), comment.size(), 0) != 0)
        GTEST_SKIP() << "no user extended attributes here";
    Write(fSource / "plain", "x");
    Run();
    char value[300] = {};
    // Without copyComments the copy carries no comment attribute and getxattr returns -1.
    EXPECT_LT(getxattr((fDestination / "commented").c_str(), "user.xdg.comment", value, sizeof value), 0);
    // The copy is removed so the next run copies it again; with matching dates it would be skipped
    // and keep its missing comment.
    fs::remove(fDestination / "commented");
    Set().copyComments = true;
    Run();
    EXPECT_EQ(getxattr((fDestination / "commented").c_str(), "user.xdg.comment", value, sizeof value), 200);
}

} // namespace
