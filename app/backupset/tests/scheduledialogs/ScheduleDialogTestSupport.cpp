/*
 * Implements the host and fixture for the schedule-dialog tests. The host answers the dialogs from
 * its own schedule array and front set, and opens documents by reading them from disk into new
 * windows placed behind a given window. SetUp opens the application's resource file, creates the
 * global event loop, installs the host, and hooks modal dialogs to record each one and answer it
 * from fAnswers. TearDown frees open dialogs first, then opened windows and documents, then the
 * host, the schedule list and the event loop. Tests post real clicks and keys and then call Pump,
 * which lets the event loop handle them.
 */
#include "ScheduleDialogTestSupport.h"

#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "controls/TControl.h"
#include "errors/LastError.h"
#include "platform/DialogTesting.h"
#include "platform/Errors.h"
#include "platform/FileResources.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/StringComparison.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"
#include "scheduledialogs/ScheduleMenuCommands.h"
#include "scheduledialogs/TScheduleDialog.h"
#include "scheduledialogs/TScheduledDocumentsDialog.h"
#include "scheduledialogs/TScheduledDocumentsList.h"
#include "schedules/TScheduleArray.h"
#include "settings/TMirrorlaneFile.h"
#include "windows/TWindow.h"
#include "windows/WindowLayering.h"

#include <cstring>

namespace scheduledialogtest {

// Copies a Pascal string: the length comes from byte 0 and the characters follow it.
std::string Text(ConstStr255Param text)
{
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Builds a schedule record with only the listed weekdays set. Each day indexes weekdays directly,
// so it must lie within that array.
ScheduleRecord MakeRecord(const FSSpec& document, std::vector<int> days, UInt32 timeOfDay,
    SInt16 action, UInt8 active)
{
    ScheduleRecord record;
    // Clearing weekdays first leaves only the listed days set.
    std::memset(record.weekdays, 0, sizeof record.weekdays);
    for (int day : days)
        record.weekdays[day] = 1;
    record.timeOfDay = timeOfDay;
    record.document = document;
    record.afterRunAction = action;
    record.isActive = active;
    return record;
}

// Searches linearly for the first schedule whose document matches the front set's volume, parent
// directory and name. EqualString is called with both flags true, so the comparison is case- and
// diacritic-sensitive.
Handle TestDialogHost::FindScheduleOfFrontSet()
{
    // With no front set or no schedule list there is nothing to match.
    if (!fFront || !fSchedules)
        return nullptr;
    for (UInt32 i = 0; i < fSchedules->Count(); ++i) {
        ScheduleRecord record;
        ReadSchedule(fSchedules->GetSchedule(i), record);
        const FSSpec& front = fFront->fileSpec;
        if (record.document.vRefNum == front.vRefNum && record.document.parID == front.parID
            && EqualString(record.document.name, front.name, true, true))
            return fSchedules->GetSchedule(i);
    }
    return nullptr;
}

// Reads the set from disk. On success the window goes behind `behind`, is shown, and is recorded
// as the new front set. On failure both objects are freed and the error left in gLastError is
// returned.
OSErr TestDialogHost::OpenDocumentBehind(const FSSpec& document, WindowRef behind)
{
    auto* window = new TWindow;
    window->Init(0);
    auto* set = new TMirrorlaneFile;
    set->Init();
    set->fileSpec = document;
    // Resetting gLastError first makes the returned error come from this read and not from an
    // earlier failure.
    gLastError = noErr;
    if (!set->ReadFromDisk()) {
        const OSErr result = gLastError;
        set->Free();
        window->Free();
        return result;
    }
    SendBehind(window->fWindowRef, behind);
    window->Show();
    // The pair is kept so TearDown can free it.
    fOpened.emplace_back(window, set);
    fFront = set;
    return noErr;
}

void ScheduleDialogTest::SetUp()
{
    // The resource file is found beside the built binaries. A result of -1 means it could not be
    // opened, and the ASSERT stops the test.
    fResources = OpenResFileAtPath((testsupport::BinaryDir() / "app" / "mirrorlane.rsrc").c_str(), fsRdPerm);
    ASSERT_NE(fResources, -1) << "the application's resources are built";
    toolbox::testing::ResetInput();
    gEventLoop = new TEventLoop;
    gEventLoop->Init();
    gEventLoop->fInFront = true;
    fHost.fSchedules = new TScheduleArray;
    fHost.fSchedules->Init();
    // Dialogs reach the schedule list and the front set through this host, so it must be installed
    // before any dialog opens.
    SetScheduleDialogHost(&fHost);
    // Records the dialog's resource id and every item's displayed text, then returns the item
    // mapped to that id in fAnswers, or item 1 when none is mapped.
    toolbox::testing::SetModalDialogHook([this](const toolbox::testing::ModalDialogInfo& info) {
        fDialogsShown.push_back(info.resourceID);
        for (DialogItemIndex item = 1; item <= CountDITL(info.dialog); ++item)
            fDialogTexts.push_back(toolbox::testing::DialogItemDisplayText(info.dialog, item).toStdString());
        auto answer = fAnswers.find(info.resourceID);
        return answer == fAnswers.end() ? DialogItemIndex(1) : answer->second;
    });
}

void ScheduleDialogTest::TearDown()
{
    // The loop repeats while such a dialog is still found among the windows, so each Free must
    // take its window out of the list.
    while (TScheduleDialog* dialog = FindScheduleDialog())
        dialog->Free();
    while (TScheduledDocumentsDialog* dialog = FindScheduledDocuments())
        dialog->Free();
    for (auto& [window, set] : fHost.fOpened) {
        set->Free();
        window->Free();
    }
    for (TMirrorlaneFile* set : fDocuments)
        set->Free();
    // The host is detached before its schedule array is freed.
    SetScheduleDialogHost(nullptr);
    fHost.fSchedules->Free();
    toolbox::testing::SetModalDialogHook({});
    toolbox::testing::SetPopUpMenuHook({});
    gEventLoop->Free();
    gEventLoop = nullptr;
    toolbox::testing::ResetInput();
    // The file is closed only when SetUp managed to open it.
    if (fResources != -1)
        CloseResFile(fResources);
}

// Creates the file with the given creator and type plus a resource fork. No data is written to it.
FSSpec ScheduleDialogTest::WriteSet(const std::string& name)
{
    const fs::path path = fDir.Path() / name;
    FSSpec spec = classlibtest::SpecFor(path);
    EXPECT_EQ(FSpCreate(&spec, FOUR_CHAR("MrLk"), FOUR_CHAR("MrLf"), 0), noErr);
    CreateResourceForkAtPath(path.c_str());
    return spec;
}

// Only builds the specification, and nothing is created, so opening it fails.
FSSpec ScheduleDialogTest::MissingSet(const std::string& name)
{
    return classlibtest::SpecFor(fDir.Path() / name);
}

// The set is never read from disk, and onDisk false marks a set never saved. It is kept in
// fDocuments for TearDown and becomes the host's front set.
TMirrorlaneFile* ScheduleDialogTest::SetFront(const FSSpec& document, Boolean onDisk)
{
    auto* set = new TMirrorlaneFile;
    set->Init();
    set->fileSpec = document;
    set->onDisk = onDisk;
    fDocuments.push_back(set);
    fHost.fFront = set;
    return set;
}

// The block is returned so tests can compare handle identity later.
Handle ScheduleDialogTest::AddSchedule(const ScheduleRecord& record)
{
    Handle block = NewScheduleBlock(record);
    fHost.fSchedules->AddSchedule(block);
    return block;
}

ScheduleRecord ScheduleDialogTest::ScheduleAt(UInt32 index)
{
    ScheduleRecord record;
    ReadSchedule(fHost.fSchedules->GetSchedule(index), record);
    return record;
}

std::vector<std::string> ScheduleDialogTest::ScheduledNames()
{
    std::vector<std::string> names;
    for (UInt32 i = 0; i < fHost.fSchedules->Count(); ++i)
        names.push_back(Text(ScheduleAt(i).document.name));
    return names;
}

// Walks the window list front to back and returns the first window whose object is a schedule
// dialog.
TScheduleDialog* ScheduleDialogTest::FindScheduleDialog()
{
    for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w))
        if (auto* dialog = dynamic_cast<TScheduleDialog*>(WindowObjectOf(w)))
            return dialog;
    return nullptr;
}

TScheduledDocumentsDialog* ScheduleDialogTest::FindScheduledDocuments()
{
    for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w))
        if (auto* dialog = dynamic_cast<TScheduledDocumentsDialog*>(WindowObjectOf(w)))
            return dialog;
    return nullptr;
}

// Pump handles the events the command leads to before the dialog is searched for.
TScheduleDialog* ScheduleDialogTest::OpenScheduleDialog()
{
    ScheduleFrontSet();
    Pump();
    return FindScheduleDialog();
}

TScheduledDocumentsDialog* ScheduleDialogTest::OpenScheduledDocuments()
{
    ShowScheduledDocuments();
    Pump();
    return FindScheduledDocuments();
}

// Handles at most 50 events. Because of the i > 0 guard, DoEvent runs at least once even on an
// empty queue. After that the loop stops as soon as EventAvail reports nothing pending. The cap
// bounds the loop if events keep arriving.
void ScheduleDialogTest::Pump()
{
    for (int i = 0; i < 50; ++i) {
        EventRecord peek{};
        if (!EventAvail(everyEvent, &peek) && i > 0)
            break;
        gEventLoop->DoEvent();
    }
}

void ScheduleDialogTest::Click(TControl* control)
{
    ASSERT_NE(control, nullptr);
    Rect bounds{};
    GetControlBounds(control->fControlRef, &bounds);
    // A Point is {v, h}, vertical first. For example, bounds with top 10, left 20, bottom 30 and
    // right 80 give v 20 and h 50.
    Point point{SInt16((bounds.top + bounds.bottom) / 2), SInt16((bounds.left + bounds.right) / 2)};
    // The bounds are local to the control's window, so that port must be current before
    // LocalToGlobal produces the screen point the posted click needs.
    SetPortWindowPort(control->fWindow->fWindowRef);
    LocalToGlobal(&point);
    toolbox::testing::PostClick(point);
    Pump();
}

// Targets 20 pixels in from the list's left edge, at the vertical middle of the row. With a view
// top of 14 and 16-pixel cells, row 1 lands at 14 + 16 + 8 = 38. All clicks are posted before a
// single Pump, so two of them arrive as a double click.
void ScheduleDialogTest::ClickRow(TScheduledDocumentsDialog* dialog, SInt16 row, int clicks)
{
    TScheduledDocumentsList* list = dialog->fDocumentList;
    Point point{SInt16(list->fViewRect.top + list->fCellSize.v * row + list->fCellSize.v / 2),
        SInt16(list->fViewRect.left + 20)};
    SetPortWindowPort(dialog->fWindowRef);
    LocalToGlobal(&point);
    for (int i = 0; i < clicks; ++i)
        toolbox::testing::PostClick(point);
    Pump();
}

void ScheduleDialogTest::PressKey(UInt8 character, UInt16 keyCode, EventModifiers modifiers,
    EventKind what)
{
    EventRecord e{};
    e.what = what;
    // The key code goes in bits 8 to 15 and the character in the low byte. For example, key code
    // 0x01 with character 0x61 gives 0x0161.
    e.message = (unsigned long)(keyCode) << 8 | character;
    e.when = TickCount();
    e.modifiers = modifiers;
    PostEventRecord(e);
    Pump();
}

} // namespace scheduledialogtest
