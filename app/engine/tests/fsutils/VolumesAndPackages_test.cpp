// Free space, Finder comments through the desktop database, and the package test.
#include "FsUtilsTestSupport.h"
#include "fsutils/PackageTest.h"
#include "fsutils/VolumeUtils.h"

#include <filesystem>

using namespace fsutilstest;
namespace fs = std::filesystem;

// FreeSpace and std::filesystem::space read the same volume in two separate calls, so only the gap
// between them is checked, not equality.
TEST_F(FsUtilsTest, FreeSpaceIsWhatTheFileSystemReports)
{
    UInt64 free = FreeSpace(volume);
    std::error_code ec;
    fs::space_info space = fs::space(dir.Path(), ec);
    ASSERT_FALSE(ec);
    // Others write to the disk meanwhile: the two readings agree within 1 GiB.
    UInt64 difference = free > space.available ? free - space.available : space.available - free;
    // 1ull << 30 is 1073741824 bytes.
    EXPECT_LT(difference, 1ull << 30);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(FsUtilsTest, CommentsKeepTheirFirst200Characters)
{
    // Comments need the volume's desktop database, so on a volume without one the test stops here
    // instead of failing.
    if (!VolumeHasDesktopDB(volume))
        GTEST_SKIP() << "the test folder's file system keeps no user extended attributes";
    SInt16 desktop = GetDesktopDBRef(volume);
    ASSERT_NE(desktop, 0);
    dir.WriteFile("commented", "x");
    PString name("commented");
    Str255 comment;
    // GetComment returns false while the file has no comment yet.
    EXPECT_FALSE(GetComment(desktop, folder, name, comment));  // none yet

    std::string text;
    // 201 letters cycling through a to z; the last, at i = 200, is 's' (200 % 26 = 18), and it is
    // the one that must be cut.
    for (int i = 0; i < 201; ++i)
        text += char('a' + i % 26);
    PString longComment(text);
    ASSERT_EQ(SetComment(desktop, folder, name, longComment), noErr);
    ASSERT_TRUE(GetComment(desktop, folder, name, comment));
    EXPECT_EQ(Text(comment), text.substr(0, 200));

    // A cut never splits a character: 199 ASCII letters and an "é" keep 199 bytes.
    PString accented(std::string(199, 'x') + "\xC3\xA9" + "tail");
    ASSERT_EQ(SetComment(desktop, folder, name, accented), noErr);
    ASSERT_TRUE(GetComment(desktop, folder, name, comment));
    EXPECT_EQ(Text(comment), std::string(199, 'x'));
    // Flushes the desktop database after the writes; Reported() stays empty when no step reported
    // an error.
    FlushDesktopDB(desktop);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(FsUtilsTest, PackagesAreFoldersWithAPackageExtension)
{
    // "Tool.app" and "Shared.FRAMEWORK" show that the extension is matched without regard to case;
    // ".app" shows that a name that is only the extension is not a package.
    for (const char* folderName : {"Tool.app", "Shared.FRAMEWORK", "Notes.rtfd", "Plain.txt", ".app", "Photos"})
        fs::create_directory(dir.Path() / folderName);
    // These are plain files: ".pkg" and ".bundle" count as packages even as files, but ".app"
    // needs a folder, as "Lonely.app" shows.
    for (const char* fileName : {"Installer.pkg", "Lonely.app", "Script.bundle"})
        dir.WriteFile(fileName, "x");
    struct Case {
        const char* name;
        bool package;
    } cases[] = {{"Tool.app", true}, {"Shared.FRAMEWORK", true}, {"Notes.rtfd", true},
        {"Plain.txt", false}, {".app", false}, {"Photos", false}, {"Installer.pkg", true},
        {"Lonely.app", false}, {"Script.bundle", true}, {"Missing.app", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsPackage(Spec(c.name)), c.package) << c.name;
}
