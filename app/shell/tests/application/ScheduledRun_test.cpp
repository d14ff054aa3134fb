// Scheduled runs in the running application: the idle step of the real event loop checks the
// schedules on a clock the test sets, and the set runs in its open window or in one opened for
// the run and closed after it.
#include "RunningApplication.h"

#include "application/TApplicationScheduleHost.h"
#include "platform/DateTime.h"
#include "platform/Memory.h"
#include "schedules/CheckSchedules.h"
#include "schedules/ScheduleRecord.h"
#include "schedules/TScheduleArray.h"

#include <gtest/gtest.h>

using namespace apptest;

namespace {

// The application's own host with the clock replaced.
class TClockHost : public TApplicationScheduleHost {
public:
    // The idle step's schedule check reads the time from this host, so each check sees fNow, which
    // CheckAt sets; it stays 0 until then.
    UInt32 Now() override { return fNow; }
    UInt32 fNow = 0;
};

// Seconds on the toolbox clock for the given time of day on a fixed Monday, as DateToSeconds
// counts them; used both as the test's clock and as the expected lastRunTime.
UInt32 MondayAt(SInt16 hour, SInt16 minute, SInt16 second)
{
    DateTimeRec date{2026, 3, 2, hour, minute, second, 0};   // 2 March 2026 is a Monday
    UInt32 seconds = 0;
    DateToSeconds(&date, &seconds);
    return seconds;
}

// Seconds after midnight (8 × 3600 = 28800), the unit of ScheduleRecord::timeOfDay.
constexpr UInt32 kEightOClock = 8 * 3600;

class ScheduledRun : public RunningApplication {
protected:
    void SetUp() override
    {
        RunningApplication::SetUp();
        // The host can be set only after the base SetUp, because the event loop exists only once
        // the application's Init has run.
        Loop()->SetScheduleHost(&fClock);
        // A global flag, cleared so that a run left over from an earlier test cannot make this one
        // look busy.
        scheduledRunInProgress = false;
    }
    void TearDown() override
    {
        // The loop is told to forget fClock before the base TearDown frees it; the check is needed
        // only when a loop is still left.
        if (gEventLoop)
            Loop()->SetScheduleHost(nullptr);
        RunningApplication::TearDown();
    }

    // A schedule for the set, every day at 08:00, as the schedule dialog makes it.
    void Schedule(const FSSpec& document, SInt16 afterRunAction = kAfterRunNothing)
    {
        // Fields not set here keep the record's defaults, so the schedule starts with its default
        // run state and last run time.
        ScheduleRecord record;
        record.timeOfDay = kEightOClock;
        record.document = document;
        record.afterRunAction = afterRunAction;
        gPreferences->schedules->AddSchedule(NewScheduleBlock(record));
    }

    ScheduleRecord FirstSchedule()
    {
        ScheduleRecord record;
        // Index 0 is the schedule this test added, because SetUp removes the preferences of
        // earlier tests.
        ReadSchedule(gPreferences->schedules->GetSchedule(0), record);
        return record;
    }

    void CheckAt(UInt32 now)
    {
        fClock.fNow = now;
        // TurnUntilScheduleCheck makes the last check look stale, so the next idle turn checks the
        // schedules at fNow.
        TurnUntilScheduleCheck();
    }

    bool BackedUp()
    {
        // Both files must hold exactly what SetUp wrote to the source; a missing file reads as an
        // empty string and fails the match.
        return Slurp(fDestination / "notes.txt") == "notes"
            && Slurp(fDestination / "Letters" / "to Ann.txt") == "Dear Ann";
    }

    TClockHost fClock;
};

} // namespace

TEST_F(ScheduledRun, AClosedSetOpensRunsAtItsTimeAndCloses)
{
    TMirrorlaneWindow* window = SavedSet("Daily Backup");
    ASSERT_NE(window, nullptr);
    const FSSpec document = window->document->fileSpec;
    Schedule(document);
    // Item 4 of the File menu is Close, so the scheduled set has no window when the check runs.
    MenuBar()->DoCommand(kFileMenuId, 4);   // Close
    ASSERT_EQ(FrontSetWindow(), nullptr);
    // The file on disk has never run, which gives the later non-zero check its meaning.
    ASSERT_EQ(StoredLastRunDate(document), 0u);

    // Ten seconds before the schedule's 08:00, nothing may be copied.
    CheckAt(MondayAt(7, 59, 50));
    EXPECT_FALSE(fs::exists(fDestination / "notes.txt")) << "ran before its time";

    // Ten seconds after 08:00 the set is due. It is opened, run and closed within this one check.
    CheckAt(MondayAt(8, 0, 10));
    EXPECT_TRUE(BackedUp());
    EXPECT_EQ(FrontSetWindow(), nullptr) << "the window opened for the run stays open";
    EXPECT_TRUE(ListedSetWindows().empty());
    EXPECT_NE(StoredLastRunDate(document), 0u);
    const ScheduleRecord record = FirstSchedule();
    EXPECT_EQ(record.runState, kScheduleDone);
    // The recorded run time is the host's clock, not the system's, which proves the schedule check
    // used the test's host.
    EXPECT_EQ(record.lastRunTime, MondayAt(8, 0, 10));
    const std::string log = ActivityLogText();
    EXPECT_NE(log.find("Daily Backup"), std::string::npos) << log;
    EXPECT_NE(log.find("notes.txt"), std::string::npos) << log;
    EXPECT_FALSE(fApplication->fQuit);

    // Later checks in the same minute do not run it again.
    fs::remove(fDestination / "notes.txt");
    CheckAt(MondayAt(8, 0, 30));
    EXPECT_FALSE(fs::exists(fDestination / "notes.txt"));
}

TEST_F(ScheduledRun, AnOpenSetRunsInItsWindowWhichStaysOpen)
{
    TMirrorlaneWindow* window = SavedSet("Open Set");
    ASSERT_NE(window, nullptr);
    Schedule(window->document->fileSpec);
    // Another set in front: the scheduled one is brought forward for its run.
    NewSetWithFolders(fSource, fDir.Path());

    // The scheduled set is behind the unsaved new set when the check runs.
    CheckAt(MondayAt(8, 0, 10));
    EXPECT_TRUE(BackedUp());
    EXPECT_EQ(FrontSetWindow(), window);
    // Both windows remain listed, so running an open set closes neither it nor the other set.
    EXPECT_EQ(ListedSetWindows().size(), 2u);
    EXPECT_NE(window->document->lastBackupDate, 0u);
    EXPECT_EQ(FirstSchedule().runState, kScheduleDone);
}

TEST_F(ScheduledRun, QuitAfterTheRunEndsTheApplication)
{
    TMirrorlaneWindow* window = SavedSet("Nightly");
    ASSERT_NE(window, nullptr);
    Schedule(window->document->fileSpec, kAfterRunQuit);
    MenuBar()->DoCommand(kFileMenuId, 4);

    CheckAt(MondayAt(8, 0, 10));
    EXPECT_TRUE(BackedUp());
    // kAfterRunQuit only marks the application to quit; the test's event loop keeps running. The
    // run's in-progress flag is cleared by the time the check returns.
    EXPECT_TRUE(fApplication->fQuit);
    EXPECT_FALSE(scheduledRunInProgress);
}

TEST_F(ScheduledRun, ASetThatCannotStartIsNotFollowedByItsAction)
{
    // An earlier run went well.
    TMirrorlaneWindow* earlier = SavedSet("Earlier");
    ASSERT_NE(earlier, nullptr);
    // A successful run first leaves runOK true, so the false seen after the check comes from the
    // failed start and not from a leftover state.
    earlier->RunSet();
    ASSERT_TRUE(gRunState.runOK);
    // A set saved before its destination was chosen.
    MenuBar()->DoCommand(kFileMenuId, 1);
    auto* window = MainWindowOf(FrontSetWindow());
    ASSERT_NE(window, nullptr);
    // Only the source is stored; the Save As that follows (File item 6) writes a set with no
    // destination.
    window->StoreFolder(SpecOf(fSource), false, true);
    AnswerFileDialogsWith(fDir.Path() / "No Destination");
    MenuBar()->DoCommand(kFileMenuId, 6);
    Schedule(window->document->fileSpec, kAfterRunQuit);

    CheckAt(MondayAt(8, 0, 10));
    EXPECT_FALSE(gRunState.runOK);
    // The quit that the schedule asks for after its run is skipped because the run failed.
    EXPECT_FALSE(fApplication->fQuit);
}

TEST_F(ScheduledRun, ADocumentOfANewerFormatRunsNothing)
{
    const fs::path path = fDir.Path() / "From The Future";
    // An empty data fork; the document's type, creator and version resource are added below.
    std::ofstream(path).close();
    const FSSpec spec = SpecOf(path);
    FInfo info{};
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    // Type and creator the application takes as its own set documents, so the check tries to open
    // this file.
    info.fdType = FOUR_CHAR("MrLf");
    info.fdCreator = FOUR_CHAR("MrLk");
    ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);
    // The version lives in a two-byte 'fVer' resource with ID 128; byte 0 is the high byte, so the
    // stored value is 99.
    CreateResourceForkAtPath(path.c_str());
    const SInt16 fork = OpenResourceForkAtPath(path.c_str(), fsRdWrPerm);
    ASSERT_NE(fork, -1);
    Handle version = NewHandle(2);
    (*version)[0] = 0;
    (*version)[1] = 99;   // format version 99
    const unsigned char noName[1] = {0};
    AddResource(version, FOUR_CHAR("fVer"), 128, noName);
    CloseResFile(fork);
    Schedule(spec, kAfterRunQuit);
    // Any alert shown while the document is refused is answered with its first item, as in the
    // base SetUp.
    toolbox::testing::SetModalDialogHook([](const toolbox::testing::ModalDialogInfo&) {
        return DialogItemIndex(1);
    });

    CheckAt(MondayAt(8, 0, 10));
    EXPECT_FALSE(fs::exists(fDestination / "notes.txt"));
    EXPECT_EQ(FrontSetWindow(), nullptr);
    EXPECT_FALSE(fApplication->fQuit);
    // The schedule is not marked done when its document cannot be opened.
    EXPECT_EQ(FirstSchedule().runState, kScheduleIdle);
}

TEST_F(ScheduledRun, TheWindowForADocumentMatchesItsFolderAndExactName)
{
    TMirrorlaneWindow* daily = SavedSet("Daily");
    ASSERT_NE(daily, nullptr);
    // Files of the same name in another folder and of a name that differs in case only.
    fs::create_directories(fDir.Path() / "Other");
    // Same name in another folder, and a name that differs from "Daily" only in case, so the
    // lookup must compare both the folder and the exact name.
    std::ofstream(fDir.Path() / "Other" / "Daily").close();
    std::ofstream(fDir.Path() / "daily").close();

    struct Case {
        fs::path path;
        TWindow* window;
    } cases[] = {
        {fDir.Path() / "Daily", daily},
        {fDir.Path() / "Other" / "Daily", nullptr},
        {fDir.Path() / "daily", nullptr},
    };
    // Only the exact saved path finds the open window; each of the other two must give null.
    for (const Case& c : cases)
        EXPECT_EQ(FindWindowForDocument(SpecOf(c.path)), c.window) << c.path;
}
