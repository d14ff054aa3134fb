// A backup set over two real folders in a temporary directory, run through the engine as the
// Start button runs it, with a window, an activity log and report, and preferences that record
// what the engine tells them.
#pragma once

#include "TestEnvironment.h"
#include "errors/CheckError.h"
#include "platform/Aliases.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "run/TRunEnvironment.h"
#include "run/TRunRecords.h"
#include "run/TRunWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TMirrorlaneFile;

namespace enginetest {

namespace fs = std::filesystem;

std::string Text(ConstStr255Param text);
// Item of the status texts (string list 130), as the run shows it.
std::string StatusText(SInt16 item);
void ToPascal(const std::string& text, StringPtr out);

// The window a run reports to: a real platform window and the set's document.
class TRecordingWindow : public TRunWindow {
public:
    explicit TRecordingWindow(const std::string& title);
    ~TRecordingWindow() override;

    WindowRef Window() override { return fWindow; }
    TMirrorlaneFile* Document() override { return fDocument; }
    SInt16 CopyMode() override { return fCopyMode; }
    Boolean ShowReportFirst() override { return fShowReportFirst; }
    void SetStatusLine1(ConstStr255Param text) override { fStatus1.push_back(Text(text)); }
    void SetStatusLine1Short(ConstStr255Param text) override { fStatus1.push_back(Text(text)); }
    void SetStatusLine2(ConstStr255Param text) override { fStatus2.push_back(Text(text)); }
    void GetStatusLine2(StringPtr text) override;
    void ShowLastRun() override { ++fShowLastRunCount; }
    void UpdateProgress() override { ++fProgressUpdates; }
    void UpdateProgressFraction(double) override {}
    void Draw() override {}
    void DrawSourceLines() override {}
    void DrawDestinationLines() override {}
    void ResetProgressClock() override {}
    void SetProgressText(ConstStr255Param text) override { fProgressText = Text(text); }
    void SetPort() override {}

    WindowRef fWindow = nullptr;
    TMirrorlaneFile* fDocument = nullptr;
    SInt16 fCopyMode = 1;
    Boolean fShowReportFirst = false;
    std::vector<std::string> fStatus1;
    std::vector<std::string> fStatus2;
    int fShowLastRunCount = 0;
    int fProgressUpdates = 0;
    std::string fProgressText;
};

// The activity log and report entries the run writes, by name.
class TRecordingRecords : public TRunRecords {
public:
    void LogRunSeparator() override { Note("LogRunSeparator"); }
    void LogCopyToDestinationPass() override { Note("LogCopyToDestinationPass"); }
    void LogCopyToSourcePass() override { Note("LogCopyToSourcePass"); }
    void LogDeletePass() override { Note("LogDeletePass"); }
    void LogCopyStart(SInt16, SInt32, ConstStr255Param name) override { Note("LogCopyStart " + Text(name)); }
    void LogCopyFailed() override { Note("LogCopyFailed"); }
    void LogFolderLoop() override { Note("LogFolderLoop"); }
    void LogMovedToTrash(SInt16, SInt32, ConstStr255Param name) override { Note("LogMovedToTrash " + Text(name)); }
    void LogArchived(SInt16, SInt32, ConstStr255Param name) override { Note("LogArchived " + Text(name)); }
    void LogDeleted(SInt16, SInt32, ConstStr255Param name) override { Note("LogDeleted " + Text(name)); }
    void FlushActivityLog() override { Note("FlushActivityLog"); }
    void ReportString(ConstStr255Param text) override { fReport += Text(text); }
    void ReportReturn() override { fReport += "\n"; }
    void ReportFileToDelete(ConstStr255Param name, UInt32) override { Note("ReportFileToDelete " + Text(name)); }
    void ReportDestinationNewer(ConstStr255Param name) override { Note("ReportDestinationNewer " + Text(name)); }
    void ReportBothChanged(ConstStr255Param name) override { Note("ReportBothChanged " + Text(name)); }
    void ReportFutureDate() override { Note("ReportFutureDate"); }
    void ReportFolderInTheWay() override { Note("ReportFolderInTheWay"); }
    void ReportFileInTheWay() override { Note("ReportFileInTheWay"); }
    void ShowUpdateReport() override;

    void Note(const std::string& entry) { fEntries.push_back(entry); }
    int CountOf(const std::string& entry) const;
    bool Has(const std::string& entry) const { return CountOf(entry) > 0; }

    std::vector<std::string> fEntries;
    std::string fReport;
    std::string fErrorLog;
    int fReportsShown = 0;
    bool fCancelReport = false;
};

class TTestEnvironment : public TRunEnvironment {
public:
    Boolean BeepWhenDone() override { return fBeep; }
    Boolean MoveReplacedToTrash() override { return fTrash; }
    void DisableMenus() override { fMenusEnabled = false; }
    void EnableMenus() override { fMenusEnabled = true; }
    Boolean fBeep = true;
    Boolean fTrash = false;
    bool fMenusEnabled = true;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the set as the Start button does.
    void Run();
    // Writes a file below the source or destination with the given contents and modification
    // time (seconds since the Unix epoch; 0 keeps the current time).
    fs::path Write(const fs::path& path, const std::string& contents, time_t mtime = 0);
    static void SetTime(const fs::path& path, time_t mtime);
    static time_t TimeOf(const fs::path& path);
    static std::string Read(const fs::path& path) { return testsupport::ReadFile(path); }
    // The names of the items of a folder (sorted), companions left out.
    static std::vector<std::string> Names(const fs::path& folder);
    // The files below a folder, relative paths with their contents, for comparing trees.
    static std::vector<std::pair<std::string, std::string>> Tree(const fs::path& folder);

    TMirrorlaneFile& Set();

    testsupport::TempDir fDir;
    fs::path fSource;
    fs::path fDestination;
    TRecordingWindow* fWindow = nullptr;
    TRecordingRecords fRecords;
    TTestEnvironment fEnvironment;
    SInt16 fResources = -1;
};

} // namespace enginetest
