// mlfileinfo, run as a second process: the macOS-written test data, changes made with --set,
// and specifications written by this process resolved in that one.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/xattr.h>

using namespace filestest;
namespace fs = std::filesystem;

namespace {

TEST(Mlfileinfo, ReadsTheAppleDoubleFilesMacOSWrote)
{
    struct Expected {
        const char* name;
        const char* dataFork;
        const char* resourceFork;
    };
    // Each entry gives the item name and the data and resource fork lengths the tool is expected
    // to print.
    for (Expected e : {Expected {"test_file", "5", "14"}, Expected {"file3", "8", "0"},
             // A companion whose item does not exist is an ordinary file.
             Expected {"._apple_double_dir_test", "170", "0"}}) {
        std::string path = testsupport::TestData(std::string("appledouble/") + e.name).string();
        ToolResult result = RunMlfileinfo({path});
        ASSERT_EQ(result.status, 0) << e.name;
        EXPECT_EQ(Value(result.output, "path"), path);
        // Type and creator are printed as eight hex digits; all zero for these files.
        EXPECT_EQ(Value(result.output, "type"), "00000000") << e.name;
        EXPECT_EQ(Value(result.output, "creator"), "00000000") << e.name;
        EXPECT_EQ(Value(result.output, "datafork"), e.dataFork) << e.name;
        EXPECT_EQ(Value(result.output, "rsrcfork"), e.resourceFork) << e.name;
        EXPECT_EQ(Value(result.output, "locked"), "0");
        EXPECT_EQ(Value(result.output, "comment"), "");
        // Only checks that a modification time was found, not its value.
        EXPECT_NE(Value(result.output, "modified"), "0");
    }
    // Finder info is 32 zero bytes in all of them; only the name makes "._" items invisible.
    EXPECT_EQ(Value(RunMlfileinfo({testsupport::TestData("appledouble/file3").string()}).output, "flags"), "0000");
    // Flags print as four hex digits; the "._" name alone gives 4000, against 0000 for file3.
    EXPECT_EQ(Value(RunMlfileinfo({testsupport::TestData("appledouble/._apple_double_dir_test").string()}).output,
                  "flags"), "4000");
}

TEST(Mlfileinfo, PrintsOneBlockPerItemAndFailsForMissingOnes)
{
    testsupport::TempDir temp;
    temp.WriteFile("a", "1");
    temp.WriteFile("b", "22");
    ToolResult result = RunMlfileinfo({(temp.Path() / "a").string(), (temp.Path() / "missing").string(),
        (temp.Path() / "b").string()});
    // One missing item makes the status 1, but the items around it are still printed, with blocks
    // separated by a blank line, and the missing path does not appear in stdout.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("datafork=1\n"), std::string::npos);
    EXPECT_NE(result.output.find("\n\npath=" + (temp.Path() / "b").string() + "\n"), std::string::npos);
    EXPECT_EQ(result.output.find("missing"), std::string::npos);
}

TEST(Mlfileinfo, SetChangesWhatOtherProgramsSee)
{
    testsupport::TempDir temp;
    fs::path file = temp.WriteFile("Report", "text");
    ToolResult set = RunMlfileinfo({"--set", "type=TEXT", "creator=MrLk", "label=3", "comment=Made on Linux", file.string()});
    ASSERT_EQ(set.status, 0) << set.output;
    ToolResult shown = RunMlfileinfo({file.string()});
    EXPECT_EQ(Value(shown.output, "type"), "TEXT");
    EXPECT_EQ(Value(shown.output, "creator"), "MrLk");
    EXPECT_EQ(Value(shown.output, "label"), "3");
    // Label 3 is kept inside the flags: 3 shifted left by one gives 0006, and setting flags=0000
    // below brings the label back to 0.
    EXPECT_EQ(Value(shown.output, "flags"), "0006");
    EXPECT_EQ(Value(shown.output, "comment"), "Made on Linux");
    EXPECT_EQ(testsupport::ReadFile(file), "text");
    // The comment is the freedesktop attribute; the Finder info is in a macOS-style companion.
    char value[64] = {};
    // 13 is the length of "Made on Linux" without a terminator; the zeroed buffer lets
    // EXPECT_STREQ read it as a C string.
    ASSERT_EQ(getxattr(file.c_str(), "user.xdg.comment", value, sizeof value), 13);
    EXPECT_STREQ(value, "Made on Linux");
    std::string companion = testsupport::ReadFile(temp.Path() / "._Report");
    ASSERT_GE(companion.size(), 50u + 32u);
    EXPECT_EQ(companion.substr(0, 8), std::string("\x00\x05\x16\x07\x00\x02\x00\x00", 8));
    // Type and creator lie next to each other in the companion's Finder info.
    EXPECT_NE(companion.find("TEXTMrLk"), std::string::npos);

    // A type can also be given as eight hex digits.
    ToolResult hex = RunMlfileinfo({"--set", "type=0000000A", "flags=0000", file.string()});
    ASSERT_EQ(hex.status, 0);
    shown = RunMlfileinfo({file.string()});
    EXPECT_EQ(Value(shown.output, "type"), "0000000A");
    EXPECT_EQ(Value(shown.output, "label"), "0");
}

TEST(Mlfileinfo, SetRefusesBadSettingsWithoutTouchingTheFile)
{
    testsupport::TempDir temp;
    fs::path file = temp.WriteFile("f", "x");
    for (const char* bad : {"type=TOOLONG", "flags=12", "label=9", "colour=red", "locked=2"})
        EXPECT_EQ(RunMlfileinfo({"--set", bad, file.string()}).status, 2) << bad;
    EXPECT_FALSE(fs::exists(temp.Path() / "._f"));
    EXPECT_EQ(RunMlfileinfo({"--set", "type=TEXT", (temp.Path() / "missing").string()}).status, 1);
}

} // namespace
