// Names: the set-aside rule and long names carried to a copy.
#include "FsUtilsTestSupport.h"
#include "fsutils/NameUtils.h"

#include <filesystem>

using namespace fsutilstest;
namespace fs = std::filesystem;

TEST_F(FsUtilsTest, MakeUniqueNameTakesTheFirstFreeNumber)
{
    dir.WriteFile("Report 1", "");
    fs::create_directory(dir.Path() / "Report 2");  // a folder counts too
    PString name("Report");
    MakeUniqueName(name, volume, folder);
    EXPECT_EQ(name.Text(), "Report 3");

    struct Case {
        std::string name;
        UInt32 number;
        std::string expected;
    } cases[] = {
        {"Report", 1, "Report 1"},
        {std::string(28, 'a'), 1, std::string(28, 'a') + " 1"},          // 29 + 1 < 30: kept
        {std::string(29, 'a'), 1, std::string(27, 'a') + " 1"},          // 29 + 1 = 30: cut
        {std::string(31, 'b'), 1, std::string(29, 'b') + " 1"},          // stays at 31
        {std::string(31, 'c'), 12, std::string(28, 'c') + " 12"},
        // 33 bytes cut to 31 would split the second euro sign: it goes whole.
        {std::string(27, 'd') + "\xE2\x82\xAC\xE2\x82\xAC", 1, std::string(27, 'd') + "\xE2\x82\xAC 1"},
    };
    for (const Case& c : cases) {
        PString source(c.name);
        Str255 candidate;
        NumberedName(source, c.number, candidate);
        EXPECT_EQ(Text(candidate), c.expected) << c.name;
    }
}

TEST_F(FsUtilsTest, LongNamesAreCarriedToTheCopy)
{
    // An on-disk name longer than 63 bytes travels in specifications under a short name.
    std::string veryLong = "Minutes of the meeting about the long-term plan for the archive, final version.txt";
    fs::create_directories(dir.Path() / "Source");
    fs::create_directories(dir.Path() / "Copy");
    dir.WriteFile("Source/" + veryLong, "minutes");
    dir.WriteFile("Source/plain.txt", "plain");
    dir.WriteFile("Copy/copied", "minutes");
    SInt32 sourceId = FolderId(dir.Path() / "Source");
    SInt32 copyId = FolderId(dir.Path() / "Copy");
    FSSpec source {};
    PString shortName(veryLong.substr(0, 63));
    // The short name the File Manager gives the item: look it up by index.
    CInfoPBRec pb {};
    Str255 found;
    for (SInt16 index = 1;; ++index) {
        pb = {};
        pb.hFileInfo.ioNamePtr = found;
        pb.hFileInfo.ioVRefNum = volume;
        pb.hFileInfo.ioDirID = sourceId;
        pb.hFileInfo.ioFDirIndex = index;
        ASSERT_EQ(PBGetCatInfoSync(&pb), noErr);
        if (Text(found) != "plain.txt")
            break;
    }
    ASSERT_EQ(FSMakeFSSpec(volume, sourceId, found, &source), noErr);
    ASSERT_LE(source.name[0], 63);
    HFSUniStr255 unicode {};
    EXPECT_TRUE(HasLongName(source, &unicode));
    EXPECT_EQ(unicode.length, veryLong.size());

    FSSpec destination {};
    PString copied("copied");
    ASSERT_EQ(FSMakeFSSpec(volume, copyId, copied, &destination), noErr);
    CopyLongName(source, destination);
    EXPECT_EQ(gLastError, noErr);
    EXPECT_TRUE(fs::exists(dir.Path() / "Copy" / veryLong));

    FSSpec plain {};
    PString plainName("plain.txt");
    ASSERT_EQ(FSMakeFSSpec(volume, sourceId, plainName, &plain), noErr);
    EXPECT_FALSE(HasLongName(plain, &unicode));
    EXPECT_TRUE(Reported().empty());
}
