// CheckError: the alert outside runs, the report and stop hooks during runs, and the debug log.
#include "../support/ClasslibFixtures.h"

#include "errors/BusyCursor.h"
#include "files/TDebugLogFile.h"
#include "objects/ReportResult.h"

using namespace classlibtest;

namespace {

class CheckErrorTest : public ::testing::Test {
protected:
    // Called in both SetUp and TearDown, so hooks set by one test never reach the next.
    void SetUp() override { InitErrorReporting(); }
    void TearDown() override
    {
        InitErrorReporting();
        // Closes any debug log a test started.
        StopDebugLog();
    }

    AppResources app;
    AlertRecorder recorder;
};

// The hook functions below take no context, so they share these globals. Each test resets the ones
// it reads.
int gHookCalls = 0;
int gStopCalls = 0;
std::string gHookText;

// Counts the call and returns false, which means no alert is shown.
Boolean HandleQuietly(OSErr, StringPtr)
{
    ++gHookCalls;
    return false;
}

// Returns true to ask for the alert. First it writes gHookText into text, which appears as the
// alert's second parameter.
Boolean AskForAlert(OSErr, StringPtr text)
{
    ++gHookCalls;
    SetText(text, gHookText);
    return true;
}

Boolean ReportAgain(OSErr code, StringPtr)
{
    ++gHookCalls;
    CheckError(OSErr(code - 1));   // ignored: a report is already in progress
    return true;
}

void CountStop()
{
    ++gStopCalls;
}

std::vector<std::string> Texts(const ErrorAlertContents& alert)
{
    std::vector<std::string> texts;
    for (const auto& t : alert.paramText)
        texts.push_back(Text(t));
    return texts;
}

TEST_F(CheckErrorTest, ZeroIsNeverReported)
{
    gHookCalls = 0;
    // Called once before any hook is set and once with both hooks in place. Neither call reaches a
    // hook or an alert.
    CheckError(noErr);
    SetErrorReportHook(HandleQuietly);
    SetErrorStopHook(CountStop);
    CheckError(noErr);
    EXPECT_EQ(gHookCalls, 0);
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(CheckErrorTest, OutsideARunTheAlertExplainsTheCode)
{
    SetText(gAlertContextText, "context");
    CheckError(fnfErr);
    CheckError(ioErr);
    ASSERT_EQ(recorder.alerts.size(), 2u);
    // The four parameters are the explanation, the hook's text (empty here), the code when it has
    // an explanation, and gAlertContextText.
    EXPECT_EQ(Texts(recorder.alerts[0]),
        (std::vector<std::string>{"The file was not found.", "", "(code -43)", "context"}));
    // With no stop hook, the second button quits.
    EXPECT_EQ(Text(recorder.alerts[0].secondButtonTitle), "Quit");
    // ioErr has no explanation of its own, so a generic sentence is used and the code slot stays
    // empty.
    EXPECT_EQ(Texts(recorder.alerts[1]),
        (std::vector<std::string>{"Error -36 happened.", "", "", "context"}));
}

TEST_F(CheckErrorTest, TheReportHookDecidesWhetherTheAlertShows)
{
    gHookCalls = 0;
    SetErrorReportHook(HandleQuietly);
    CheckError(fnfErr);
    EXPECT_TRUE(recorder.alerts.empty());

    gHookText = "while copying x";
    SetErrorReportHook(AskForAlert);
    CheckError(fnfErr);
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(Text(recorder.alerts[0].paramText[1]), "while copying x");
    EXPECT_EQ(gHookCalls, 2);

    ClearErrorReportHook();
    CheckError(fnfErr);
    // Once cleared, the hook is not called again, and the alert shows as it does without a hook.
    EXPECT_EQ(gHookCalls, 2);
    EXPECT_EQ(recorder.alerts.size(), 2u);
}

TEST_F(CheckErrorTest, ACallDuringAReportIsIgnored)
{
    gHookCalls = 0;
    SetErrorReportHook(ReportAgain);
    CheckError(ioErr);
    EXPECT_EQ(gHookCalls, 1);
    // Only the outer ioErr reached an alert; the nested code - 1 did not.
    EXPECT_EQ(recorder.Codes(), std::vector<OSErr>{ioErr});
}

TEST_F(CheckErrorTest, TheSecondButtonStopsTheRunOnce)
{
    gStopCalls = 0;
    SetErrorStopHook(CountStop);
    recorder.fAnswer = kErrorAlertSecondItem;
    CheckError(ioErr);
    EXPECT_EQ(gStopCalls, 1);
    EXPECT_EQ(Text(recorder.alerts[0].secondButtonTitle), "") << "the dialog keeps its stop title";
    // Choosing the second button calls the stop hook and removes it. The next error therefore
    // offers Quit and does not stop again.
    EXPECT_EQ(gErrorStopHook, nullptr);

    recorder.fAnswer = kErrorAlertContinueItem;
    CheckError(ioErr);
    EXPECT_EQ(Text(recorder.alerts[1].secondButtonTitle), "Quit");
    EXPECT_EQ(gStopCalls, 1);
}

TEST_F(CheckErrorTest, ContinueLeavesTheStopHookInPlace)
{
    gStopCalls = 0;
    SetErrorStopHook(CountStop);
    CheckError(ioErr);
    EXPECT_EQ(gStopCalls, 0);
    EXPECT_EQ(gErrorStopHook, &CountStop);
}

TEST_F(CheckErrorTest, TheSecondButtonOutsideARunQuits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the block in a freshly started process, so the block sets up its
    // own resources and recorder.
    EXPECT_EXIT(
        {
            AppResources resources;
            AlertRecorder quitting;
            quitting.fAnswer = kErrorAlertSecondItem;
            CheckError(ioErr);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(CheckErrorTest, TheBusyCursorStopsBeforeTheAlert)
{
    KeepCursorBusy(5);
    EXPECT_TRUE(gBusyCursor.busy);
    CheckError(ioErr);
    // CheckError takes the cursor out of its busy and watch states before putting up the alert.
    EXPECT_FALSE(gBusyCursor.busy);
    EXPECT_FALSE(gBusyCursor.watch);
}

TEST_F(CheckErrorTest, MemoryResultsOfTheContainersAreReported)
{
    ReportResult(memFullErr);
    EXPECT_EQ(recorder.Codes(), std::vector<OSErr>{memFullErr});
}

TEST_F(CheckErrorTest, CheckResultStoresTheCode)
{
    EXPECT_EQ(CheckResult(fnfErr), fnfErr);
    EXPECT_EQ(gLastError, fnfErr);
    EXPECT_EQ(CheckResult(noErr), noErr);
    EXPECT_EQ(gLastError, noErr);
    // A zero result is stored but not reported, so only fnfErr reached an alert.
    EXPECT_EQ(recorder.Codes(), std::vector<OSErr>{fnfErr});
}

TEST_F(CheckErrorTest, ErrorsAreTracedInTheDebugLog)
{
    StartDebugLog();
    ASSERT_NE(gDebugLog, nullptr);
    SetErrorReportHook(HandleQuietly);
    CheckError(fnfErr);
    gDebugLog->SeekToStart();
    Str255 line;
    // The first line is the header and the second is the empty line after it. The third line holds
    // the error, beginning with its code and a tab.
    ASSERT_TRUE(gDebugLog->ReadUntil(line, 13));
    ASSERT_TRUE(gDebugLog->ReadUntil(line, 13));
    ASSERT_TRUE(gDebugLog->ReadUntil(line, 13));
    EXPECT_EQ(Text(line).substr(0, 10), "Error -43\t");
}

} // namespace
