// The application as the program runs it, inside the test: TMirrorlaneApplication's whole
// start-up (event loop, menu bar, activity log, Apple event handlers, preferences, the real
// backup-set windows and the engine), real folders in a temporary directory, and the save and
// open dialogs answered by the test. The report window continues at once instead of showing.
// TearDown closes every set without a question and ends the application as Run would.
#pragma once

#include "MLCocoaBridge.h"
#include "activity/ActivityLog.h"
#include "application/ApplicationGlobals.h"
#include "application/TTextServiceArray.h"
#include "controls/TUserItemsArray.h"
#include "windows/TDummyWindow.h"
#include "windows/TFloatingWindowArray.h"
#include "application/SetWindows.h"
#include "application/TMirrorlaneApplication.h"
#include "application/TMirrorlaneEvent.h"
#include "mainwindow/TMirrorlaneWindow.h"
#include "menus/TMenuBar.h"
#include "platform/NavigationTesting.h"
#include "navigation/TNavigationServices.h"
#include "menus/TMirrorlaneMenuBar.h"
#include "menus/TMirrorlaneWindowMenu.h"
#include "platform/DialogTesting.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "platform/Ticks.h"
#include "platform/ToolboxTesting.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "run/RunState.h"
#include "settings/TMirrorlaneFile.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace apptest {

using namespace toolbox::testing;

namespace fs = std::filesystem;

inline FSSpec SpecOf(const fs::path& path)
{
    FSRef ref;
    FSSpec spec{};
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr)
        << path;
    EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    return spec;
}

inline std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline ReportAnswer ContinueReport(const FSSpec&, Boolean)
{
    return ReportAnswer::kContinue;
}

class RunningApplication : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string resources = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
        ASSERT_GE(InitResources(resources.c_str()), 0);
        fSource = fDir.Path() / "Source";
        fDestination = fDir.Path() / "Backup";
        fs::create_directories(fSource / "Letters");
        fs::create_directories(fDestination);
        std::ofstream(fSource / "notes.txt") << "notes";
        std::ofstream(fSource / "Letters" / "to Ann.txt") << "Dear Ann";
        SetReportWindowTestHook(ContinueReport);
        // Each test starts as a new user: no preferences, schedules or activity log of an
        // earlier test.
        if (const char* config = std::getenv("XDG_CONFIG_HOME"))
            fs::remove_all(fs::path(config) / "mirrorlane");
        // Alerts are answered with their first item unless a test answers them itself: the help
        // book, for one, is not beside the test program, and its registration reports that.
        toolbox::testing::SetModalDialogHook(
            [](const toolbox::testing::ModalDialogInfo&) { return DialogItemIndex(1); });
        fApplication = new TMirrorlaneApplication;
        fApplication->Init(0);
        ASSERT_NE(gEventLoop, nullptr);
        ASSERT_NE(gMenuBar, nullptr);
        ASSERT_NE(gPreferences, nullptr);
        ASSERT_FALSE(fApplication->fQuit);
    }

    void TearDown() override
    {
        SetNavDialogHook({});
        toolbox::testing::SetModalDialogHook({});
        toolbox::testing::ResetInput();
        gRunState.backupRunning = false;
        while (TWindow* window = FrontSetWindow()) {
            if (TMirrorlaneFile* document = DocumentOfSet(window))
                document->isDirty = false;
            window->Free();
        }
        if (fApplication) {
            fApplication->Terminate();
            fApplication->Free();
        }
        gApplication = nullptr;
        if (gEventLoop) {
            gEventLoop->Free();
            gEventLoop = nullptr;
        }
        FreeProcessGlobals();
        SetReportWindowTestHook(nullptr);
        gRunState = RunState{};
    }

    // What the program keeps for its whole life; the tests start the application many times.
    static void FreeProcessGlobals()
    {
        FreeGlobal(gUserItems);
        FreeGlobal(gFloatingWindows);
        FreeGlobal(gTextServices);
        FreeGlobal(gDummyWindow);
    }

    template <typename T>
    static void FreeGlobal(T*& global)
    {
        if (global)
            global->Free();
        global = nullptr;
    }

    static TMirrorlaneWindow* MainWindowOf(TWindow* window)
    {
        return dynamic_cast<TMirrorlaneWindow*>(window);
    }

    static TMirrorlaneFile* DocumentOfSet(TWindow* window)
    {
        TMirrorlaneWindow* set = MainWindowOf(window);
        return set ? set->document : nullptr;
    }

    TMirrorlaneEvent* Loop() { return static_cast<TMirrorlaneEvent*>(gEventLoop); }
    TMirrorlaneMenuBar* MenuBar() { return static_cast<TMirrorlaneMenuBar*>(gMenuBar); }

    // The save dialog of the next command answers with this path; the open dialog too.
    void AnswerFileDialogsWith(const fs::path& path)
    {
        const std::string answer = path.string();
        SetNavDialogHook([answer](const NavDialogRequest&) {
            NavDialogAnswer reply;
            reply.paths << QString::fromStdString(answer);
            return reply;
        });
    }

    // File > New, with the test's source and destination chosen: the front set, unsaved.
    TMirrorlaneWindow* NewSetWithFolders(const fs::path& source, const fs::path& destination)
    {
        MenuBar()->DoCommand(kFileMenuId, 1);
        TMirrorlaneWindow* window = MainWindowOf(FrontSetWindow());
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        window->StoreFolder(SpecOf(source), false, true);
        window->StoreFolder(SpecOf(destination), true, true);
        return window;
    }

    // A set saved as `name` in the temporary folder through File > Save As, copying the test's
    // source to `destination` (the test's destination when empty); it stays open in front.
    TMirrorlaneWindow* SavedSet(const std::string& name, fs::path destination = {},
        Boolean runWhenOpened = false)
    {
        if (destination.empty())
            destination = fDestination;
        fs::create_directories(destination);
        TMirrorlaneWindow* window = NewSetWithFolders(fSource, destination);
        if (!window)
            return nullptr;
        window->SetShowReportFirst(0);
        window->SetRunWhenOpened(runWhenOpened ? 1 : 0);
        AnswerFileDialogsWith(fDir.Path() / name);
        MenuBar()->DoCommand(kFileMenuId, 6);
        SetNavDialogHook({});
        EXPECT_TRUE(fs::exists(fDir.Path() / name));
        EXPECT_FALSE(window->document->isDirty);
        return window;
    }

    // The document's settings as a fresh read of the file finds them.
    UInt32 StoredLastRunDate(const FSSpec& spec)
    {
        auto* file = new TMirrorlaneFile;
        file->Init();
        file->fileSpec = spec;
        const Boolean read = file->ReadFromDisk();
        const UInt32 date = file->lastBackupDate;
        file->Free();
        EXPECT_TRUE(read);
        return date;
    }

    // The activity log file as it stands after a flush.
    std::string ActivityLogText()
    {
        FlushActivityLog();
        FSRef folder;
        if (FSFindFolder(kOnSystemDisk, kPreferencesFolderType, false, &folder) != noErr)
            return {};
        UInt8 path[1024];
        if (FSRefMakePath(&folder, path, sizeof path) != noErr)
            return {};
        std::string text;
        for (const auto& entry : fs::directory_iterator(reinterpret_cast<const char*>(path))) {
            FSSpec spec = SpecOf(entry.path());
            FInfo info{};
            if (entry.is_regular_file() && FSpGetFInfo(&spec, &info) == noErr
                && info.fdType == FOUR_CHAR("TEXT") && info.fdCreator == FOUR_CHAR("MrLk"))
                text += Slurp(entry.path());
        }
        return text;
    }

    // Turns the real event loop until its idle step has made a schedule check.
    void TurnUntilScheduleCheck()
    {
        TMirrorlaneEvent* loop = Loop();
        const UInt32 stale = TickCount() - kScheduleCheckTicks - 1;
        loop->lastScheduleCheck = stale;
        for (int turn = 0; turn < 200 && loop->lastScheduleCheck == stale; ++turn)
            loop->DoEvent();
        EXPECT_NE(loop->lastScheduleCheck, stale) << "the idle step never checked the schedules";
    }

    testsupport::TempDir fDir;
    fs::path fSource;
    fs::path fDestination;
    TMirrorlaneApplication* fApplication = nullptr;
};

} // namespace apptest
