// The application's life: the system-date threshold, the idle step's schedule clock, the
// delayed quit, closing all sets before quitting, and the Quit Application event during a run.
#include "ShellFixtures.h"

#include "application/CloseAllAndQuit.h"
#include "application/LifecycleState.h"
#include "application/TMirrorlaneApplication.h"
#include "application/TMirrorlaneEvent.h"
#include "appleevents/AppleEventHandlers.h"
#include "platform/AppleEvents.h"
#include "platform/Errors.h"
#include "platform/DialogTesting.h"
#include "platform/Ticks.h"
#include "run/RunState.h"

#include <gtest/gtest.h>

using shelltest::ShellFixture;
using shelltest::Sets;

// The cases sit around one day (86400 seconds) before a fixed creation time. A clock exactly one
// day earlier is accepted; one second more is questioned.
TEST(SystemDate, OnlyAClockMoreThanADayBehindIsQuestioned)
{
    constexpr UInt32 kMade = 3900000000u;
    struct Case {
        UInt32 now;
        Boolean behind;
    } cases[] = {
        {kMade - 2 * 86400, true},
        {kMade - 86400 - 1, true},
        {kMade - 86400, false},   // exactly one day earlier
        {kMade - 3600, false},
        {kMade, false},
        {kMade + 86400 * 400, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemDateIsBehind(c.now, kMade), c.behind) << c.now;
    // Without a known creation date nothing is asked.
    EXPECT_FALSE(SystemDateIsBehind(5, 0));
}

class Lifecycle : public ShellFixture {};

TEST_F(Lifecycle, TheScheduleClockRunsOnlyAfterTwentySecondsOfIdleTime)
{
    auto* loop = Loop();
    // Ticks are sixtieths of a second; 100 ticks ago is inside the check interval, so Idle must
    // leave the timestamp alone.
    const UInt32 recent = TickCount() - 100;
    loop->lastScheduleCheck = recent;
    loop->Idle();
    EXPECT_EQ(loop->lastScheduleCheck, recent);

    // One tick past the interval forces a check. Idle then stamps the current tick, and the test
    // accepts a stamp up to 60 ticks old.
    loop->lastScheduleCheck = TickCount() - kScheduleCheckTicks - 1;
    loop->Idle();
    EXPECT_GE(loop->lastScheduleCheck, TickCount() - 60);
}

TEST_F(Lifecycle, DuringARunTheLoopNeverSleeps)
{
    auto* loop = Loop();
    // fSleepTicks is forced to 0 only while backupRunning is set, so during a run the loop does
    // not wait between events.
    loop->fSleepTicks = 30;
    loop->Idle();
    EXPECT_EQ(loop->fSleepTicks, 30);
    gRunState.backupRunning = true;
    loop->Idle();
    EXPECT_EQ(loop->fSleepTicks, 0);
}

TEST_F(Lifecycle, TheDelayedQuitComesOnTheFifthIdleTurn)
{
    // The countdown drops by one on each idle turn and quits at 0. Starting from
    // kQuitCountdownTurns, the first kQuitCountdownTurns - 1 turns must leave fQuit false.
    quitCountdown = kQuitCountdownTurns;
    for (int turn = 1; turn < kQuitCountdownTurns; ++turn) {
        Loop()->Idle();
        EXPECT_FALSE(App().fQuit) << turn;
    }
    Loop()->Idle();
    EXPECT_TRUE(App().fQuit);
    EXPECT_EQ(quitCountdown, 0);
}

TEST_F(Lifecycle, ADelayedQuitWaitsForTheStoppedRunToEnd)
{
    // While a run is still marked running the countdown is held, not decremented, and it resumes
    // once backupRunning clears.
    quitCountdown = 1;
    gRunState.backupRunning = true;
    Loop()->Idle();
    EXPECT_FALSE(App().fQuit);
    EXPECT_EQ(quitCountdown, 1);
    gRunState.backupRunning = false;
    Loop()->Idle();
    EXPECT_TRUE(App().fQuit);
}

TEST_F(Lifecycle, QuittingClosesEverySetUnlessTheUserCancels)
{
    TWindow* first = OpenFakeSet();
    TWindow* second = OpenFakeSet();
    ASSERT_TRUE(first && second);
    // Refusing the front set cancels the whole quit after a single question. CloseAllAndQuit still
    // returns true, and both sets stay open.
    Sets().refuseClose = second;   // the front one
    EXPECT_TRUE(CloseAllAndQuit());
    EXPECT_FALSE(App().fQuit);
    EXPECT_EQ(Sets().closeQuestions, 1);
    EXPECT_EQ(Sets().openCount, 2);

    Sets().refuseClose = nullptr;
    EXPECT_TRUE(CloseAllAndQuit());
    EXPECT_TRUE(App().fQuit);
    EXPECT_EQ(Sets().openCount, 0);
}

TEST_F(Lifecycle, NothingIsClosedDuringARunOrWhileOpenedSetsRun)
{
    TWindow* set = OpenFakeSet();
    ASSERT_TRUE(set);
    // Turn 0 sets only backupRunning and turn 1 only openingDocuments; either flag alone makes
    // CloseAllAndQuit return false without closing anything.
    for (int which = 0; which < 2; ++which) {
        gRunState.backupRunning = which == 0;
        openingDocuments = which == 1;
        EXPECT_FALSE(CloseAllAndQuit());
        EXPECT_FALSE(App().fQuit);
        EXPECT_EQ(Sets().openCount, 1);
    }
}

namespace {

// Sends Quit Application to this process and waits for the handler's reply; the error number
// the reply carries, 0 when none.
SInt16 SendQuit()
{
    AppleEvent event{};
    AppleEvent reply{};
    AEInitializeDesc(&reply);
    EXPECT_EQ(platform::MakeSelfAppleEvent(kCoreEventClass, kAEQuitApplication, &event), noErr);
    EXPECT_EQ(AESend(&event, &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                  nullptr),
        noErr);
    SInt16 error = 0;
    DescType type = 0;
    Size size = 0;
    // When the reply carries no error number, error keeps its initial 0.
    AEGetParamPtr(&reply, keyErrorNumber, typeSInt16, &type, &error, sizeof error, &size);
    AEDisposeDesc(&event);
    AEDisposeDesc(&reply);
    return error;
}

} // namespace

TEST_F(Lifecycle, AQuitDuringARunAsksFirst)
{
    InstallAppleEventHandlers();
    std::vector<SInt16> asked;
    // Answer 2 of the stop-run dialog declines and 1 agrees; each SendQuit below must show that
    // dialog exactly once.
    DialogItemIndex answer = 2;
    toolbox::testing::SetModalDialogHook([&](const toolbox::testing::ModalDialogInfo& info) {
        asked.push_back(info.resourceID);
        return answer;
    });

    gRunState.backupRunning = true;
    // Declining leaves the run going and replies userCanceledErr, with no countdown started.
    EXPECT_EQ(SendQuit(), userCanceledErr);
    EXPECT_TRUE(gRunState.backupRunning);
    EXPECT_EQ(quitCountdown, 0);

    answer = 1;
    EXPECT_EQ(SendQuit(), 0);
    EXPECT_FALSE(gRunState.backupRunning);
    // Agreeing stops the run and starts the delayed quit instead of quitting at once, so fQuit is
    // still false.
    EXPECT_EQ(quitCountdown, kQuitCountdownTurns);
    EXPECT_EQ(asked, (std::vector<SInt16>{kStopRunDialogId, kStopRunDialogId}));
    EXPECT_FALSE(App().fQuit);

    toolbox::testing::SetModalDialogHook({});
    RemoveAppleEventHandlers();
}

TEST_F(Lifecycle, AQuitWithoutARunQuitsAtOnce)
{
    InstallAppleEventHandlers();
    EXPECT_EQ(SendQuit(), 0);
    EXPECT_TRUE(App().fQuit);
    RemoveAppleEventHandlers();
}
