// The application shell's test fixture: the application's resources, its event loop as the
// library's, an application object to quit, and backup-set windows stood in for by plain
// library windows whose reads, runs and save questions follow their document's name:
// "bad..." cannot be read, "...manual..." is not run when opened, "...stop..." is stopped.
#pragma once

#include "application/ApplicationGlobals.h"
#include "application/LifecycleState.h"
#include "application/SetWindows.h"
#include "application/TMirrorlaneApplication.h"
#include "application/TMirrorlaneEvent.h"
#include "platform/Resources.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "run/RunState.h"
#include "windows/TWindow.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelltest {

// Shared by the fake windows, the fake calls and the tests. openCount rises in Init and falls in
// Free. closeQuestions counts confirmClose calls. refuseClose is the one window whose close
// question is answered no. runs lists the set names passed to pressStart, in order.
struct SetRecord {
    int openCount = 0;
    int closeQuestions = 0;
    TWindow* refuseClose = nullptr;
    std::vector<std::string> runs;
};

inline SetRecord& Sets()
{
    // A single record for the whole test program; ShellFixture::SetUp replaces it with a fresh one
    // before each test.
    static SetRecord record;
    return record;
}

class FakeSetWindow : public TWindow {
public:
    void Init(SInt16 resourceId) override
    {
        TWindow::Init(resourceId);
        // The set-window kind makes this plain library window count as a backup set for
        // FrontSetWindow and the other set-window lookups.
        fWindowKind = kSetWindowKind;
        ++Sets().openCount;
    }
    void Free() override
    {
        --Sets().openCount;
        TWindow::Free();
    }
    std::string fName;
};

inline std::string NameOf(const FSSpec& spec)
{
    // The name is a Pascal string: byte 0 holds the length and the characters follow it.
    return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
}

inline SetWindowCalls FakeCalls()
{
    SetWindowCalls calls;
    calls.create = []() -> TWindow* {
        auto* window = new FakeSetWindow;
        window->Init(0);
        return window;
    };
    calls.read = [](TWindow* window, const FSSpec& document) -> Boolean {
        auto* set = static_cast<FakeSetWindow*>(window);
        set->fName = NameOf(document);
        // rfind("bad", 0) returns 0 only when the name starts with "bad". For example, "bad set"
        // cannot be read, while "a bad set" can.
        return set->fName.rfind("bad", 0) != 0;
    };
    calls.runWhenOpened = [](TWindow* window) -> Boolean {
        // A set is run when opened unless its name contains "manual" anywhere.
        return static_cast<FakeSetWindow*>(window)->fName.find("manual") == std::string::npos;
    };
    calls.pressStart = [](TWindow* window) {
        const std::string& name = static_cast<FakeSetWindow*>(window)->fName;
        Sets().runs.push_back(name);
        // runOK is set on every press, so "stop set" ends a run as failed and any other name ends
        // it as successful.
        gRunState.runOK = name.find("stop") == std::string::npos;
    };
    calls.confirmClose = [](TWindow* window, SInt16) -> Boolean {
        ++Sets().closeQuestions;
        // Every call is counted, including ones answered no.
        return window != Sets().refuseClose;
    };
    return calls;
}

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string resources = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
        ASSERT_GE(InitResources(resources.c_str()), 0);
        // The loop in place before the test is put back in TearDown.
        fSavedLoop = gEventLoop;
        fLoop = new TMirrorlaneEvent;
        fLoop->Init();
        gEventLoop = fLoop;
        fApplication = new TMirrorlaneApplication;
        // The application object is not initialised; only its quit flag is set, for the code under
        // test to read and change.
        fApplication->fQuit = false;
        gApplication = fApplication;
        gPreferences = new TMirrorlanePrefsFile;
        gPreferences->Init();
        gRunState = RunState{};
        quitCountdown = 0;
        openingDocuments = false;
        Sets() = SetRecord{};
        // From here on, creating, reading, running and closing set windows go through the fakes
        // above.
        InstallSetWindowCalls(FakeCalls());
    }

    void TearDown() override
    {
        // Free lowers openCount, so a test that checks it afterwards sees zero; the fakes must
        // still be installed while the windows are freed.
        while (TWindow* set = FrontSetWindow())
            set->Free();
        // Empty calls are installed so that later tests do not reach these fakes.
        InstallSetWindowCalls(SetWindowCalls{});
        gPreferences->Free();
        gPreferences = nullptr;
        gApplication = nullptr;
        fApplication->Free();
        // The saved loop is restored before this test's loop is freed, so gEventLoop never points
        // at a freed loop.
        gEventLoop = fSavedLoop;
        fLoop->Free();
        gRunState = RunState{};
        quitCountdown = 0;
        openingDocuments = false;
    }

    TMirrorlaneEvent* Loop() { return fLoop; }
    TMirrorlaneApplication& App() { return *fApplication; }

    TWindow* OpenFakeSet()
    {
        // Opens through the installed create call, then shows the window and brings it to the
        // front.
        TWindow* window = CreateSetWindow();
        ShowAndSelect(window);
        return window;
    }

private:
    TEventLoop* fSavedLoop = nullptr;
    TMirrorlaneEvent* fLoop = nullptr;
    TMirrorlaneApplication* fApplication = nullptr;
};

} // namespace shelltest
