// A run with the application's own activity log and update report (the default records): the
// log file names the run's files and the report window is asked before the pass copies.
#include "EngineTestSupport.h"

#include "MLCocoaBridge.h"
#include "activity/ActivityLog.h"
#include "activity/TActivityFile.h"
#include "platform/Folders.h"
#include "run/TRunRecords.h"

#include <climits>

using namespace enginetest;

namespace {

int gReportsAsked = 0;
std::string gReportText;

// Counts and reads only the calls that offer Cancel, which are the update report; the error log
// comes without Cancel and is ignored here.
ReportAnswer AnswerReport(const FSSpec& file, Boolean showCancel)
{
    FSRef ref;
    UInt8 path[PATH_MAX];
    if (showCancel) {
        ++gReportsAsked;
        if (FSpMakeFSRef(&file, &ref) == noErr && FSRefMakePath(&ref, path, sizeof path) == noErr)
            gReportText = testsupport::ReadFile(reinterpret_cast<const char*>(path));
    }
    return ReportAnswer::kContinue;
}

class ApplicationLogsTest : public EngineTest {};

TEST_F(ApplicationLogsTest, TheActivityLogAndTheReportHearOfEveryFile)
{
    // With no recording records, the run writes to the application's real activity log and report.
    SetRunRecords(nullptr);  // the application's logs
    // Replaces the error-log hook that SetUp installs; TearDown clears it again.
    SetReportWindowTestHook(AnswerReport);
    SInt16 volume = 0;
    SInt32 folder = 0;
    // kCreateFolder makes the preferences folder if it is missing, so the log has a place before
    // InitActivityLog runs.
    ASSERT_EQ(FindFolder(kOnSystemDisk, kPreferencesFolderType, kCreateFolder, &volume, &folder), noErr);
    // Logging is switched on before the log is opened.
    SetKeepActivityLog(true);
    InitActivityLog();
    Write(fSource / "Folder" / "alpha.txt", "a");
    Write(fSource / "beta.txt", "b");
    fWindow->fShowReportFirst = true;
    gReportsAsked = 0;
    Run();
    // The log is closed before its file is found and read back below.
    CloseActivityLog();
    EXPECT_EQ(Read(fDestination / "Folder" / "alpha.txt"), "a");
    EXPECT_EQ(gReportsAsked, 1);
    // The report names files by their path below the source, so the nested file shows up as
    // "Folder/alpha.txt".
    EXPECT_NE(gReportText.find("Folder/alpha.txt"), std::string::npos) << gReportText;
    EXPECT_NE(gReportText.find("beta.txt"), std::string::npos) << gReportText;
    FSSpec logFile {};
    ASSERT_TRUE(TActivityFile::FindLogFile(logFile));
    FSRef ref;
    UInt8 path[PATH_MAX];
    ASSERT_EQ(FSpMakeFSRef(&logFile, &ref), noErr);
    ASSERT_EQ(FSRefMakePath(&ref, path, sizeof path), noErr);
    std::string log = testsupport::ReadFile(reinterpret_cast<const char*>(path));
    EXPECT_NE(log.find("alpha.txt"), std::string::npos) << log;
    EXPECT_NE(log.find("beta.txt"), std::string::npos) << log;
}

} // namespace
