// What happens to a replaced or obsolete destination file: the Trash, the date-stamped archive
// folder of mode 3 with its set-aside names, and the temporary file of mode 4.
#include "EngineTestSupport.h"

#include "delete/FileMoves.h"
#include "run/RunState.h"
#include "settings/TMirrorlaneFile.h"

#include <cstdlib>
#include <ctime>

using namespace enginetest;

namespace {

class ReplacingTest : public EngineTest {
protected:
    // The freedesktop Trash keeps trashed files under $XDG_DATA_HOME/Trash/files.
    fs::path Trash() const { return fs::path(std::getenv("XDG_DATA_HOME")) / "Trash" / "files"; }
    // The folder made in `folder` that is not one of `known`.
    static fs::path NewFolder(const fs::path& folder, const std::vector<std::string>& known)
    {
        // Returns the first name Names lists that is not known, or an empty path when every entry
        // is known.
        for (const auto& name : Names(folder)) {
            if (std::find(known.begin(), known.end(), name) == known.end())
                return folder / name;
        }
        return {};
    }
};

TEST_F(ReplacingTest, ReplacedAndObsoleteFilesGoToTheTrashWhenAsked)
{
    fEnvironment.fTrash = true;
    fWindow->fCopyMode = 2;
    // The source is 10 seconds newer than the destination, so Report is replaced and the old one
    // goes to the Trash.
    time_t base = std::time(nullptr) - 100000;
    Write(fSource / "Report", "new", base + 10);
    Write(fDestination / "Report", "old", base);
    Write(fDestination / "obsolete", "gone");
    fs::create_directories(Trash());
    // A Report already in the Trash shows the naming rule: it is set aside as "Report 1" and the
    // newly trashed file takes the plain name.
    Write(Trash() / "Report", "already in the Trash");
    Run();
    EXPECT_EQ(Read(fDestination / "Report"), "new");
    EXPECT_FALSE(fs::exists(fDestination / "obsolete"));
    EXPECT_EQ(Read(Trash() / "Report"), "old");
    EXPECT_EQ(Read(Trash() / "Report 1"), "already in the Trash");
    EXPECT_EQ(Read(Trash() / "obsolete"), "gone");
    EXPECT_TRUE(fRecords.Has("LogMovedToTrash Report"));
    EXPECT_TRUE(fRecords.Has("LogMovedToTrash obsolete"));
}

TEST_F(ReplacingTest, ArchivingTwiceOnOneDayKeepsBothVersions)
{
    fWindow->fCopyMode = 3;
    time_t base = std::time(nullptr) - 100000;
    Write(fDestination / "Report", "first", base);
    Write(fSource / "Report", "second", base + 10);
    // The first run moves "first" into the dated archive folder. The second run, on the same day,
    // finds Report there, sets it aside as "Report 1" and archives "second" under the plain name.
    Run();
    Write(fSource / "Report", "third", base + 20);
    Run();
    EXPECT_EQ(Read(fDestination / "Report"), "third");
    // Apart from Report, the archive folder is the only entry left in the destination.
    fs::path archive = NewFolder(fDestination, {"Report"});
    ASSERT_FALSE(archive.empty());
    EXPECT_EQ(Names(archive), (std::vector<std::string> {"Report", "Report 1"}));
    EXPECT_EQ(Read(archive / "Report"), "second");
    EXPECT_EQ(Read(archive / "Report 1"), "first");
}

TEST_F(ReplacingTest, SetAsideNamesStayWithin31Characters)
{
    std::string longName(31, 'n');
    Write(fDestination / longName, "a");
    // RenameAside is called here outside a run, so gRunState is saved first and put back at the
    // end.
    RunState saved = gRunState;
    Str255 name;
    ToPascal(longName, name);
    FSRef ref;
    FSSpec folder {};
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(fDestination.c_str()), &ref, nullptr), noErr);
    FSCatalogInfo info {};
    // RenameAside takes the folder's volume and node ID. These come from the destination folder's
    // catalog information.
    ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoVolume | kFSCatInfoNodeID, &info, nullptr, &folder, nullptr), noErr);
    RenameAside(name, info.volume, SInt32(info.nodeID));
    // Appending " 1" to 31 characters would give 33, so the name is cut to 29 characters first: 29
    // + 2 = 31.
    EXPECT_TRUE(fs::exists(fDestination / (std::string(29, 'n') + " 1")));
    gRunState = saved;
}

TEST_F(ReplacingTest, TwoWayCopiesGoThroughATemporaryFile)
{
    fWindow->fCopyMode = 4;
    time_t base = std::time(nullptr) - 100000;
    // The content is 3 MiB, not a few bytes, so the copy goes through the temporary file in more
    // than one piece.
    Write(fSource / "big", std::string(3 * 1024 * 1024, 's'), base + 10);
    Write(fDestination / "big", "old", base);
    Run();
    EXPECT_EQ(Read(fDestination / "big").size(), 3u * 1024 * 1024);
    EXPECT_FALSE(fs::exists(fDestination / "Mirrorlane Temp File"));
    EXPECT_FALSE(fs::exists(fSource / "Mirrorlane Temp File"));
}

TEST_F(ReplacingTest, ALeftoverTemporaryFileIsNeverCopiedAndDoesNotBlockTheNextCopy)
{
    fWindow->fCopyMode = 4;
    time_t base = std::time(nullptr) - 100000;
    Write(fSource / "f", "new", base + 10);
    Write(fDestination / "f", "old", base);
    // In mode 4 a file found only in the destination would be copied back to the source. This one
    // must be neither copied back nor let stand in the way of the temporary file of f's copy.
    Write(fDestination / "Mirrorlane Temp File", "left by a crash");
    Run();
    EXPECT_EQ(Read(fDestination / "f"), "new");
    EXPECT_FALSE(fs::exists(fSource / "Mirrorlane Temp File"));
    EXPECT_FALSE(fs::exists(fDestination / "Mirrorlane Temp File"));
}

} // namespace
