// The Open Documents event over real backup-set documents in the running application: which
// sets run and close, which stay open, and whether the after-run action (quit) follows. The
// Command key is held through the window system's key events; a run is stopped by a click on
// its Stop button while it turns the event loop.
#include "RunningApplication.h"

#include "application/LifecycleState.h"
#include "mainwindow/TStopButton.h"
#include "platform/AppleEvents.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"
#include "run/RunState.h"
#include "run/YieldToEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

using namespace apptest;

namespace {

// The window whose run the next event turns stop by clicking its Stop button.
TMirrorlaneWindow* gStopTarget = nullptr;
bool gStopClicked = false;

void StopTargetTurn()
{
    TMirrorlaneWindow* target = gStopTarget;
    if (target && !gStopClicked && gRunState.backupRunning && gRunState.itemsDone > 0
        && FrontSetWindow() == target) {
        Rect bounds{};
        GetControlBounds(target->stopButton->fControlRef, &bounds);
        Point where{SInt16((bounds.top + bounds.bottom) / 2), SInt16((bounds.left + bounds.right) / 2)};
        target->SetPort();
        LocalToGlobal(&where);
        toolbox::testing::SetMouse(where);
        toolbox::testing::SetButton(false);
        PostEvent(mouseDown, 0);
        gStopClicked = true;
    }
    gEventLoop->DoEvent();
}

// Stops the run of "Set 2" once its window is open and its run under way.
void StopSecondSetTurn()
{
    if (!gStopTarget)
        for (TWindow* window : ListedSetWindows()) {
            auto* set = dynamic_cast<TMirrorlaneWindow*>(window);
            const unsigned char* name = set ? set->document->fileSpec.name : nullptr;
            if (name && std::string(reinterpret_cast<const char*>(name + 1), name[0]) == "Set 2")
                gStopTarget = set;
        }
    StopTargetTurn();
}

struct OpenCase {
    const char* name;
    std::array<bool, 3> runWhenOpened;
    bool holdCommand;
    bool stopSecond;
    std::array<bool, 3> ran;   // its run started
    std::array<bool, 3> stayOpen;
    bool quit;   // the after-run action (quit) followed
};

const OpenCase kCases[] = {
    {"AllRunAndTheActionFollows", {true, true, true}, false, false, {true, true, true},
        {false, false, false}, true},
    {"TheSecondNotMarkedToRunStaysOpen", {true, false, true}, false, false, {true, false, true},
        {false, true, false}, false},
    {"CommandKeyOpensWithoutRunning", {true, true, true}, true, false, {false, false, false},
        {true, true, true}, false},
    {"AStoppedRunEndsTheSequence", {true, true, true}, false, true, {true, true, false},
        {false, true, true}, false},
};

class OpenDocumentsRun : public RunningApplication,
                         public ::testing::WithParamInterface<OpenCase> {
protected:
    void SetUp() override
    {
        RunningApplication::SetUp();
        // Enough files that a run turns the event loop several times.
        for (int i = 0; i < 12; ++i)
            std::ofstream(fSource / ("file " + std::to_string(i))) << std::string(100, 'x');
        gPreferences->afterAutoRunAction = kAfterAutoRunQuit;
        gStopTarget = nullptr;
        gStopClicked = false;
    }
    void TearDown() override
    {
        SetEventTurnRoutine(nullptr);
        RunningApplication::TearDown();
    }

    void SendOpenDocuments(const std::vector<FSSpec>& documents)
    {
        AEDescList list{};
        ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
        for (const FSSpec& spec : documents)
            ASSERT_EQ(AEPutPtr(&list, 0, typeFSS, &spec, sizeof spec), noErr);
        AppleEvent event{};
        AppleEvent reply{};
        AEInitializeDesc(&reply);
        ASSERT_EQ(platform::MakeSelfAppleEvent(kCoreEventClass, kAEOpenDocuments, &event), noErr);
        ASSERT_EQ(AEPutParamDesc(&event, keyDirectObject, &list), noErr);
        EXPECT_EQ(AESend(&event, &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout,
                      nullptr, nullptr),
            noErr);
        AEDisposeDesc(&list);
        AEDisposeDesc(&event);
        AEDisposeDesc(&reply);
    }

    // The Command key goes down in a shown window, as the window system reports it.
    void HoldCommandKey()
    {
        TMirrorlaneWindow* window = NewSetWithFolders(fSource, fDestination);
        ASSERT_NE(window, nullptr);
        QWidget* widget = toolbox::testing::WidgetOf(window->fWindowRef);
        ASSERT_NE(widget, nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        QApplication::sendEvent(widget, &press);
        window->document->isDirty = false;
        window->Free();
    }
};

} // namespace

TEST_P(OpenDocumentsRun, RunsClosesAndActsAsTheSetsAsk)
{
    const OpenCase& c = GetParam();
    std::vector<FSSpec> documents;
    std::array<fs::path, 3> destinations;
    for (int i = 0; i < 3; ++i) {
        destinations[i] = fDir.Path() / ("Backup " + std::to_string(i + 1));
        TMirrorlaneWindow* window
            = SavedSet("Set " + std::to_string(i + 1), destinations[i], c.runWhenOpened[i]);
        ASSERT_NE(window, nullptr);
        documents.push_back(window->document->fileSpec);
        window->Free();
    }
    ASSERT_EQ(FrontSetWindow(), nullptr);
    if (c.holdCommand)
        HoldCommandKey();
    if (c.stopSecond)
        SetEventTurnRoutine(StopSecondSetTurn);

    SendOpenDocuments(documents);

    std::vector<std::string> open;
    for (TWindow* window : ListedSetWindows()) {
        const FSSpec& spec = DocumentOfSet(window)->fileSpec;
        open.emplace_back(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Set " + std::to_string(i + 1);
        const bool wasOpen = std::find(open.begin(), open.end(), name) != open.end();
        EXPECT_EQ(wasOpen, c.stayOpen[i]) << name;
        const bool copiedAll = fs::exists(destinations[i] / "file 11") && fs::exists(destinations[i] / "notes.txt");
        // A stopped run copies part of the files at most.
        const bool stopped = c.stopSecond && i == 1;
        EXPECT_EQ(copiedAll, c.ran[i] && !stopped) << name;
        if (!c.stayOpen[i])
            EXPECT_NE(StoredLastRunDate(documents[i]), 0u) << name;
    }
    EXPECT_EQ(fApplication->fQuit, c.quit);
    EXPECT_FALSE(openingDocuments);
    if (c.stopSecond)
        EXPECT_TRUE(gStopClicked);
}

INSTANTIATE_TEST_SUITE_P(Sets, OpenDocumentsRun, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<OpenCase>& c) { return std::string(c.param.name); });
