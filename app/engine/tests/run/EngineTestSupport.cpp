/*
 * Provides the fixture behind the engine tests: SetUp creates a Source and a Backup folder in a
 * temporary directory, a window with a fresh set document whose aliases point at them, and
 * installs the recording records, the environment and a hook that captures the error log. Run
 * drives DoBackup as the Start button would, with the run flag raised around it. TearDown removes
 * the hooks, records and environment, clears the run state and the window, and makes read-only
 * items writable again so the folder can be removed. Helpers write files with chosen modification
 * times and read folders back as sorted names or whole trees for comparison.
 */
#include "EngineTestSupport.h"

#include "MLCocoaBridge.h"
#include "errors/ErrorLog.h"
#include "strings/IndexedStrings.h"
#include "platform/Resources.h"
#include "platform/Windows.h"
#include "run/RunState.h"
#include "run/RunWindow.h"
#include "run/DoBackup.h"
#include "settings/TMirrorlaneFile.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace enginetest {

std::string Text(ConstStr255Param text)
{
    // The first byte of a Pascal string is its length, so only that many bytes after it are taken.
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void ToPascal(const std::string& text, StringPtr out)
{
    // Text longer than 255 bytes is cut: 300 characters give a length byte of 255.
    out[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(out + 1, text.data(), out[0]);
}

TRecordingWindow::TRecordingWindow(const std::string& title)
{
    Str255 name;
    ToPascal(title, name);
    Rect bounds {100, 100, 300, 500};
    // The window is a real platform window, since the run draws into it.
    fWindow = NewCWindow(nullptr, &bounds, name, true, documentProc, kFirstWindowOfClass, false, nullptr);
    fDocument = new TMirrorlaneFile;
    fDocument->Init();
    // Registered last, once the window and document exist, so the run can reach both.
    RegisterRunWindow(this);
}

TRecordingWindow::~TRecordingWindow()
{
    // Unregistered first so the run no longer sees the window while its document and window are
    // freed.
    UnregisterRunWindow(this);
    fDocument->Free();
    DisposeWindow(fWindow);
}

void TRecordingWindow::GetStatusLine2(StringPtr text)
{
    // Returns the line most recently set, or an empty string when none has been set.
    ToPascal(fStatus2.empty() ? std::string() : fStatus2.back(), text);
}

void TRecordingRecords::ShowUpdateReport()
{
    ++fReportsShown;
    // Simulates Cancel: clearing backupRunning is what stops the run.
    if (fCancelReport)
        gRunState.backupRunning = false;
}

std::string StatusText(SInt16 item)
{
    Str255 text;
    return Text(GetIndexedString(130, item, text));
}

int TRecordingRecords::CountOf(const std::string& entry) const
{
    // Counts only entries equal to the whole text, not prefixes.
    return int(std::count(fEntries.begin(), fEntries.end(), entry));
}

namespace {

// The error log arrives in the report window without a Cancel button: the test reads it there.
std::string* gErrorLogText = nullptr;

ReportAnswer CaptureErrorLog(const FSSpec& file, Boolean showCancel)
{
    FSRef ref;
    UInt8 path[PATH_MAX];
    // Reads the file only for calls without Cancel and while SetUp's target string is set.
    if (!showCancel && gErrorLogText && FSpMakeFSRef(&file, &ref) == noErr
        && FSRefMakePath(&ref, path, sizeof path) == noErr)
        *gErrorLogText = testsupport::ReadFile(reinterpret_cast<const char*>(path));
    return ReportAnswer::kContinue;
}

// EXPECT is used instead of ASSERT because gtest's ASSERT macros only work in functions returning
// void; on failure the returned alias may stay null.
AliasHandle AliasOf(const fs::path& folder)
{
    FSRef ref;
    FSSpec spec {};
    AliasHandle alias = nullptr;
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr), noErr);
    EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    EXPECT_EQ(NewAliasMinimal(&spec, &alias), noErr);
    return alias;
}

} // namespace

void EngineTest::SetUp()
{
    // The application's resource file stays open for the whole test program, as in the program.
    if (GetApplicationResFile() == -1)
        InitResources((testsupport::BinaryDir() / "app" / "mirrorlane.rsrc").c_str());
    fResources = GetApplicationResFile();
    ASSERT_NE(fResources, -1) << "the application's resources are built";
    fSource = fDir.Path() / "Source";
    fDestination = fDir.Path() / "Backup";
    fs::create_directories(fSource);
    fs::create_directories(fDestination);
    fWindow = new TRecordingWindow("Set");
    // Each set's source and destination reach the engine as aliases of the two folders.
    Set().sourceAlias = AliasOf(fSource);
    Set().destinationAlias = AliasOf(fDestination);
    SetRunRecords(&fRecords);
    SetRunEnvironment(&fEnvironment);
    // SetUp's records receive the captured error log; TearDown resets this pointer after the hook
    // is removed.
    gErrorLogText = &fRecords.fErrorLog;
    SetReportWindowTestHook(CaptureErrorLog);
}

void EngineTest::TearDown()
{
    SetReportWindowTestHook(nullptr);
    gErrorLogText = nullptr;
    SetRunRecords(nullptr);
    SetRunEnvironment(nullptr);
    // Cleared in case a test stopped while a run was still marked as running.
    gRunState.backupRunning = false;
    ForgetRunWindow();
    delete fWindow;
    // Items made read-only by a test must not stop the folder's removal.
    std::error_code ec;
    // Errors are ignored through ec, so a missing or unreadable item does not fail TearDown.
    for (auto& entry : fs::recursive_directory_iterator(fDir.Path(), ec))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
}

void EngineTest::Run()
{
    // Forgotten on both sides of the run so no run window from an earlier run carries over.
    ForgetRunWindow();
    // DoBackup runs only while this flag is set; ShowUpdateReport clears it to cancel.
    gRunState.backupRunning = true;
    DoBackup();
    gRunState.backupRunning = false;
    ForgetRunWindow();
}

TMirrorlaneFile& EngineTest::Set()
{
    return *fWindow->fDocument;
}

fs::path EngineTest::Write(const fs::path& path, const std::string& contents, time_t mtime)
{
    // Missing parent folders are made first, so deep paths can be written in one call.
    fs::create_directories(path.parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << path;
    if (file) {
        std::fwrite(contents.data(), 1, contents.size(), file);
        std::fclose(file);
    }
    if (mtime != 0)
        SetTime(path, mtime);
    return path;
}

void EngineTest::SetTime(const fs::path& path, time_t mtime)
{
    // Sets the access time and the modification time to the same value; AT_SYMLINK_NOFOLLOW
    // changes a link itself, not its target.
    struct timespec times[2] = {{mtime, 0}, {mtime, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

time_t EngineTest::TimeOf(const fs::path& path)
{
    struct stat info {};
    // A path that cannot be read gives 0.
    return lstat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

std::vector<std::string> EngineTest::Names(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder gives an empty list instead of an error.
    for (auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::pair<std::string, std::string>> EngineTest::Tree(const fs::path& folder)
{
    std::vector<std::pair<std::string, std::string>> tree;
    std::error_code ec;
    for (auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        std::string relative = fs::relative(entry.path(), folder).string();
        // Folders end in "/" with empty contents, so an empty folder still shows up and cannot be
        // mistaken for a file; sorting makes two trees comparable regardless of listing order.
        if (entry.is_directory())
            tree.emplace_back(relative + "/", "");
        else
            tree.emplace_back(relative, Read(entry.path()));
    }
    std::sort(tree.begin(), tree.end());
    return tree;
}

} // namespace enginetest
