// Volume reference numbers and directory ids written by this process resolve in another one
// (mlfileinfo --spec), also after the folder was renamed, and the table that keeps them lives
// in the state folder.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace filestest;
namespace fs = std::filesystem;

namespace {

// Gives the decimal text that --spec reads; a negative volume number keeps its sign, so -100
// becomes "-100".
std::string SpecArgument(SInt32 value)
{
    return std::to_string(value);
}

TEST(CrossProcess, VolumeAndFolderIdsResolveInAnotherProcess)
{
    testsupport::TempDir temp;
    fs::create_directories(temp.Path() / "Deep" / "Er");
    temp.WriteFile("Deep/Er/Backup Set", "set");
    Folder folder = FolderAt(temp.Path() / "Deep" / "Er");
    // A zero id means FolderAt failed, and the spec passed to the tool would then name no folder.
    ASSERT_NE(folder.dirID, 0);
    ASSERT_EQ(FlushVol(nullptr, folder.vRefNum), noErr);  // writes the ids this process gave out

    // --spec takes a volume, a parent directory id and a leaf name, and the second process has to
    // turn them back into a path.
    ToolResult result = RunMlfileinfo({"--spec", SpecArgument(folder.vRefNum), SpecArgument(folder.dirID), "Backup Set"});
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(Value(result.output, "path"), (temp.Path() / "Deep" / "Er" / "Backup Set").string());
    // The file holds "set", so its data fork is 3 bytes long.
    EXPECT_EQ(Value(result.output, "datafork"), "3");
}

TEST(CrossProcess, RenamedFolderIsFoundAgainByItsInode)
{
    testsupport::TempDir temp;
    fs::create_directories(temp.Path() / "Projects" / "Old Name");
    temp.WriteFile("Projects/Old Name/doc", "d");
    Folder folder = FolderAt(temp.Path() / "Projects" / "Old Name");
    // The ids are flushed while the folder still has its old name; after the rename that recorded
    // path no longer exists, so the child has to find the folder some other way.
    ASSERT_EQ(FlushVol(nullptr, folder.vRefNum), noErr);
    fs::rename(temp.Path() / "Projects" / "Old Name", temp.Path() / "Projects" / "New Name");

    ToolResult result = RunMlfileinfo({"--spec", SpecArgument(folder.vRefNum), SpecArgument(folder.dirID), "doc"});
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(Value(result.output, "path"), (temp.Path() / "Projects" / "New Name" / "doc").string());
}

TEST(CrossProcess, UnknownIdsAndVolumesFail)
{
    testsupport::TempDir temp;
    Folder folder = FolderAt(temp.Path());
    // Status 1 is the tool's failure result; this directory id was never given out for the fresh
    // temp folder.
    EXPECT_EQ(RunMlfileinfo({"--spec", SpecArgument(folder.vRefNum), "-70000", "x"}).status, 1);
    // Picks a volume number that differs from the temp folder's: -32767, or -32766 when the folder
    // already has -32767.
    SInt16 unused = folder.vRefNum == -32767 ? -32766 : -32767;
    EXPECT_EQ(RunMlfileinfo({"--spec", SpecArgument(unused), "2", ""}).status, 1);
}

TEST(CrossProcess, IdTableLivesInTheStateFolder)
{
    testsupport::TempDir temp;
    fs::create_directory(temp.Path() / "Recorded");
    Folder folder = FolderAt(temp.Path() / "Recorded");
    ASSERT_EQ(FlushVol(nullptr, folder.vRefNum), noErr);
    // Requires XDG_STATE_HOME to be set by the test environment.
    fs::path table = fs::path(std::getenv("XDG_STATE_HOME")) / "mirrorlane" / "directory-ids";
    std::string text = testsupport::ReadFile(table);
    // Each record is tab separated, with the id between tabs and the path at the end of the line;
    // id 1234 must appear as "\t1234\t".
    EXPECT_NE(text.find("\t" + std::to_string(folder.dirID) + "\t"), std::string::npos);
    EXPECT_NE(text.find("/Recorded\n"), std::string::npos);
    std::string volumes = testsupport::ReadFile(table.parent_path() / "volumes");
    // The volume number must begin a line, either the first one (rfind at position 0 acts as a
    // starts-with test) or one after a newline, and must be followed by a tab.
    EXPECT_EQ(volumes.rfind(std::to_string(folder.vRefNum) + "\t", 0) == 0
            || volumes.find("\n" + std::to_string(folder.vRefNum) + "\t") != std::string::npos,
        true);
}

} // namespace
