/*
 * Fixture for the main-window tests. SetUp opens the built resource file, makes Source and Backup
 * folders in the temporary directory, creates the event loop, installs the run wiring and routes
 * report windows to AnswerReport instead of showing them. TearDown undoes these steps in reverse.
 * Every window made through NewWindow is kept in fWindows so TearDown can free any still open.
 * Small helpers convert between std::string and Pascal strings and turn paths into FSSpecs.
 */
#include "MainWindowTestSupport.h"

#include "MLCocoaBridge.h"
#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "platform/Errors.h"
#include "platform/Resources.h"
#include "settings/TMirrorlaneFile.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"
#include "run/RunState.h"
#include "run/YieldToEvents.h"
#include "runwiring/TShellRunEnvironment.h"
#include "settings/TMirrorlaneFile.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

namespace mainwindowtest {

int gReportsShown = 0;
int gReportAnswer = int(ReportAnswer::kContinue);

namespace {

// Counts only the report windows that offer Cancel, and answers with whatever gReportAnswer holds,
// which tests set from a ReportAnswer.
ReportAnswer AnswerReport(const FSSpec&, Boolean showCancel)
{
    if (showCancel)
        ++gReportsShown;
    return ReportAnswer(gReportAnswer);
}

} // namespace

std::string Text(ConstStr255Param text)
{
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void ToPascal(const std::string& text, StringPtr out)
{
    // Longer text is cut to 255 bytes, the most a length byte can hold; for example, 300
    // characters give 255.
    out[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(out + 1, text.data(), out[0]);
}

FSSpec SpecOf(const fs::path& path)
{
    FSRef ref;
    FSSpec spec{};
    // Failures are recorded with EXPECT rather than ASSERT, so the test goes on with a zeroed
    // FSSpec.
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    return spec;
}

void MainWindowTest::SetUp()
{
    fResources = OpenResFileAtPath((testsupport::BinaryDir() / "app" / "mirrorlane.rsrc").c_str(), fsRdPerm);
    ASSERT_NE(fResources, -1) << "the application's resources are built";
    fSource = fDir.Path() / "Source";
    fDestination = fDir.Path() / "Backup";
    fs::create_directories(fSource);
    fs::create_directories(fDestination);
    gEventLoop = new TEventLoop;
    gEventLoop->Init();
    InstallRunWiring();
    // These are globals shared by every test in the binary, so they are reset for each test.
    gReportsShown = 0;
    gReportAnswer = int(ReportAnswer::kContinue);
    SetReportWindowTestHook(AnswerReport);
}

void MainWindowTest::TearDown()
{
    // Cleared first, so the windows are freed with no run marked as going on.
    gRunState.backupRunning = false;
    for (TMirrorlaneWindow* window : fWindows) {
        if (window->document)
            window->document->isDirty = false;
        window->Free();
    }
    fWindows.clear();
    SetReportWindowTestHook(nullptr);
    SetEventTurnRoutine(nullptr);
    RemoveRunWiring();
    gEventLoop->Free();
    gEventLoop = nullptr;
    toolbox::testing::ResetInput();
    if (fResources != -1)
        CloseResFile(fResources);
}

TMirrorlaneWindow* MainWindowTest::NewWindow()
{
    auto* window = new TMirrorlaneWindow;
    window->Init(kMainWindowId);
    window->Show();
    window->Select();
    window->Activate();
    fWindows.push_back(window);
    return window;
}

TMirrorlaneWindow* MainWindowTest::NewSetWindow()
{
    TMirrorlaneWindow* window = NewWindow();
    // The second argument picks the box: false for the source, true for the destination.
    // StoreFolder marks the set dirty, so the flag is cleared afterwards to give an untouched set
    // with both folders.
    window->StoreFolder(SpecOf(fSource), false, true);
    window->StoreFolder(SpecOf(fDestination), true, true);
    window->document->isDirty = false;
    return window;
}

fs::path MainWindowTest::Write(const fs::path& path, const std::string& contents, time_t mtime)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    // Sets both the access time and the modification time to mtime whole seconds.
    const timespec times[2] = {{mtime, 0}, {mtime, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
    return path;
}

Point GlobalCentreOf(TMirrorlaneWindow* window, ControlRef control)
{
    Rect bounds{};
    GetControlBounds(control, &bounds);
    Point point{SInt16((bounds.top + bounds.bottom) / 2), SInt16((bounds.left + bounds.right) / 2)};
    // LocalToGlobal converts from the current port, so the window's port is set first.
    window->SetPort();
    LocalToGlobal(&point);
    return point;
}

} // namespace mainwindowtest
