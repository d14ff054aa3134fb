// Stopping a run, the lists and their overflow into a second walk, the run window, and the
// walk's resynchronisation when a folder changes under it.
#include "EngineTestSupport.h"

#include "passes/CopyPasses.h"
#include "platform/DialogTesting.h"
#include "platform/Memory.h"
#include "platform/Windows.h"
#include "run/RunState.h"
#include "run/RunWindow.h"
#include "run/YieldToEvents.h"
#include "settings/TMirrorlaneFile.h"

#include <ctime>
#include <functional>

using namespace enginetest;

namespace {

// Each test sets this to act at the engine's event turns in the middle of a run; TearDown clears
// it.
std::function<void()> gOnTurn;

// Installed as the engine's event-turn routine for the whole fixture. It does nothing while
// gOnTurn is empty.
void TestEventTurn()
{
    if (gOnTurn)
        gOnTurn();
}

class RunControlTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SetEventTurnRoutine(TestEventTurn);
    }
    void TearDown() override
    {
        // Every hook and override a test may have set is reset before the base TearDown, so no
        // later test inherits them; -1 clears the free-memory override.
        gOnTurn = nullptr;
        SetEventTurnRoutine(nullptr);
        SetFreeMemForTesting(-1);
        toolbox::testing::SetModalDialogHook(nullptr);
        EngineTest::TearDown();
    }
    int CopiedFiles() const
    {
        // Counts log entries that begin with LogCopyStart; the bool comparison adds 0 or 1.
        int count = 0;
        for (const auto& entry : fRecords.fEntries)
            count += entry.rfind("LogCopyStart", 0) == 0;
        return count;
    }
};

TEST_F(RunControlTest, ListCapacityFollowsFreeMemory)
{
    // Each case feeds a free-memory figure and expects the capacity that SetUpInternalBufferSize
    // computes. The 210000 case gives the 100-record lists that
    // AFullListCopiesEverythingInASecondWalk relies on.
    struct { long freeMemory; UInt32 capacity; } cases[] = {
        {1000000, 3703}, {150000, 50}, {199999, 50}, {30000000, 10000}, {210000, 100}};
    for (auto c : cases) {
        SetFreeMemForTesting(c.freeMemory);
        SetUpInternalBufferSize();
        EXPECT_EQ(gRunState.listCapacity, c.capacity) << c.freeMemory;
    }
}

TEST_F(RunControlTest, StoppingDuringTheCopyPhaseKeepsTheLastRunDate)
{
    for (int i = 0; i < 20; ++i)
        Write(fSource / ("f" + std::to_string(i)), "x");
    Set().lastBackupDate = 12345;
    gOnTurn = [this] {
        // The hook runs at every turn, so Stop comes at the first turn after the fifth copy
        // starts. The expectations below show that no sixth copy begins.
        if (!gRunState.collecting && CopiedFiles() == 5)
            gRunState.backupRunning = false;  // Stop pressed
    };
    Run();
    EXPECT_EQ(CopiedFiles(), 5);
    EXPECT_EQ(Names(fDestination).size(), 5u);
    // A stopped run leaves lastBackupDate at the value it had before, not the date of this run.
    EXPECT_EQ(Set().lastBackupDate, 12345u);
    ASSERT_GE(fWindow->fStatus2.size(), 2u);
    EXPECT_EQ(fWindow->fStatus2.back(), StatusText(38));
    EXPECT_NE(std::find(fWindow->fStatus2.begin(), fWindow->fStatus2.end(), StatusText(39)), fWindow->fStatus2.end());
    EXPECT_EQ(fWindow->fStatus1.back(), "");
    EXPECT_EQ(fWindow->fShowLastRunCount, 1);
    EXPECT_TRUE(fEnvironment.fMenusEnabled);
    EXPECT_TRUE(fRecords.Has("FlushActivityLog"));
}

TEST_F(RunControlTest, StoppingDuringALargeFileLetsItFinish)
{
    const size_t kSize = 25 * 1024 * 1024;  // three chunks
    Write(fSource / "a-large", std::string(kSize, 'L'));
    Write(fSource / "b", "b");
    Write(fSource / "c", "c");
    // Stop comes at the first turn after collecting ends, which the test expects to fall while
    // a-large is being copied. That file still ends whole, and b and c are never started.
    gOnTurn = [] {
        if (!gRunState.collecting)
            gRunState.backupRunning = false;  // at the first turn between chunks
    };
    Run();
    EXPECT_EQ(fs::file_size(fDestination / "a-large"), kSize);
    EXPECT_FALSE(fs::exists(fDestination / "b"));
    EXPECT_FALSE(fs::exists(fDestination / "c"));
    EXPECT_NE(std::find(fWindow->fStatus2.begin(), fWindow->fStatus2.end(), StatusText(39)), fWindow->fStatus2.end());
}

TEST_F(RunControlTest, StoppingDuringTheFirstWalkCopiesNothing)
{
    Write(fSource / "A" / "f", "x");
    Write(fSource / "B" / "g", "x");
    fWindow->fCopyMode = 2;
    Write(fDestination / "obsolete", "x");
    // Stop comes at the first turn, still in the collecting walk, so mode 2's deletion of obsolete
    // never runs.
    gOnTurn = [] { gRunState.backupRunning = false; };
    Run();
    EXPECT_EQ(CopiedFiles(), 0);
    EXPECT_TRUE(fs::exists(fDestination / "obsolete"));  // no deletion pass
    EXPECT_FALSE(fRecords.Has("LogDeletePass"));
    EXPECT_FALSE(fs::exists(fDestination / "A"));      // created folders are removed again
    EXPECT_EQ(Set().lastBackupDate, 0u);
}

TEST_F(RunControlTest, StoppingInsideAPackageAsksFirst)
{
    for (int i = 0; i < 6; ++i)
        Write(fSource / "Tool.app" / ("part" + std::to_string(i)), "x");
    int asked = 0;
    toolbox::testing::SetModalDialogHook([&](const toolbox::testing::ModalDialogInfo& info) {
        if (info.resourceID == 135)
            ++asked;
        return DialogItemIndex(1);  // Continue
    });
    // The condition holds only while exactly two copies have started. After Continue the count
    // grows past 2, so the question in dialog 135 is asked once.
    gOnTurn = [this] {
        if (!gRunState.collecting && CopiedFiles() == 2)
            gRunState.backupRunning = false;
    };
    Run();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(CopiedFiles(), 6);  // resumed: the package is whole
}

TEST_F(RunControlTest, AFullListCopiesEverythingInASecondWalk)
{
    // With 150 files and 100 records per list, the first walk fills a list and the rest come in a
    // second walk.
    SetFreeMemForTesting(210000);  // 100 records per list
    time_t folderTime = std::time(nullptr) - 50000;
    for (int i = 0; i < 150; ++i)
        Write(fSource / "Many" / ("f" + std::to_string(i)), std::to_string(i));
    // The folder's time is set after its files are written, because writing them changes it.
    SetTime(fSource / "Many", folderTime);
    fWindow->fShowReportFirst = true;
    Run();
    EXPECT_EQ(Names(fDestination / "Many").size(), 150u);
    EXPECT_EQ(Read(fDestination / "Many" / "f149"), "149");
    size_t entries = 0;
    const std::string kNew = StatusText(20);
    // Each file's report line contains StatusText(20), so exactly 150 matches means no file was
    // reported twice or left out; at + 1 moves past each match.
    for (size_t at = fRecords.fReport.find(kNew); at != std::string::npos; at = fRecords.fReport.find(kNew, at + 1))
        ++entries;
    EXPECT_EQ(entries, 150u);
    // The second walk applies the folders' attributes after filling them.
    EXPECT_EQ(TimeOf(fDestination / "Many"), folderTime);
}

TEST_F(RunControlTest, AFileRemovedDuringTheWalkSkipsNoOtherEntry)
{
    for (const char* name : {"a", "b", "c", "d"})
        Write(fSource / name, name);
    bool removed = false;
    gOnTurn = [&] {
        // b exists from the start, so this removes a at the first turn of the collecting walk. a's
        // own copy is not checked because it depends on when that turn came.
        if (gRunState.collecting && !removed && fs::exists(fSource / "b")) {
            fs::remove(fSource / "a");  // the entry just handled disappears
            removed = true;
        }
    };
    Run();
    EXPECT_TRUE(fs::exists(fDestination / "b"));
    EXPECT_TRUE(fs::exists(fDestination / "c"));
    EXPECT_TRUE(fs::exists(fDestination / "d"));
}

TEST_F(RunControlTest, TheRunReportsToTheWindowItStartedOn)
{
    Write(fSource / "f", "x");
    // Constructing the second window brings it to the front, and the next line puts fWindow in
    // front again before the run.
    TRecordingWindow other("Other");  // now in front
    SelectWindow(fWindow->Window());
    bool switched = false;
    gOnTurn = [&] {
        if (!switched) {
            SelectWindow(other.Window());
            ForgetRunWindow();  // refused while the run goes on
            switched = true;
        }
    };
    Run();
    EXPECT_TRUE(fs::exists(fDestination / "f"));
    EXPECT_GT(fWindow->fProgressUpdates, 0);
    EXPECT_EQ(other.fProgressUpdates, 0);
    EXPECT_EQ(GetRunWindow(), &other);  // after the run the front window is found again
}

TEST_F(RunControlTest, AMissingFolderIsShownAndEndsTheRun)
{
    struct { bool sourceMissing; SInt16 mode; } cases[] = {{true, 1}, {false, 1}, {false, 2}};
    // The three cases cover a missing source in mode 1 and a missing destination in modes 1 and 2.
    // In each one only dialog 4009 is shown, the date stays 0 and no deletion pass runs.
    for (auto c : cases) {
        fs::create_directories(fSource);
        fs::create_directories(fDestination);
        Write(fSource / "f", "x");
        fs::path missing = c.sourceMissing ? fSource : fDestination;
        fs::remove_all(missing);  // an alias follows a moved folder; a deleted one is gone
        fWindow->fCopyMode = c.mode;
        std::vector<SInt16> shown;
        toolbox::testing::SetModalDialogHook([&](const toolbox::testing::ModalDialogInfo& info) {
            shown.push_back(info.resourceID);
            return DialogItemIndex(1);
        });
        Set().lastBackupDate = 0;
        Run();
        EXPECT_EQ(shown, (std::vector<SInt16> {4009}));
        EXPECT_EQ(Set().lastBackupDate, 0u);
        EXPECT_FALSE(fRecords.Has("LogDeletePass"));
        // The missing folder is made again and any copied f removed, so the next case starts from
        // the same two folders.
        fs::create_directories(missing);
        fs::remove_all(fDestination / "f");
        // A new folder at the old place is the alias's target again (by its path).
        Set().sourceAvailable = Set().destinationAvailable = false;
    }
}

TEST_F(RunControlTest, AliasesAreFollowedWhereTheSetSays)
{
    Write(fDir.Path() / "Elsewhere" / "far.txt", "far");
    fs::create_symlink(fDir.Path() / "Elsewhere", fSource / "top-link");
    fs::create_directories(fSource / "Sub");
    fs::create_symlink(fDir.Path() / "Elsewhere", fSource / "Sub" / "deep-link");
    // This link points back at the source, so following it would walk the source inside itself.
    fs::create_symlink(fSource, fSource / "Sub" / "loop");
    Set().aliasHandling = kAliasesFollowedAtTop;
    Run();
    // With aliases followed only at the top, top-link becomes a real folder named after its
    // target. deep-link, one level down, stays a link, and so does loop.
    EXPECT_EQ(Read(fDestination / "Elsewhere" / "far.txt"), "far");  // named after the target
    EXPECT_TRUE(fs::is_symlink(fDestination / "Sub" / "deep-link")); // copied as an alias
    Set().aliasHandling = kAliasesAlwaysFollowed;
    fRecords.fEntries.clear();
    // Once every alias is followed, loop leads back into the source and the run logs a folder
    // loop.
    Run();
    EXPECT_TRUE(fRecords.Has("LogFolderLoop"));
}

} // namespace
