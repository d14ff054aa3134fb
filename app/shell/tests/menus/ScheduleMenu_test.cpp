// The two schedule commands of the menu bar reaching their dialogs through the application's
// own host: the preferences' schedule list and real backup-set windows.
#include "../../../classlib/tests/support/ClasslibFixtures.h"

#include "application/ApplicationGlobals.h"
#include "application/MainWindowCalls.h"
#include "application/SetWindows.h"
#include "application/TApplicationScheduleDialogHost.h"
#include "application/TEventLoop.h"
#include "menus/FrontSet.h"
#include "menus/TMirrorlaneMenuBar.h"
#include "platform/DialogTesting.h"
#include "platform/Errors.h"
#include "platform/Events.h"
#include "platform/FileResources.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/ToolboxTesting.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "controls/TCheckBox.h"
#include "scheduledialogs/TScheduleDialog.h"
#include "scheduledialogs/TScheduledDocumentsDialog.h"
#include "scheduledialogs/TScheduledDocumentsList.h"
#include "scheduledialogs/TScheduledDocumentsOpenButton.h"
#include "schedules/ScheduleRecord.h"
#include "schedules/TScheduleArray.h"
#include "settings/TMirrorlaneFile.h"
#include "windows/TWindow.h"
#include "windows/WindowLayering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pascal string to `std::string`: the length is in byte 0, the characters follow.
std::string Text(ConstStr255Param text)
{
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

class ScheduleMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A reference number of -1 means the resource file did not open.
        fResources = OpenResFileAtPath((testsupport::BinaryDir() / "app" / "mirrorlane.rsrc").c_str(), fsRdPerm);
        ASSERT_NE(fResources, -1) << "the application's resources are built";
        toolbox::testing::ResetInput();
        // This fixture builds its own event loop, menu bar, window calls, preferences and schedule
        // host, and `TearDown` removes them all.
        gEventLoop = new TEventLoop;
        gEventLoop->Init();
        gEventLoop->fInFront = true;
        InitMirrorlaneMenuBar();
        InstallMainWindowCalls();
        gPreferences = new TMirrorlanePrefsFile;
        gPreferences->Init();
        InstallScheduleDialogHost();
        // Records each modal dialog's resource id in order and answers item 1.
        toolbox::testing::SetModalDialogHook([this](const toolbox::testing::ModalDialogInfo& info) {
            fDialogsShown.push_back(info.resourceID);
            return DialogItemIndex(1);
        });
    }
    void TearDown() override
    {
        // The next window is read before `Free`, since freeing an object can take its window out
        // of the list.
        for (WindowRef w = GetWindowList(); w;) {
            WindowRef next = GetNextWindow(w);
            TWindow* object = WindowObjectOf(w);
            if (dynamic_cast<TScheduleDialog*>(object) || dynamic_cast<TScheduledDocumentsDialog*>(object))
                object->Free();
            w = next;
        }
        // Frees the front set window until none is left.
        while (TWindow* set = FrontSetWindow())
            set->Free();
        RemoveScheduleDialogHost();
        gPreferences->Free();
        // The globals are nulled, so the next `SetUp` starts fresh.
        gPreferences = nullptr;
        InstallSetWindowCalls(SetWindowCalls{});
        FreeMirrorlaneMenuBar();
        toolbox::testing::SetModalDialogHook({});
        gEventLoop->Free();
        gEventLoop = nullptr;
        toolbox::testing::ResetInput();
        CloseResFile(fResources);
    }

    FSSpec WriteSet(const std::string& name)
    {
        const auto path = fDir.Path() / name;
        FSSpec spec = classlibtest::SpecFor(path);
        // Creates the file with the creator and type passed here, then adds a resource fork for
        // the set window to read.
        EXPECT_EQ(FSpCreate(&spec, FOUR_CHAR("MrLk"), FOUR_CHAR("MrLf"), 0), noErr);
        CreateResourceForkAtPath(path.c_str());
        return spec;
    }
    // A backup-set window showing the document, in front.
    TWindow* OpenSet(const FSSpec& spec)
    {
        TWindow* window = CreateSetWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(ReadSetDocument(window, spec));
        ShowAndSelect(window);
        // Handles the events of showing and selecting the window, so it is in front before the
        // command is given.
        Pump();
        return window;
    }
    void Pump()
    {
        // Up to 50 turns. It stops on an empty queue after the first turn, which always runs.
        for (int i = 0; i < 50; ++i) {
            EventRecord peek{};
            if (!EventAvail(everyEvent, &peek) && i > 0)
                break;
            gEventLoop->DoEvent();
        }
    }
    void PressReturn()
    {
        EventRecord e{};
        e.what = keyDown;
        // The Return key code in bits 8 to 15 and its character in the low byte, taken by the
        // schedule dialog.
        e.message = (unsigned long)(kVK_Return) << 8 | kReturnCharCode;
        e.when = TickCount();
        PostEventRecord(e);
        Pump();
    }
    TScheduleDialog* ScheduleDialog() { return dynamic_cast<TScheduleDialog*>(FindWindowObject(kScheduleWindowKind)); }
    TScheduledDocumentsDialog* ScheduledDocuments()
    {
        // Walks the whole window list, since the dialog need not be in front.
        for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w))
            if (auto* dialog = dynamic_cast<TScheduledDocumentsDialog*>(WindowObjectOf(w)))
                return dialog;
        return nullptr;
    }

    testsupport::TempDir fDir;
    SInt16 fResources = -1;
    std::vector<SInt16> fDialogsShown;
};

} // namespace

TEST_F(ScheduleMenuTest, ScheduleCommandEditsTheFrontSetsScheduleInThePreferences)
{
    OpenSet(WriteSet("Photos"));
    // Set options item 6 is the schedule command; it acts on the front set.
    gMenuBar->DoCommand(kSetOptionsMenuId, 6);
    Pump();
    TScheduleDialog* dialog = ScheduleDialog();
    ASSERT_NE(dialog, nullptr);
    // No schedule is stored yet for "Photos".
    EXPECT_FALSE(dialog->fRecordExists);
    // Return closes the dialog and stores the schedule in the preferences.
    PressReturn();
    EXPECT_EQ(ScheduleDialog(), nullptr);
    ASSERT_EQ(gPreferences->schedules->Count(), 1u);
    ScheduleRecord stored;
    ReadSchedule(gPreferences->schedules->GetSchedule(0), stored);
    EXPECT_EQ(Text(stored.document.name), "Photos");

    // The second time the dialog finds the stored schedule.
    gMenuBar->DoCommand(kSetOptionsMenuId, 6);
    Pump();
    ASSERT_NE(ScheduleDialog(), nullptr);
    EXPECT_TRUE(ScheduleDialog()->fRecordExists);
    // The dialog points the preferences at the record it found, index 0.
    EXPECT_EQ(gPreferences->currentScheduleIndex, 0);
}

TEST_F(ScheduleMenuTest, ScheduleCommandOnANewSetShowsTheMessage)
{
    // A new set has no file on disk, so instead of the schedule dialog only the dialog with
    // resource id 4184 is shown.
    ASSERT_NE(NewSet(), nullptr);
    Pump();
    gMenuBar->DoCommand(kSetOptionsMenuId, 6);
    Pump();
    EXPECT_EQ(ScheduleDialog(), nullptr);
    EXPECT_EQ(fDialogsShown, std::vector<SInt16>{4184});
}

TEST_F(ScheduleMenuTest, ScheduledSetsCommandOpensASetAndItsScheduleDialog)
{
    const FSSpec set = WriteSet("Projects");
    ScheduleRecord record;
    record.document = set;
    // Day 6 is cleared, so the dialog can be checked for showing the stored record.
    record.weekdays[6] = 0;
    gPreferences->schedules->AddSchedule(NewScheduleBlock(record));
    // File item 8 opens the list of scheduled sets.
    gMenuBar->DoCommand(kFileMenuId, 8);
    Pump();
    TScheduledDocumentsDialog* list = ScheduledDocuments();
    ASSERT_NE(list, nullptr);
    list->fDocumentList->SelectCell(0, 0);
    // Selects the first row and tells the dialog about it, so the Open button acts on "Projects".
    list->fDocumentList->SelectionChanged();
    Rect bounds{};
    GetControlBounds(list->fOpenButton->fControlRef, &bounds);
    // A Point holds v before h, so the vertical middle comes first. For example, bounds top 100,
    // bottom 120, left 200 and right 280 give v 110 and h 240, which are then made global through
    // the dialog's port.
    Point open{SInt16((bounds.top + bounds.bottom) / 2), SInt16((bounds.left + bounds.right) / 2)};
    SetPortWindowPort(list->fWindowRef);
    LocalToGlobal(&open);
    toolbox::testing::PostClick(open);
    Pump();
    EXPECT_EQ(ScheduledDocuments(), nullptr);

    TMirrorlaneFile* front = FrontSetDocument();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(Text(front->fileSpec.name), "Projects");
    TScheduleDialog* dialog = ScheduleDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->fRecordExists);
    // The day-6 box shows the stored 0.
    EXPECT_EQ(dialog->fDayChecks[6]->GetValue(), 0);
    // The set's window is behind the dialog.
    EXPECT_EQ(FrontLayerWindow(), dialog->fWindowRef);
}
