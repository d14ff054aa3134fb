// Items moved into a Trash with the File Manager get their .trashinfo entry, so that the
// desktop's own tools (trash-cli, gio) list and restore them; renames inside the Trash and moves
// out of it keep the entries right.
#include "FolderTestSupport.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

using namespace foldertest;
namespace fs = std::filesystem;

namespace {

class TrashMoveTest : public ::testing::Test {
protected:
    // Each test starts with no Trash under XDG_DATA_HOME; FindFolder with kCreateFolder then makes
    // it again and returns the volume and directory ID that every move below targets.
    void SetUp() override
    {
        fs::remove_all(std::string(std::getenv("XDG_DATA_HOME")) + "/Trash");
        ASSERT_EQ(FindFolder(kOnSystemDisk, kTrashFolderType, kCreateFolder, &trashVRefNum, &trashDirID), noErr);
        // The folder FindFolder returns is the Trash's "files" folder, where the tests look for
        // moved items; its parent is the Trash root that also holds "info".
        trashFiles = FolderPath(trashVRefNum, trashDirID);
        trash = fs::path(trashFiles).parent_path();
    }

    // Moves an item into the Trash folder and returns the first failing call's error. An empty
    // Pascal name, a single length byte of 0, makes FSMakeFSSpec describe the Trash folder itself,
    // which FSpCatMove takes as the destination.
    OSErr MoveToTrash(const fs::path& item)
    {
        FSSpec source;
        FSSpec folder;
        const unsigned char itself[1] = {0};
        OSErr err = SpecOf(item, &source);
        if (err == noErr)
            err = FSMakeFSSpec(trashVRefNum, trashDirID, itself, &folder);
        return err == noErr ? FSpCatMove(&source, &folder) : err;
    }

    // Reads the entry the desktop expects for a trashed item: info/<name>.trashinfo beside the
    // files folder.
    std::string InfoText(const std::string& name)
    {
        return testsupport::ReadFile(trash / "info" / (name + ".trashinfo"));
    }

    testsupport::TempDir dir;
    SInt16 trashVRefNum = 0;
    SInt32 trashDirID = 0;
    std::string trashFiles;
    fs::path trash;
};

} // namespace

TEST_F(TrashMoveTest, AMovedItemGetsItsEntry)
{
    // The name holds a space and a percent sign, so the Path line must percent-encode both:
    // "Report 100% done.txt" becomes Report%20100%25%20done.txt. The date must be exactly
    // YYYY-MM-DDThh:mm:ss, with nothing after the seconds.
    fs::path item = dir.WriteFile("Report 100% done.txt", "report");
    ASSERT_EQ(MoveToTrash(item), noErr);
    EXPECT_TRUE(fs::exists(trash / "files" / "Report 100% done.txt"));
    std::string info = InfoText("Report 100% done.txt");
    EXPECT_NE(info.find("[Trash Info]\nPath="), std::string::npos) << info;
    EXPECT_NE(info.find("Report%20100%25%20done.txt\n"), std::string::npos) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n")))
        << info;
}

TEST_F(TrashMoveTest, AFailedMoveLeavesNoEntry)
{
    fs::path item = dir.WriteFile("twice", "first");
    ASSERT_EQ(MoveToTrash(item), noErr);
    std::string first = InfoText("twice");
    // The source is written again under the same name, so the second move collides with the
    // trashed copy; it must fail without touching the first entry or the source file.
    dir.WriteFile("twice", "second");
    EXPECT_EQ(MoveToTrash(item), dupFNErr);  // the Trash holds one already
    EXPECT_EQ(InfoText("twice"), first);
    EXPECT_TRUE(fs::exists(item));
}

TEST_F(TrashMoveTest, AStaleEntryIsReplaced)
{
    fs::create_directories(trash / "info");
    // An info entry with no matching file is left over; the move must overwrite it with the new
    // item's path rather than fail.
    std::ofstream(trash / "info" / "old.trashinfo") << "[Trash Info]\nPath=/somewhere/else\n";
    fs::path item = dir.WriteFile("old", "now");
    ASSERT_EQ(MoveToTrash(item), noErr);
    EXPECT_NE(InfoText("old").find(item.string()), std::string::npos);
}

TEST_F(TrashMoveTest, RenamingInsideTheTrashKeepsTheEntryAndMovingOutDropsIt)
{
    fs::path item = dir.WriteFile("Report", "old");
    ASSERT_EQ(MoveToTrash(item), noErr);
    // Pascal strings: the first byte is the length, 6 for "Report" and 8 for "Report 1".
    const unsigned char from[] = "\x06Report";
    const unsigned char to[] = "\x08Report 1";
    ASSERT_EQ(HRename(trashVRefNum, trashDirID, from, to), noErr);
    // A rename inside the Trash carries the entry along: the old name's entry is gone and the new
    // one still holds the original path.
    EXPECT_FALSE(fs::exists(trash / "info" / "Report.trashinfo"));
    EXPECT_NE(InfoText("Report 1").find(item.string()), std::string::npos);

    FSSpec trashed;
    FSSpec back;
    const unsigned char itself[1] = {0};
    ASSERT_EQ(SpecOf(trash / "files" / "Report 1", &trashed), noErr);
    // SpecOf gives the directory as an item in its parent, so its own node ID is looked up through
    // an FSRef to build a spec of the directory itself as the destination.
    ASSERT_EQ(SpecOf(dir.Path(), &back), noErr);
    SInt32 dirID = 0;
    {
        FSRef ref;
        FSCatalogInfo info {};
        ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(dir.Path().c_str()), &ref, nullptr), noErr);
        ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNodeID, &info, nullptr, nullptr, nullptr), noErr);
        dirID = SInt32(info.nodeID);
    }
    ASSERT_EQ(FSMakeFSSpec(back.vRefNum, dirID, itself, &back), noErr);
    ASSERT_EQ(FSpCatMove(&trashed, &back), noErr);
    // Moving out of the Trash removes the entry, so no tool lists an item that is no longer there.
    EXPECT_FALSE(fs::exists(trash / "info" / "Report 1.trashinfo"));
}

TEST_F(TrashMoveTest, TrashCliListsAndRestoresTheItem)
{
    if (!HasProgram("trash-list") || !HasProgram("trash-restore"))
        GTEST_SKIP() << "trash-cli is not installed (Debian package trash-cli)";
    fs::path item = dir.WriteFile("Quarterly report.txt", "numbers");
    ASSERT_EQ(MoveToTrash(item), noErr);
    EXPECT_FALSE(fs::exists(item));
    std::string listed = Output("trash-list");
    EXPECT_NE(listed.find(item.string()), std::string::npos) << listed;

    int status = -1;
    // trash-restore runs from the folder the item came from, and the piped "0" picks the first
    // candidate it offers; afterwards the file is back with its contents and its entry is gone.
    std::string restored = Output("cd " + Quoted(dir.Path().string()) + " && echo 0 | trash-restore " + Quoted(item.string()), &status);
    EXPECT_EQ(status, 0) << restored;
    EXPECT_EQ(testsupport::ReadFile(item), "numbers") << restored;
    EXPECT_FALSE(fs::exists(trash / "info" / "Quarterly report.txt.trashinfo"));
}

TEST_F(TrashMoveTest, GioListsTheItem)
{
    if (!HasProgram("gio") || !HasProgram("dbus-run-session"))
        GTEST_SKIP() << "gio or dbus-run-session is missing (Debian packages libglib2.0-bin, dbus)";
    // dbus-run-session gives gio a session bus of its own; this first listing only probes whether
    // a trash backend answers at all.
    std::string probe = Output("dbus-run-session -- gio trash --list");
    if (probe.find("not supported") != std::string::npos)
        GTEST_SKIP() << "gio has no trash backend here (Debian package gvfs)";
    fs::path item = dir.WriteFile("photo one.png", "pixels");
    ASSERT_EQ(MoveToTrash(item), noErr);
    std::string listed = Output("dbus-run-session -- gio trash --list");
    // gio prints each item as its trash: URI, with the name percent-encoded, then a tab and the
    // original path.
    EXPECT_NE(listed.find("trash:///photo%20one.png\t" + item.string()), std::string::npos) << listed;
}

TEST_F(TrashMoveTest, AnotherVolumeTrashIsListedByTrashCli)
{
    ScratchVolume volume(dir.Path() / "volume");
    if (!volume.Mounted())
        GTEST_SKIP() << "this process may not mount a tmpfs (needs root); the volume Trash is not tested";
    if (!HasProgram("trash-list"))
        GTEST_SKIP() << "trash-cli is not installed (Debian package trash-cli)";
    FSSpec root;
    ASSERT_EQ(SpecOf(volume.Path(), &root), noErr);
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    // FindFolder with the volume's reference number yields that volume's own Trash rather than the
    // home one.
    ASSERT_EQ(FindFolder(root.vRefNum, kTrashFolderType, kCreateFolder, &vRefNum, &dirID), noErr);
    std::ofstream(volume.Path() / "on the volume.txt") << "x";
    FSSpec source;
    FSSpec folder;
    const unsigned char itself[1] = {0};
    ASSERT_EQ(SpecOf(volume.Path() / "on the volume.txt", &source), noErr);
    ASSERT_EQ(FSMakeFSSpec(vRefNum, dirID, itself, &folder), noErr);
    ASSERT_EQ(FSpCatMove(&source, &folder), noErr);
    std::string listed = Output("trash-list");  // it looks in the Trash of every mounted volume
    EXPECT_NE(listed.find((volume.Path() / "on the volume.txt").string()), std::string::npos) << listed;
}
