// Each copy mode end to end on one source and destination tree, and a second run that finds
// nothing left to do.
#include "EngineTestSupport.h"

#include "run/RunState.h"
#include "settings/TMirrorlaneFile.h"

#include <ctime>

using namespace enginetest;

namespace {

// One row per copy mode: which extra passes and results that mode is expected to produce.
struct ModeCase {
    SInt16 mode;
    bool obsoleteRemoved;      // mode 2
    bool archived;             // mode 3
    bool copiedBack;           // mode 4
};

class CopyModesTest : public EngineTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CopyModesTest, RunsItsPassesAndASecondRunCopiesNothing)
{
    const ModeCase c = GetParam();
    fWindow->fCopyMode = c.mode;
    // Every date is set about 100000 seconds, a little over a day, in the past, so no file carries
    // a date after the run.
    time_t base = std::time(nullptr) - 100000;
    Write(fSource / "new.txt", "new", base);
    Write(fSource / "Sub" / "Deep" / "nested.txt", "nested", base);
    Write(fSource / "changed.txt", "changed v2", base + 100);
    Write(fDestination / "changed.txt", "changed v1", base);
    Write(fSource / "same.txt", "same at source", base);
    Write(fDestination / "same.txt", "same at destination", base);
    Write(fSource / "newer-at-destination.txt", "old", base);
    Write(fDestination / "newer-at-destination.txt", "edited in the backup", base + 100);
    Write(fDestination / "obsolete.txt", "gone from source", base);
    Write(fDestination / "Old" / "Older" / "x.txt", "gone too", base);

    Run();

    EXPECT_EQ(Read(fDestination / "new.txt"), "new");
    EXPECT_EQ(Read(fDestination / "Sub" / "Deep" / "nested.txt"), "nested");
    EXPECT_EQ(TimeOf(fDestination / "Sub" / "Deep" / "nested.txt"), base);
    EXPECT_EQ(Read(fDestination / "changed.txt"), "changed v2");
    EXPECT_EQ(TimeOf(fDestination / "changed.txt"), base + 100);
    EXPECT_EQ(Read(fDestination / "same.txt"), "same at destination");  // equal dates: skipped
    EXPECT_EQ(Read(fDestination / "newer-at-destination.txt"), "edited in the backup");
    EXPECT_EQ(fs::exists(fDestination / "obsolete.txt"), !c.obsoleteRemoved);
    EXPECT_EQ(fs::exists(fDestination / "Old"), !c.obsoleteRemoved);
    EXPECT_EQ(Read(fSource / "newer-at-destination.txt"), c.copiedBack ? "edited in the backup" : "old");
    // Mode 4 copies files that exist only at the destination back to the source, nested folders
    // included.
    EXPECT_EQ(fs::exists(fSource / "obsolete.txt"), c.copiedBack);
    EXPECT_EQ(fs::exists(fSource / "Old" / "Older" / "x.txt"), c.copiedBack);

    // Mode 3 keeps the replaced file in a folder named by today's date beside it.
    std::vector<std::string> expected = {"Old", "Sub", "changed.txt", "new.txt", "newer-at-destination.txt",
        "obsolete.txt", "same.txt"};
    // Names is sorted and uppercase sorts before lowercase, so "Old" and "Sub" lead both expected
    // lists.
    std::vector<std::string> names = Names(fDestination);
    if (c.obsoleteRemoved)
        expected = {"Sub", "changed.txt", "new.txt", "newer-at-destination.txt", "same.txt"};
    // The archive folder is named from the date of the run, so it is found as the one name not in
    // the expected list, and it must be the only extra item.
    if (c.archived) {
        ASSERT_EQ(names.size(), expected.size() + 1);
        std::string archive;
        for (const auto& name : names) {
            if (std::find(expected.begin(), expected.end(), name) == expected.end())
                archive = name;
        }
        EXPECT_EQ(Read(fDestination / archive / "changed.txt"), "changed v1");
        EXPECT_TRUE(fRecords.Has("LogArchived changed.txt"));
    } else {
        EXPECT_EQ(names, expected);
    }
    EXPECT_TRUE(fs::exists(fSource / "changed.txt"));
    // After a finished run the set records a last-run date and marks that it ran, and the menus
    // are enabled again.
    EXPECT_NE(Set().lastBackupDate, 0u);
    EXPECT_TRUE(Set().backupRan);
    EXPECT_TRUE(fEnvironment.fMenusEnabled);
    // Each pass logs its start once; only the passes of the mode run.
    EXPECT_EQ(fRecords.CountOf("LogCopyToDestinationPass"), 1);
    EXPECT_EQ(fRecords.CountOf("LogDeletePass"), c.obsoleteRemoved ? 1 : 0);
    EXPECT_EQ(fRecords.CountOf("LogCopyToSourcePass"), c.copiedBack ? 1 : 0);
    EXPECT_TRUE(fRecords.fErrorLog.empty()) << fRecords.fErrorLog;

    // A second run on the tree just made must change nothing and start no copy: rfind with
    // position 0 checks whether an entry begins with "LogCopyStart".
    auto before = Tree(fDestination);
    fRecords.fEntries.clear();
    Run();
    EXPECT_EQ(Tree(fDestination), before);
    for (const auto& entry : fRecords.fEntries)
        EXPECT_EQ(entry.rfind("LogCopyStart", 0), std::string::npos) << entry;
}

// The name generator names the tests Mode1 to Mode4 after the mode.
INSTANTIATE_TEST_SUITE_P(Modes, CopyModesTest,
    ::testing::Values(ModeCase {1, false, false, false}, ModeCase {2, true, false, false},
        ModeCase {3, false, true, false}, ModeCase {4, false, false, true}),
    [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

} // namespace
