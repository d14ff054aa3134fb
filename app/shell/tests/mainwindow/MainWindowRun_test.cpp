// Real runs through the real window, started with its Start button, from one table of
// scenarios: each copy mode, the report window's answers, a click on Stop during the run, and
// another set window brought forward during the run. The event loop's turns during the run are
// watched for what the window shows.
#include "MainWindowTestSupport.h"

#include "MLCocoaBridge.h"
#include "mainwindow/TMirrorlaneProgressBar.h"
#include "mainwindow/TStartButton.h"
#include "mainwindow/TStopButton.h"
#include "platform/Events.h"
#include "platform/ToolboxTesting.h"
#include "run/RunState.h"
#include "run/RunWindow.h"
#include "run/YieldToEvents.h"
#include "settings/TMirrorlaneFile.h"

#include <QDir>

#include <ctime>
#include <map>
#include <set>
#include <sys/stat.h>

using namespace mainwindowtest;

namespace {

// kNothing runs plainly; each of the other values adds one action inside WatchTurn: clicking Stop,
// selecting the other set window, or saving a picture of the running window.
enum class During { kNothing, kClickStop, kBringOtherForward, kScreenshot };

// One scenario: the copy mode (1 to 4), whether the report window comes first and how it is
// answered, what happens during the run, and what the destination and source must hold afterwards.
struct RunCase {
    const char* name;
    SInt16 mode;
    bool showReport;
    ReportAnswer answer;
    During during;
    bool copied;           // the new and changed files reached the destination
    bool obsoleteRemoved;  // mode 2
    bool archived;         // mode 3
    bool copiedBack;       // mode 4
};

// What the turns of the event loop saw while the run went on.
struct Watch {
    During during = During::kNothing;
    TMirrorlaneWindow* window = nullptr;
    TMirrorlaneWindow* other = nullptr;
    int turns = 0;
    bool clicked = false;
    // These start true and are only ever cleared by a failing check, so a single bad turn shows in
    // the result.
    bool otherStayedBehind = true;
    bool otherStatusTouched = false;
    bool sawIndeterminate = false;
    bool sawFraction = false;
    bool screenshotTaken = false;
    std::set<std::string> phases;
};

// WatchTurn takes no arguments, so the test hands it its state through this global; each run
// resets it with Watch{}.
Watch gWatch;

// Puts the mouse on Stop's centre with the button already up and posts a mouseDown, so the event
// loop sees a complete click; the clicked flag keeps it from being posted twice.
void PostStopClick()
{
    const Point where = GlobalCentreOf(gWatch.window, gWatch.window->stopButton->fControlRef);
    toolbox::testing::SetMouse(where);
    toolbox::testing::SetButton(false);  // released at once: a click
    PostEvent(mouseDown, 0);
    gWatch.clicked = true;
}

void WatchTurn()
{
    Watch& w = gWatch;
    ++w.turns;
    // The first byte of the Pascal string is its length, so only non-empty phase texts are
    // collected.
    if (w.window->texts[kStatus2Text][0])
        w.phases.insert(Text(w.window->texts[kStatus2Text]));
    (gRunState.collecting ? w.sawIndeterminate : w.sawFraction) = true;
    switch (w.during) {
    case During::kClickStop:
        // Waits for the first finished item, so the Stop arrives after copying has begun and, with
        // 30 files in Many, is expected to land before the end.
        if (!w.clicked && gRunState.itemsDone > 0)
            PostStopClick();
        break;
    case During::kBringOtherForward:
        if (w.turns == 3)
            w.other->Select();
        if (w.turns > 3) {
            w.otherStayedBehind = w.otherStayedBehind && FrontWindow() == w.window->fWindowRef;
            w.otherStatusTouched = w.otherStatusTouched || w.other->texts[kStatus2Text][0] != 0;
        }
        break;
    case During::kScreenshot:
        // Takes the picture only once, after collecting is over and at least two items are done.
        if (!w.screenshotTaken && !gRunState.collecting && gRunState.itemsDone > 1) {
            w.window->Draw();
            w.screenshotTaken = toolbox::testing::SaveWindowImage(w.window->fWindowRef,
                QString::fromStdString(testsupport::ScreenshotPath("mainwindow-running.png").string()));
        }
        break;
    case During::kNothing:
        break;
    }
    // WatchTurn is unhooked around the application's own turn so that turn runs without the test's
    // routine, then hooked again for the next turn.
    SetEventTurnRoutine(nullptr);
    YieldToEvents();  // the application's own turn
    SetEventTurnRoutine(WatchTurn);
}

// The change time of every file below the folder: a copy changes it.
std::map<std::string, std::pair<long, long>> Stamps(const fs::path& folder)
{
    // lstat reads a link itself rather than its target, and entries it fails on are left out. Keys
    // are paths relative to the folder, so two snapshots of the same tree compare entry by entry.
    std::map<std::string, std::pair<long, long>> stamps;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat st{};
        if (lstat(entry.path().c_str(), &st) == 0)
            stamps[fs::relative(entry.path(), folder).string()] = {long(st.st_ctim.tv_sec), long(st.st_ctim.tv_nsec)};
    }
    return stamps;
}

class MainWindowRunTest : public MainWindowTest, public ::testing::WithParamInterface<RunCase> {};

} // namespace

TEST_P(MainWindowRunTest, RunsTheSetThroughTheWindow)
{
    const RunCase c = GetParam();
    // All files are dated about 100000 seconds in the past. changed.txt is 100 seconds newer in
    // the source than in the destination, so the run sees it as changed.
    const time_t base = std::time(nullptr) - 100000;
    Write(fSource / "new.txt", "new", base);
    Write(fSource / "Sub" / "nested.txt", "nested", base);
    Write(fSource / "changed.txt", "changed v2", base + 100);
    Write(fDestination / "changed.txt", "changed v1", base);
    // Thirty 1000-byte files, each filled with a single letter, give the run enough items for a
    // Stop click to fall partway through.
    for (int i = 0; i < 30; ++i)
        Write(fSource / "Many" / ("file" + std::to_string(i) + ".txt"), std::string(1000, char('a' + i % 26)), base);
    // This file exists only in the destination: mode 2 is expected to remove it and mode 4 to copy
    // it back to the source.
    Write(fDestination / "obsolete.txt", "gone from source", base);

    TMirrorlaneWindow* other = nullptr;
    // The other window is made first, so the run's window, made last and selected by NewWindow, is
    // the front one.
    if (c.during == During::kBringOtherForward) {
        other = NewSetWindow();
        other->document->isDirty = true;  // not an untouched set: stays open
        Str255 empty = {0};
        other->SetStatusLine2(empty);  // a run reporting here would write its phase
    }
    TMirrorlaneWindow* window = NewSetWindow();
    window->SetCopyMode(c.mode);
    window->SetShowReportFirst(c.showReport);
    gReportAnswer = int(c.answer);
    if (c.during == During::kScreenshot) {
        window->Draw();
        EXPECT_TRUE(toolbox::testing::SaveWindowImage(window->fWindowRef,
            QString::fromStdString(testsupport::ScreenshotPath("mainwindow-idle.png").string())));
    }

    gWatch = Watch{};
    gWatch.during = c.during;
    gWatch.window = window;
    gWatch.other = other;
    SetEventTurnRoutine(WatchTurn);
    // Press returns only after the whole run; the event-loop turns happen inside it, each one
    // through WatchTurn.
    window->startButton->Press();
    SetEventTurnRoutine(nullptr);

    EXPECT_FALSE(gRunState.backupRunning);
    EXPECT_GT(gWatch.turns, 0);
    // gReportsShown counts only calls that offer Cancel, so one report is expected when showReport
    // is set and none otherwise.
    EXPECT_EQ(gReportsShown, c.showReport ? 1 : 0);
    const bool stopped = c.during == During::kClickStop;
    // After a Stop, new.txt may or may not have been copied, so only the other scenarios check it.
    if (!stopped) {
        EXPECT_EQ(fs::exists(fDestination / "new.txt"), c.copied);
    }
    if (c.copied && !stopped) {
        EXPECT_EQ(testsupport::ReadFile(fDestination / "Sub" / "nested.txt"), "nested");
        EXPECT_EQ(testsupport::ReadFile(fDestination / "changed.txt"), "changed v2");
        EXPECT_NE(window->document->lastBackupDate, 0u);
    }
    // obsolete.txt stays in the destination unless the mode removes it, and it appears in the
    // source only when the mode copies back.
    EXPECT_EQ(fs::exists(fDestination / "obsolete.txt"), !c.obsoleteRemoved);
    EXPECT_EQ(fs::exists(fSource / "obsolete.txt"), c.copiedBack);
    if (c.archived) {
        // Mode 3 keeps the replaced changed.txt somewhere under the destination; the search
        // matches it by name and old contents at any depth.
        bool found = false;
        for (const auto& entry : fs::recursive_directory_iterator(fDestination))
            found = found || (entry.path().filename() == "changed.txt" &&
                              testsupport::ReadFile(entry.path()) == "changed v1");
        EXPECT_TRUE(found) << "the replaced file was archived";
    }

    // The window showed the run: a phase on status line 2, the bar first indeterminate, then
    // filling; after the run only the idle controls are enabled again.
    EXPECT_FALSE(gWatch.phases.empty());
    EXPECT_TRUE(gWatch.sawIndeterminate);
    if (c.copied) {
        EXPECT_TRUE(gWatch.sawFraction);
    }
    EXPECT_TRUE(window->startButton->IsEnabled());
    EXPECT_FALSE(window->stopButton->IsEnabled());

    switch (c.during) {
    case During::kClickStop: {
        EXPECT_TRUE(gWatch.clicked);
        int copied = 0;
        for (int i = 0; i < 30; ++i)
            copied += fs::exists(fDestination / "Many" / ("file" + std::to_string(i) + ".txt"));
        EXPECT_LT(copied, 30) << "the run stopped before the end";
        // A stopped run leaves the last-run date at 0.
        EXPECT_EQ(window->document->lastBackupDate, 0u);
        break;
    }
    case During::kBringOtherForward:
        EXPECT_TRUE(gWatch.otherStayedBehind);
        EXPECT_FALSE(gWatch.otherStatusTouched);
        break;
    case During::kScreenshot:
        EXPECT_TRUE(gWatch.screenshotTaken);
        break;
    case During::kNothing:
        break;
    }

    // A second run finds nothing to do: no file of the destination is written again.
    if (c.copied && c.during == During::kNothing && !c.showReport) {
        const auto before = Stamps(fDestination);
        // The watch is reset with During::kNothing, so the second run only counts turns and
        // records what it shows.
        gWatch = Watch{};
        gWatch.window = window;
        SetEventTurnRoutine(WatchTurn);
        window->startButton->Press();
        SetEventTurnRoutine(nullptr);
        EXPECT_EQ(Stamps(fDestination), before);
    }
}

// Each RunCase lists, in order: name, mode, showReport, answer, during, copied, obsoleteRemoved,
// archived and copiedBack. The final lambda names each test after its case's name.
INSTANTIATE_TEST_SUITE_P(Scenarios, MainWindowRunTest, ::testing::Values(
    RunCase{"mode1", 1, false, ReportAnswer::kContinue, During::kNothing, true, false, false, false},
    RunCase{"mode2", 2, false, ReportAnswer::kContinue, During::kNothing, true, true, false, false},
    RunCase{"mode3", 3, false, ReportAnswer::kContinue, During::kNothing, true, false, true, false},
    RunCase{"mode4", 4, false, ReportAnswer::kContinue, During::kNothing, true, false, false, true},
    RunCase{"reportContinue", 1, true, ReportAnswer::kContinue, During::kNothing, true, false, false, false},
    RunCase{"reportCancel", 2, true, ReportAnswer::kCancel, During::kNothing, false, false, false, false},
    RunCase{"stopClicked", 1, false, ReportAnswer::kContinue, During::kClickStop, true, false, false, false},
    RunCase{"otherWindowForward", 1, false, ReportAnswer::kContinue, During::kBringOtherForward, true, false, false, false},
    RunCase{"screenshots", 1, false, ReportAnswer::kContinue, During::kScreenshot, true, false, false, false}),
    [](const ::testing::TestParamInfo<RunCase>& tested) { return std::string(tested.param.name); });
