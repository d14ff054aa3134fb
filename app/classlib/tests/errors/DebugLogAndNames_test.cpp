// The debug log in the Trash, and the legal and unique names the system makes.
#include "../support/ClasslibFixtures.h"

#include "files/FileNames.h"
#include "files/TDebugLogFile.h"

#include <cstdlib>
#include <regex>

using namespace classlibtest;
namespace fs = std::filesystem;

namespace {

// The Trash folder, where the debug logs are written.
fs::path Trash()
{
    return SystemFolderPath(kTrashFolderType);
}

TEST(FileNames, MadeLegal)
{
    struct Case {
        std::string in;
        std::string out;
    };
    // The expected names show / and : replaced by -, only a leading period replaced, and a cut at
    // 31 bytes.
    const Case cases[] = {
        {"Error Log 1/2/24 10:30", "Error Log 1-2-24 10-30"},
        {".profile", "-profile"},
        {"..", "-."},
        {"", ""},
        {"exactly thirty-one bytes long!!", "exactly thirty-one bytes long!!"},
        {"thirty-two bytes long is cut now", "thirty-two bytes long is cut no"},
        // A character is never cut in half: "é" takes two bytes at positions 31 and 32.
        {"123456789012345678901234567890é", "123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        Str255 name;
        SetText(name, c.in);
        MakeLegalFileName(name);
        EXPECT_EQ(Text(name), c.out) << c.in;
    }
}

TEST(FileNames, UniqueNamesTakeTheFirstFreeNumber)
{
    testsupport::TempDir dir;
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    FolderOf(dir.Path(), &vRefNum, &dirID);
    struct Case {
        std::string base;
        std::vector<std::string> existing;
        std::string expected;
    };
    // The expected results keep the base to at most 28 bytes before the space and number, as "A
    // base that is thirty-one lo" shows.
    const Case cases[] = {
        {"Debug Log", {}, "Debug Log 1"},
        {"Debug Log", {"Debug Log 1", "Debug Log 2/"}, "Debug Log 3"},
        {"A base of twenty-nine bytes..", {}, "A base of twenty-nine bytes 1"},
        {"A base of twenty-eight bytes", {}, "A base of twenty-eight bytes 1"},
        {"A base that is thirty-one long", {}, "A base that is thirty-one lo 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        // The folder is rebuilt for each case, so its numbers are looked up again to refer to the
        // new folder.
        FolderOf(dir.Path(), &vRefNum, &dirID);
        for (const std::string& name : c.existing) {
            // A trailing / marks a folder, which takes up a number just as a file does.
            if (name.back() == '/')
                fs::create_directory(dir.Path() / name.substr(0, name.size() - 1));
            else
                dir.WriteFile(name, "");
        }
        Str255 base;
        Str255 result;
        SetText(base, c.base);
        ASSERT_EQ(MakeUniqueFileName(vRefNum, dirID, base, result), noErr);
        EXPECT_EQ(Text(result), c.expected);
        // Every result fits a 31-byte file name.
        EXPECT_LE(result[0], 31);
    }
    Str255 base;
    Str255 result;
    SetText(base, "x");
    // Folder ID 999999 is expected not to exist on the volume.
    EXPECT_NE(MakeUniqueFileName(vRefNum, 999999, base, result), noErr) << "a missing folder";
}

TEST(DebugLog, LinesAreTabSeparatedWithTimeAndTicks)
{
    AlertRecorder recorder;
    // The Trash is emptied first, so the two logs get the numbers 1 and 2.
    fs::remove_all(Trash());
    StartDebugLog();
    ASSERT_NE(gDebugLog, nullptr);
    Str255 label;
    SetText(label, "DoBackup");
    gDebugLog->LogLabel(label);
    gDebugLog->LogCharacter('x');
    gDebugLog->LogNumber(-5);
    gDebugLog->LogValue(1234567);
    StartDebugLog();   // a new log replaces the first, which stays in the Trash
    StopDebugLog();
    EXPECT_EQ(gDebugLog, nullptr);

    std::string first = testsupport::ReadFile(Trash() / "Debug Log 1");
    // The second log holds only its header and a blank line.
    EXPECT_EQ(testsupport::ReadFile(Trash() / "Debug Log 2"), "Label\tTime\tTicks\r\r");
    // Each entry is the logged value, a time and a tick count, separated by tabs and ended by a
    // return. The time is matched loosely.
    std::regex expected(
        "Label\tTime\tTicks\r\r"
        "DoBackup\t[^\t\r]+\t[0-9]+\r"
        "x\t[^\t\r]+\t[0-9]+\r"
        "-5\t[^\t\r]+\t[0-9]+\r"
        "1234567\t[^\t\r]+\t[0-9]+\r");
    EXPECT_TRUE(std::regex_match(first, expected)) << first;
    FInfo info = FinderInfoOf(Trash() / "Debug Log 1");
    EXPECT_EQ(info.fdType, FOUR_CHAR("TEXT"));
    EXPECT_EQ(info.fdCreator, FOUR_CHAR("????"));
    // Starting and stopping logs puts up no alert.
    EXPECT_TRUE(recorder.alerts.empty());
}

} // namespace
