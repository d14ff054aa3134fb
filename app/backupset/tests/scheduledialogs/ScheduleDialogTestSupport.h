// The schedule dialogs on the offscreen desktop with the application's resources and a real
// event loop, over a host that keeps its own schedule list and opens real backup-set documents
// from a temporary folder into plain windows. Clicks and keys are posted as the desktop's input
// would post them; modal dialogs are answered by the test and recorded.
#pragma once

#include "../../../classlib/tests/support/ClasslibFixtures.h"

#include "scheduledialogs/TScheduleDialogHost.h"
#include "schedules/ScheduleRecord.h"

#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Menus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class TControl;
class TMirrorlaneFile;
class TScheduleArray;
class TScheduleDialog;
class TScheduledDocumentsDialog;
class TWindow;

namespace scheduledialogtest {

namespace fs = std::filesystem;

class TestDialogHost : public TScheduleDialogHost {
public:
    TScheduleArray* Schedules() override { return fSchedules; }
    Handle FindScheduleOfFrontSet() override;
    TMirrorlaneFile* FrontSetDocument() override { return fFront; }
    OSErr OpenDocumentBehind(const FSSpec& document, WindowRef behind) override;
    Boolean HasPowerManager() override { return fPower; }

    TScheduleArray* fSchedules = nullptr;
    TMirrorlaneFile* fFront = nullptr;
    Boolean fPower = true;
    // The documents opened (read), each with its window; freed by the fixture.
    std::vector<std::pair<TWindow*, TMirrorlaneFile*>> fOpened;
};

class ScheduleDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A backup-set document written in the temporary folder; its file specification.
    FSSpec WriteSet(const std::string& name);
    // A file specification of a document that does not exist.
    FSSpec MissingSet(const std::string& name);
    // Makes the document the front set's (onDisk as a saved or never-saved set).
    TMirrorlaneFile* SetFront(const FSSpec& document, Boolean onDisk = true);
    // Appends a schedule to the list; returns its block.
    Handle AddSchedule(const ScheduleRecord& record);
    ScheduleRecord ScheduleAt(UInt32 index);
    std::vector<std::string> ScheduledNames();

    TScheduleDialog* OpenScheduleDialog();
    TScheduledDocumentsDialog* OpenScheduledDocuments();
    // The open dialogs of each kind, found among the platform's windows.
    TScheduleDialog* FindScheduleDialog();
    TScheduledDocumentsDialog* FindScheduledDocuments();

    // Runs the event loop until the queue is empty.
    void Pump();
    // A real click at the centre of the control, handled.
    void Click(TControl* control);
    // A real click in row `row` of the scheduled-documents list (twice for a double click).
    void ClickRow(TScheduledDocumentsDialog* dialog, SInt16 row, int clicks = 1);
    void PressKey(UInt8 character, UInt16 keyCode, EventModifiers modifiers = 0,
        EventKind what = keyDown);

    testsupport::TempDir fDir;
    TestDialogHost fHost;
    SInt16 fResources = -1;
    std::vector<TMirrorlaneFile*> fDocuments;
    // Modal dialogs shown (resource ids), the texts they showed, and the answers given by id
    // (item 1 when not listed).
    std::vector<SInt16> fDialogsShown;
    std::vector<std::string> fDialogTexts;
    std::map<SInt16, DialogItemIndex> fAnswers;
};

std::string Text(ConstStr255Param text);
ScheduleRecord MakeRecord(const FSSpec& document, std::vector<int> days, UInt32 timeOfDay,
    SInt16 action = kAfterRunNothing, UInt8 active = 1);

} // namespace scheduledialogtest
