// The periodic schedule check against a clock the tests set, with real document files and a
// host that records the runs and after-run actions it is asked for.
#include "schedules/CheckSchedules.h"
#include "schedules/ScheduleRecord.h"
#include "schedules/TScheduleArray.h"
#include "schedules/TScheduleHost.h"

#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include "TestEnvironment.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Seconds of a local date and time.
UInt32 At(int year, int month, int day, int hour, int minute, int second)
{
    // Zero-initialised so every field not set below holds zero.
    DateTimeRec d{};
    d.year = SInt16(year);
    d.month = SInt16(month);
    d.day = SInt16(day);
    d.hour = SInt16(hour);
    d.minute = SInt16(minute);
    d.second = SInt16(second);
    UInt32 seconds = 0;
    DateToSeconds(&d, &seconds);
    return seconds;
}

// Seconds from midnight as a schedule stores them: 8:00:00 gives 28800 and 23:59:30 gives 86370.
UInt32 TimeOfDay(int hour, int minute, int second)
{
    return UInt32(hour * 3600 + minute * 60 + second);
}

// FSPathMakeRef needs the file to exist, which is why Add creates the file first; the checks are
// EXPECTs, so a failure marks the test and still returns the spec.
FSSpec SpecOf(const fs::path& path)
{
    FSRef ref;
    FSSpec spec{};
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    return spec;
}

// The name is a Pascal string, with the length in byte 0 and the text after it, so "\4Home" gives
// "Home".
std::string NameOf(const FSSpec& spec)
{
    return std::string(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
}

// Every query answers from a field the test sets, and every run and after-run action asked for is
// appended to fRuns or fActions in call order.
class TRecordingHost : public TScheduleHost {
public:
    UInt32 Now() override { return fNow; }
    bool BackupRunning() override { return fBackupRunning; }
    bool InNestedEventLoop() override { return fInNestedEventLoop; }
    bool RunOK() override { return fRunOK; }
    // A name equal to fUnreadable is refused before started() is called, so a refused document
    // leaves fRuns untouched.
    bool RunScheduledSet(const FSSpec& document, const std::function<void()>& started) override
    {
        std::string name = NameOf(document);
        if (name == fUnreadable)
            return false;
        started();
        fRuns.push_back(name);
        // The run turns the event loop, and the idle step checks the schedules again meanwhile.
        if (fSchedules) {
            fBackupRunning = true;
            fInNestedEventLoop = true;
            // Moving 20 seconds on keeps the nested check in the same minute: a run started at
            // 12:00:05 checks again at 12:00:25.
            fNow += 20;
            CheckSchedules(*fSchedules, *this);
            fBackupRunning = false;
            fInNestedEventLoop = false;
        }
        // Read by the check only after the run returns; fStopRuns makes the finished run count as
        // stopped.
        fRunOK = !fStopRuns;
        return true;
    }
    void PerformAfterRunAction(SInt16 action) override { fActions.push_back(action); }

    // The clock Now reports, in the seconds At returns; CheckAt sets it and each nested check
    // moves it.
    UInt32 fNow = 0;
    bool fBackupRunning = false;
    bool fInNestedEventLoop = false;
    bool fRunOK = true;
    bool fStopRuns = false;
    std::string fUnreadable;
    TScheduleArray* fSchedules = nullptr;   // set to check again during each run
    std::vector<std::string> fRuns;
    std::vector<SInt16> fActions;
};

class CheckSchedulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fSchedules = new TScheduleArray;
        fSchedules->Init();
        // The flag lives outside the fixture, so it is cleared here to keep one test's state from
        // reaching the next.
        scheduledRunInProgress = false;
    }
    void TearDown() override { fSchedules->Free(); }

    // Adds a schedule for a new document file of that name.
    void Add(const std::string& name, UInt32 timeOfDay, SInt16 action = kAfterRunNothing,
        bool everyDay = true, bool active = true)
    {
        // An empty file is enough: only its catalogue entry is needed to make the spec.
        fs::path path = fTemp.Path() / name;
        std::ofstream(path).close();
        ScheduleRecord r;
        r.isActive = active ? 1 : 0;
        // Either every weekday on or every weekday off; a test that wants a single day sets it
        // afterwards.
        for (UInt8& day : r.weekdays)
            day = everyDay ? 1 : 0;
        r.timeOfDay = timeOfDay;
        r.document = SpecOf(path);
        r.afterRunAction = action;
        fSchedules->AddSchedule(NewScheduleBlock(r));
    }
    // A copy: a change to it reaches the array only through WriteSchedule, as the tests below do.
    ScheduleRecord Record(UInt32 index)
    {
        ScheduleRecord r;
        ReadSchedule(fSchedules->GetSchedule(index), r);
        return r;
    }
    void CheckAt(UInt32 now)
    {
        fHost.fNow = now;
        CheckSchedules(*fSchedules, fHost);
    }

    testsupport::TempDir fTemp;
    TScheduleArray* fSchedules = nullptr;
    TRecordingHost fHost;
};

} // namespace

TEST(ScheduleClock, WeekdaysCountFromMondayAndTimesFromLocalMidnight)
{
    // 14 December 2026 is a Monday.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ScheduleWeekday(At(2026, 12, 14 + i, 12, 0, 0)), i) << i;
    // Midnight gives 0 and the last second of the day gives 86399, so a time of day stays below
    // 86400.
    EXPECT_EQ(SecondsSinceMidnight(At(2026, 12, 16, 0, 0, 0)), 0u);
    EXPECT_EQ(SecondsSinceMidnight(At(2026, 12, 16, 23, 59, 59)), 86399u);
}

TEST_F(CheckSchedulesTest, RunsOnceInTheMinuteThatBeginsAtItsTime)
{
    Add("Home", TimeOfDay(8, 0, 0), kAfterRunQuit);
    struct Step {
        int hour, minute, second;
        size_t runsAfter;
    };
    // Before 8:00 nothing runs, the 8:00:10 check runs it once, and the later checks in that
    // minute and the next must not run it again.
    for (const Step& s : {Step{7, 59, 50, 0}, Step{8, 0, 10, 1}, Step{8, 0, 30, 1},
             Step{8, 0, 50, 1}, Step{8, 1, 10, 1}, Step{8, 1, 30, 1}}) {
        CheckAt(At(2026, 12, 16, s.hour, s.minute, s.second));
        EXPECT_EQ(fHost.fRuns.size(), s.runsAfter) << s.hour << ":" << s.minute << ":" << s.second;
    }
    EXPECT_EQ(fHost.fActions, std::vector<SInt16>{kAfterRunQuit});
    EXPECT_EQ(Record(0).runState, kScheduleIdle);   // done, then idle a minute later
    // The time of the check that started the run, not the scheduled 8:00:00.
    EXPECT_EQ(Record(0).lastRunTime, At(2026, 12, 16, 8, 0, 10));
    EXPECT_FALSE(scheduledRunInProgress);
    // The next day at the same time it runs again.
    CheckAt(At(2026, 12, 17, 8, 0, 5));
    EXPECT_EQ(fHost.fRuns.size(), 2u);
}

TEST_F(CheckSchedulesTest, SchedulesThatMustNotRun)
{
    Add("No days", TimeOfDay(9, 0, 0), kAfterRunNothing, /*everyDay*/ false);
    Add("Inactive", TimeOfDay(9, 0, 0), kAfterRunNothing, true, /*active*/ false);
    Add("Gone", TimeOfDay(9, 0, 0));
    // The spec was made while the file existed, so the schedule now names a document that is gone.
    fs::remove(fTemp.Path() / "Gone");
    fHost.fBackupRunning = true;   // would make a due schedule pending
    CheckAt(At(2026, 12, 16, 9, 0, 0));
    fHost.fBackupRunning = false;
    // At 9:00:20 nothing is running, yet none of the three may run: no weekday, inactive, or no
    // document.
    CheckAt(At(2026, 12, 16, 9, 0, 20));
    EXPECT_TRUE(fHost.fRuns.empty());
    for (UInt32 i = 0; i < 3; ++i)
        EXPECT_EQ(Record(i).runState, kScheduleIdle) << i;
}

TEST_F(CheckSchedulesTest, DueDuringARunItBecomesPendingAndRunsWhenFreeEvenAfterMidnight)
{
    // Only on Wednesdays; due at 23:59:30 while a manual run lasts until 00:05 on Thursday.
    Add("Late", TimeOfDay(23, 59, 30), kAfterRunNothing, false);
    ScheduleRecord r = Record(0);
    // Index 2 is Wednesday, counting from Monday at 0 as the clock test shows; 16 December 2026 is
    // therefore a Wednesday.
    r.weekdays[2] = 1;
    WriteSchedule(fSchedules->GetSchedule(0), r);

    fHost.fBackupRunning = true;
    fHost.fInNestedEventLoop = true;
    // Due at 23:59:40 but a backup is running, so it is marked pending instead of run.
    CheckAt(At(2026, 12, 16, 23, 59, 40));
    EXPECT_EQ(Record(0).runState, kSchedulePending);
    // Just before 00:05 on Thursday the schedule is due by neither day nor time, yet it must still
    // be waiting, not dropped.
    CheckAt(At(2026, 12, 17, 0, 4, 50));
    EXPECT_TRUE(fHost.fRuns.empty());

    fHost.fBackupRunning = false;
    fHost.fInNestedEventLoop = false;
    CheckAt(At(2026, 12, 17, 0, 5, 10));
    EXPECT_EQ(fHost.fRuns, std::vector<std::string>{"Late"});
}

TEST_F(CheckSchedulesTest, InsideANestedEventLoopWithoutARunNothingChanges)
{
    Add("Home", TimeOfDay(10, 0, 0));
    fHost.fInNestedEventLoop = true;
    // Three checks inside the due minute, each in a nested loop with no backup running.
    CheckAt(At(2026, 12, 16, 10, 0, 10));
    CheckAt(At(2026, 12, 16, 10, 0, 30));
    CheckAt(At(2026, 12, 16, 10, 0, 50));
    fHost.fInNestedEventLoop = false;
    CheckAt(At(2026, 12, 16, 10, 1, 10));   // the minute has passed: missed
    EXPECT_TRUE(fHost.fRuns.empty());
    EXPECT_EQ(Record(0).runState, kScheduleIdle);
}

TEST_F(CheckSchedulesTest, TwoSchedulesInOneMinuteRunOneAfterTheOther)
{
    Add("First", TimeOfDay(12, 0, 0), kAfterRunBringFinderForward);
    Add("Second", TimeOfDay(12, 0, 0), kAfterRunSleep);
    fHost.fSchedules = fSchedules;   // the check runs again while each run lasts
    // The test makes only this one check; everything after it happens inside the runs, each of
    // which checks again 20 seconds later with a backup flagged as running.
    CheckAt(At(2026, 12, 16, 12, 0, 5));
    EXPECT_EQ(fHost.fRuns, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(fHost.fActions, (std::vector<SInt16>{kAfterRunBringFinderForward, kAfterRunSleep}));
    // Both stay done rather than idle, since the clock never leaves 12:00.
    EXPECT_EQ(Record(0).runState, kScheduleDone);
    EXPECT_EQ(Record(1).runState, kScheduleDone);
}

TEST_F(CheckSchedulesTest, AStoppedRunSkipsTheAfterRunActionAndLaterSchedulesStillRun)
{
    Add("Stopped", TimeOfDay(6, 0, 0), kAfterRunShutDown);
    Add("Later", TimeOfDay(6, 30, 0), kAfterRunLogOut);
    // Each run counts as not OK, so the shut-down action of "Stopped" must not be asked for.
    fHost.fStopRuns = true;
    CheckAt(At(2026, 12, 16, 6, 0, 10));
    EXPECT_TRUE(fHost.fActions.empty());
    EXPECT_FALSE(scheduledRunInProgress);
    fHost.fStopRuns = false;
    // Half an hour later the second schedule runs normally, and only its log-out action is
    // recorded.
    CheckAt(At(2026, 12, 16, 6, 30, 10));
    EXPECT_EQ(fHost.fRuns, (std::vector<std::string>{"Stopped", "Later"}));
    EXPECT_EQ(fHost.fActions, std::vector<SInt16>{kAfterRunLogOut});
}

TEST_F(CheckSchedulesTest, AnUnreadableDocumentRunsNothingAndKeepsItsState)
{
    Add("Damaged", TimeOfDay(7, 0, 0), kAfterRunQuit);
    // The host refuses this document as if it could not be read.
    fHost.fUnreadable = "Damaged";
    CheckAt(At(2026, 12, 16, 7, 0, 10));
    EXPECT_TRUE(fHost.fRuns.empty());
    EXPECT_TRUE(fHost.fActions.empty());
    EXPECT_EQ(Record(0).runState, kScheduleIdle);
    // Unchanged from when it was added, since no run began.
    EXPECT_EQ(Record(0).lastRunTime, 0u);
    EXPECT_FALSE(scheduledRunInProgress);
}

TEST_F(CheckSchedulesTest, DueFromItsTimeForSixtySeconds)
{
    struct Case {
        int offset;
        bool runs;
    };
    // Offsets from 14:00:00: one second before and 60 after lie outside the due minute, while 0
    // and 59 lie inside it.
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{59, true}, Case{60, false}}) {
        // Offset plus 10 gives distinct, non-negative names: "Set 9", "Set 10", "Set 69" and "Set
        // 70".
        Add("Set " + std::to_string(c.offset + 10), TimeOfDay(14, 0, 0));
        UInt32 index = fSchedules->Count() - 1;
        size_t before = fHost.fRuns.size();
        // Only the newest schedule may run: the earlier ones are made inactive.
        for (UInt32 i = 0; i < index; ++i) {
            ScheduleRecord r = Record(i);
            r.isActive = 0;
            WriteSchedule(fSchedules->GetSchedule(i), r);
        }
        // For -1 the cast wraps, and so does the sum, which gives 13:59:59.
        CheckAt(At(2026, 12, 16, 14, 0, 0) + UInt32(c.offset));
        EXPECT_EQ(fHost.fRuns.size() - before, c.runs ? 1u : 0u) << c.offset;
    }
}
