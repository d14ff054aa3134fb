// Errors during a backup run: the lines of the error log, the stop hook, and the error log file
// written and shown at the end of the run.
#include "../support/LogsFixtures.h"

#include "errors/ErrorLog.h"
#include "errors/RunErrorHooks.h"
#include "errors/TRunErrorContext.h"
#include "files/TDebugLogFile.h"
#include "text/TTextBuffer.h"

#include <cstdlib>

using namespace classlibtest;
namespace fs = std::filesystem;

namespace {

// SetUp empties this folder, so a run without errors can be checked by finding the folder missing
// or empty.
fs::path TemporaryItems()
{
    return SystemFolderPath(kTemporaryFolderType);
}

// The fake context that the hooks ask about the run; ClearBackupRunning is how a stop becomes
// visible to the tests, and item and deletePass shape each logged line.
class TFakeRun : public TRunErrorContext {
public:
    Boolean BackupRunning() override { return running; }
    void ClearBackupRunning() override { running = false; }
    Boolean InDeletePass() override { return deletePass; }
    void CurrentItemName(StringPtr name) override { SetText(name, item); }
    void CurrentSourceFolderPath(StringPtr path) override { SetText(path, "/src/"); }
    void CurrentDestinationFolderPath(StringPtr path) override { SetText(path, "/dst/"); }

    bool running = true;
    bool deletePass = false;
    std::string item = "x";
};

class RunErrorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(TemporaryItems());
        InitErrorReporting();
        // The context and both hooks are in place before the error log starts, so that every
        // CheckError below goes through ReportRunError and StopRun.
        gRunErrorContext = &run;
        SetErrorReportHook(ReportRunError);
        SetErrorStopHook(StopRun);
        StartErrorLog();
    }
    void TearDown() override
    {
        ClearErrorReportHook();
        ClearErrorStopHook();
        FinishErrorLog();
        gRunErrorContext = nullptr;
        // Stops the debug log for the one test that starts one.
        StopDebugLog();
    }
    std::string Log() const
    {
        Handle h = gErrorBuffer->TextHandle();
        return std::string(*h, size_t(GetHandleSize(h)));
    }

    AppResources app;
    AlertRecorder recorder;
    logstest::ReportAnswerer shown;
    TFakeRun run;
};

TEST_F(RunErrorsTest, AnErrorBecomesOneLineAndNoAlert)
{
    // Each error becomes "Error <code>: <message> at <item>." and a return. ioErr has an empty
    // message here, which leaves two spaces; there is no alert and the run goes on.
    CheckError(fnfErr);
    CheckError(ioErr);
    EXPECT_EQ(Log(), "Error -43: The file was not found. at x.\rError -36:  at x.\r");
    EXPECT_TRUE(recorder.alerts.empty());
    EXPECT_TRUE(run.running);
}

TEST_F(RunErrorsTest, LinesStopAt255Bytes)
{
    // The line would be 38 bytes of text before the name, plus 250 for the name and 1 for the
    // period, 289 in all; it is cut to 255 bytes and then gets its return.
    run.item = std::string(250, 'n');
    CheckError(fnfErr);
    std::string expected = "Error -43: The file was not found. at " + run.item;
    EXPECT_EQ(Log(), expected.substr(0, 255) + "\r");
}

TEST_F(RunErrorsTest, FileErrorsNameBothPathsOrTheDeletedOne)
{
    // ReportFileError writes "copying <source> to <destination>"; in a deletion pass it writes
    // "deleting" with the source folder's path only.
    SetErrorReportHook(ReportFileError);
    CheckError(ioErr);
    run.deletePass = true;
    CheckError(fnfErr);
    EXPECT_EQ(Log(),
        "Error -36:  /  copying /src/x to /dst/x.\r"
        "Error -43: The file was not found. /  deleting /src/x.\r");
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(RunErrorsTest, AFileErrorAfterTheRunStoppedShowsTheAlert)
{
    SetErrorReportHook(ReportFileError);
    // Once the run has stopped, a file error shows an alert instead of adding a line; its second
    // text is empty for ioErr.
    run.running = false;
    CheckError(ioErr);
    ASSERT_EQ(recorder.alerts.size(), 1u);
    EXPECT_EQ(Text(recorder.alerts[0].paramText[1]), "");
    EXPECT_EQ(Log(), "");
}

TEST_F(RunErrorsTest, IgnoredErrorsLeaveNoTrace)
{
    SetErrorReportHook(IgnoreError);
    CheckError(fnfErr);
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(RunErrorsTest, TheAlertsSecondButtonStopsTheRun)
{
    ClearErrorReportHook();
    // With no report hook, CheckError shows an alert. Answering with the second item runs StopRun,
    // which clears running, and the stop hook is cleared afterwards.
    recorder.fAnswer = kErrorAlertSecondItem;
    CheckError(ioErr);
    EXPECT_FALSE(run.running);
    EXPECT_EQ(gErrorStopHook, nullptr);
}

TEST_F(RunErrorsTest, ErrorLinesAlsoGoToTheDebugLog)
{
    StartDebugLog();
    CheckError(fnfErr);
    gDebugLog->SeekToStart();
    Str255 line;
    // The fourth line of the debug log, read up to each carriage return (13), is the error's line,
    // followed by a tab.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(gDebugLog->ReadUntil(line, 13));
    EXPECT_EQ(Text(line).substr(0, 41), "Error -43: The file was not found. at x.\t");
}

TEST_F(RunErrorsTest, ARunWithoutErrorsWritesNoFile)
{
    ClearErrorReportHook();
    // Finishing with an empty log frees the buffer without writing a file or showing a window.
    FinishErrorLog();
    EXPECT_EQ(gErrorBuffer, nullptr);
    EXPECT_TRUE(shown.shown.empty());
    EXPECT_TRUE(!fs::exists(TemporaryItems()) || fs::is_empty(TemporaryItems()));
}

TEST_F(RunErrorsTest, TheErrorLogIsWrittenAndShown)
{
    CheckError(fnfErr);
    CheckError(ioErr);
    std::string expected = Log();
    ClearErrorReportHook();
    ClearErrorStopHook();
    FinishErrorLog();
    EXPECT_EQ(gErrorBuffer, nullptr);
    ASSERT_EQ(shown.shown.size(), 1u);
    EXPECT_FALSE(shown.shown[0].showCancel);
    EXPECT_EQ(shown.shown[0].text, expected);
    std::string name = Text(shown.shown[0].file.name);
    // The file is named "Error Log " plus a suffix, fits the 31-byte file name limit and holds no
    // colon or slash.
    EXPECT_EQ(name.rfind("Error Log ", 0), 0u) << name;
    EXPECT_LE(name.size(), 31u);
    EXPECT_EQ(name.find_first_of(":/"), std::string::npos) << name;
    fs::path file = TemporaryItems() / name;
    EXPECT_EQ(testsupport::ReadFile(file), expected);
    FInfo info = FinderInfoOf(file);
    EXPECT_EQ(info.fdType, FOUR_CHAR("TEXT"));
    EXPECT_EQ(info.fdCreator, FOUR_CHAR("ttxt"));
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(RunErrorsTest, AnErrorLogThatCannotBeWrittenGivesAnAlert)
{
    CheckError(fnfErr);
    ClearErrorReportHook();
    ClearErrorStopHook();
    fs::create_directories(TemporaryItems());
    // Making the folder immutable makes creating the file fail; the ASSERT stops the test if
    // chattr is not allowed. The flag is removed before the checks, so later tests can empty the
    // folder.
    ASSERT_EQ(std::system(("chattr +i '" + TemporaryItems().string() + "'").c_str()), 0);
    FinishErrorLog();
    std::system(("chattr -i '" + TemporaryItems().string() + "'").c_str());
    EXPECT_FALSE(recorder.alerts.empty());
    EXPECT_TRUE(shown.shown.empty());
    EXPECT_EQ(gErrorBuffer, nullptr);
}

} // namespace
