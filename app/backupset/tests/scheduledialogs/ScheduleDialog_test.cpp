// The schedule dialog for the front set: the message for a set never saved, the defaults of a
// new schedule, the sleep action without sleep support, and editing an existing schedule with
// OK (it moves to the end of the list) or Cancel (nothing changes), by clicks and by keys.
#include "ScheduleDialogTestSupport.h"

#include "controls/TCheckBox.h"
#include "controls/TPopUpMenu.h"
#include "controls/TRadioButton.h"
#include "controls/TRadioButtonArray.h"
#include "controls/TRadioButtonGroup.h"
#include "notifications/TClockControl.h"
#include "platform/DateTime.h"
#include "platform/DialogTesting.h"
#include "platform/Memory.h"
#include "scheduledialogs/TScheduleCancelButton.h"
#include "scheduledialogs/TScheduleDialog.h"
#include "scheduledialogs/TScheduleOKButton.h"
#include "scheduledialogs/TScheduleRadioButtonGroup.h"
#include "schedules/CheckSchedules.h"
#include "schedules/TScheduleArray.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace scheduledialogtest;

namespace {

// 8:30 as seconds since midnight: 8*3600 + 30*60 = 30600.
constexpr UInt32 k0830 = 8 * 3600 + 30 * 60;

// Copies the handle's whole contents, so a schedule block can be compared before and after an
// edit.
std::string Bytes(Handle block)
{
    return std::string(*block, size_t(GetHandleSize(block)));
}

} // namespace

// A set never saved gets only the modal with id 4184, which carries the save message. No schedule
// dialog opens and no schedule is added.
TEST_F(ScheduleDialogTest, ASetNeverSavedGetsTheMessageAndNoDialog)
{
    SetFront(MissingSet("Untitled"), false);
    EXPECT_EQ(OpenScheduleDialog(), nullptr);
    EXPECT_EQ(fDialogsShown, std::vector<SInt16>{4184});
    EXPECT_NE(std::find(fDialogTexts.begin(), fDialogTexts.end(),
                  "Please save this backup set before you schedule it."), fDialogTexts.end());
    EXPECT_EQ(fHost.fSchedules->Count(), 0u);
}

// With no front set, scheduling shows no dialog at all, not even the message.
TEST_F(ScheduleDialogTest, WithoutAFrontSetNothingOpens)
{
    EXPECT_EQ(OpenScheduleDialog(), nullptr);
    EXPECT_TRUE(fDialogsShown.empty());
}

struct NewScheduleCase {
    const char* name;
    bool confirm;
};

class NewScheduleTest : public ScheduleDialogTest,
                        public ::testing::WithParamInterface<NewScheduleCase> {};

// A set without a schedule opens with fRecordExists false, every day checked, the active group on
// its second button, the action menu on item 1, and the clock at the current time.
TEST_P(NewScheduleTest, StartsWithEveryDayTheCurrentTimeAndNoAction)
{
    const FSSpec set = WriteSet("Photos");
    SetFront(set);
    // The time is read before opening so the clock can be compared with it.
    UInt32 before = 0;
    GetDateTime(&before);
    TScheduleDialog* dialog = OpenScheduleDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fWindowKind, kScheduleWindowKind);
    EXPECT_FALSE(dialog->fRecordExists);
    for (TCheckBox* day : dialog->fDayChecks)
        EXPECT_EQ(day->GetValue(), 1);
    EXPECT_EQ(dialog->fActiveGroup->GetSelected(), 2);
    EXPECT_EQ(dialog->fActionMenu->GetValue(), 1);
    // The clock shows the time of day at which the dialog opened (to the minute it shows).
    const UInt32 shown = dialog->fTimeControl->GetTimeOfDay();
    const UInt32 expected = SecondsSinceMidnight(before);
    // Adding 86400 before the modulo keeps the difference non-negative across midnight. For
    // example, shown 30 and expected 86390 give (30 + 86400 - 86390) % 86400 = 40, which is within
    // 60.
    EXPECT_LE((shown + 86400 - expected) % 86400, 60u) << shown << " " << expected;

    // static_cast gives both branches of the conditional the common type TControl*.
    Click(GetParam().confirm ? static_cast<TControl*>(dialog->fOKButton) : dialog->fCancelButton);
    EXPECT_EQ(FindScheduleDialog(), nullptr);
    // Cancel leaves the list empty. OK stores exactly one record, which is checked field by field
    // below.
    if (!GetParam().confirm) {
        EXPECT_EQ(fHost.fSchedules->Count(), 0u);
        return;
    }
    ASSERT_EQ(fHost.fSchedules->Count(), 1u);
    const ScheduleRecord stored = ScheduleAt(0);
    EXPECT_EQ(stored.isActive, 1);
    EXPECT_TRUE(std::all_of(std::begin(stored.weekdays), std::end(stored.weekdays),
        [](UInt8 day) { return day == 1; }));
    EXPECT_EQ(stored.afterRunAction, kAfterRunNothing);
    EXPECT_EQ(stored.runState, kScheduleIdle);
    EXPECT_EQ(stored.lastRunTime, 0u);
    EXPECT_EQ(Text(stored.document.name), "Photos");
    EXPECT_EQ(stored.document.parID, set.parID);
    EXPECT_EQ(stored.document.vRefNum, set.vRefNum);
}

INSTANTIATE_TEST_SUITE_P(Buttons, NewScheduleTest,
    ::testing::Values(NewScheduleCase{"OK", true}, NewScheduleCase{"Cancel", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SleepCase {
    const char* name;
    Boolean power;
    SInt16 shownItem;
    bool sleepEnabled;
};

class SleepSupportTest : public ScheduleDialogTest,
                         public ::testing::WithParamInterface<SleepCase> {};

// A stored sleep action shows as item 6 when a power manager is present. Without one, the menu
// shows item 1 and item 6 is disabled. The stored action changes only when Return confirms the
// dialog.
TEST_P(SleepSupportTest, DecidesWhetherSleepCanBeChosen)
{
    const FSSpec set = WriteSet("Mail");
    SetFront(set);
    AddSchedule(MakeRecord(set, {0}, k0830, kAfterRunSleep));
    fHost.fPower = GetParam().power;
    TScheduleDialog* dialog = OpenScheduleDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fActionMenu->GetValue(), GetParam().shownItem);
    EXPECT_EQ(bool(IsMenuItemEnabled(dialog->fActionMenu->GetMenu(), 6)), GetParam().sleepEnabled);
    // The stored schedule keeps its sleep action until the dialog is confirmed.
    EXPECT_EQ(ScheduleAt(0).afterRunAction, kAfterRunSleep);
    PressKey(kReturnCharCode, kVK_Return);
    EXPECT_EQ(ScheduleAt(0).afterRunAction, GetParam().power ? kAfterRunSleep : kAfterRunNothing);
}

INSTANTIATE_TEST_SUITE_P(Machines, SleepSupportTest,
    ::testing::Values(SleepCase{"WithPowerManager", true, 6, true},
        SleepCase{"WithoutPowerManager", false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// How the dialog is ended: the first three endings confirm and the last three cancel.
enum class Ending { kClickOK, kReturn, kEnter, kClickCancel, kEscape, kCommandPeriod };

struct EditCase {
    const char* name;
    Ending ending;
    bool stored;
};

class EditScheduleTest : public ScheduleDialogTest,
                         public ::testing::WithParamInterface<EditCase> {};

// B's schedule sits between A and C. Confirming drops it and appends the edited record, giving A,
// C, B. Cancelling leaves the same handle at index 1 with identical bytes.
TEST_P(EditScheduleTest, OKMovesTheEditedScheduleToTheEndCancelChangesNothing)
{
    const FSSpec a = WriteSet("A");
    const FSSpec b = WriteSet("B");
    const FSSpec c = WriteSet("C");
    AddSchedule(MakeRecord(a, {0, 1}, k0830));
    Handle edited = AddSchedule(MakeRecord(b, {0, 4}, k0830, kAfterRunQuit));
    AddSchedule(MakeRecord(c, {6}, k0830));
    const std::string before = Bytes(edited);
    SetFront(b);
    TScheduleDialog* dialog = OpenScheduleDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->fRecordExists);
    EXPECT_EQ(dialog->fDayChecks[0]->GetValue(), 1);
    EXPECT_EQ(dialog->fDayChecks[1]->GetValue(), 0);
    EXPECT_EQ(dialog->fDayChecks[4]->GetValue(), 1);
    // Item 3 shows the stored quit action.
    EXPECT_EQ(dialog->fActionMenu->GetValue(), 3);
    EXPECT_EQ(dialog->fTimeControl->GetTimeOfDay(), k0830);

    // Monday off, Sunday on, paused, shut down afterwards, and the hour one up on the clock.
    toolbox::testing::SetPopUpMenuHook([](MenuRef, MenuItemIndex) -> MenuItemIndex { return 7; });
    Click(dialog->fDayChecks[0]);
    Click(dialog->fDayChecks[6]);
    // Button 0 of the active group gives the paused state, stored as isActive 0.
    Click(dialog->fActiveGroup->fButtons->GetButton(0));
    Click(dialog->fActionMenu);
    // With the clock's focus on the hours, Up adds an hour: 30600 becomes 34200.
    PressKey(kUpArrowCharCode, kVK_UpArrow);
    EXPECT_EQ(dialog->fTimeControl->GetTimeOfDay(), k0830 + 3600);
    // Nothing reaches the list before the dialog ends.
    EXPECT_EQ(Bytes(edited), before);

    switch (GetParam().ending) {
    case Ending::kClickOK: Click(dialog->fOKButton); break;
    case Ending::kReturn: PressKey(kReturnCharCode, kVK_Return); break;
    case Ending::kEnter: PressKey(kEnterCharCode, 0x4C); break;
    case Ending::kClickCancel: Click(dialog->fCancelButton); break;
    case Ending::kEscape: PressKey(27, kVK_Escape); break;
    case Ending::kCommandPeriod: PressKey('.', 47, cmdKey); break;
    }
    EXPECT_EQ(FindScheduleDialog(), nullptr);
    if (!GetParam().stored) {
        EXPECT_EQ(ScheduledNames(), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(fHost.fSchedules->GetSchedule(1), edited);
        EXPECT_EQ(Bytes(edited), before);
        return;
    }
    EXPECT_EQ(ScheduledNames(), (std::vector<std::string>{"A", "C", "B"}));
    const ScheduleRecord stored = ScheduleAt(2);
    // Day 0 was turned off and day 6 on, while day 4 stays set, so days 4 and 6 are set.
    const UInt8 days[7] = {0, 0, 0, 0, 1, 0, 1};
    EXPECT_EQ(std::memcmp(stored.weekdays, days, 7), 0);
    EXPECT_EQ(stored.isActive, 0);
    EXPECT_EQ(stored.afterRunAction, kAfterRunShutDown);
    EXPECT_EQ(stored.timeOfDay, k0830 + 3600);
}

INSTANTIATE_TEST_SUITE_P(Endings, EditScheduleTest,
    ::testing::Values(EditCase{"ClickOK", Ending::kClickOK, true},
        EditCase{"Return", Ending::kReturn, true}, EditCase{"Enter", Ending::kEnter, true},
        EditCase{"ClickCancel", Ending::kClickCancel, false},
        EditCase{"Escape", Ending::kEscape, false},
        EditCase{"CommandPeriod", Ending::kCommandPeriod, false}),
    [](const auto& info) { return std::string(info.param.name); });

// OK still stores the dialog's values as one record when the schedule it was editing has been
// deleted from the list meanwhile.
TEST_F(ScheduleDialogTest, AScheduleRemovedWhileItsDialogIsOpenIsStoredAsANewOne)
{
    const FSSpec a = WriteSet("A");
    AddSchedule(MakeRecord(a, {2}, k0830));
    SetFront(a);
    TScheduleDialog* dialog = OpenScheduleDialog();
    ASSERT_NE(dialog, nullptr);
    fHost.fSchedules->Delete(0);
    Click(dialog->fOKButton);
    ASSERT_EQ(fHost.fSchedules->Count(), 1u);
    EXPECT_EQ(ScheduleAt(0).weekdays[2], 1);
}

// Tab moves the focus to the minutes, so Up adds 60. Shift-Tab returns to the hours, and an
// auto-repeated Up still adds 3600, giving 30600 + 3600 + 60 = 34260. An auto-repeated Return does
// not close the dialog.
TEST_F(ScheduleDialogTest, TabMovesTheClocksFocusAndRepeatedKeysReachTheClock)
{
    const FSSpec set = WriteSet("Notes");
    AddSchedule(MakeRecord(set, {3}, k0830));
    SetFront(set);
    TScheduleDialog* dialog = OpenScheduleDialog();
    ASSERT_NE(dialog, nullptr);
    // The focus starts on the hours; Tab moves it to the minutes, Shift-Tab back.
    PressKey(kTabCharCode, kVK_Tab);
    PressKey(kUpArrowCharCode, kVK_UpArrow);
    EXPECT_EQ(dialog->fTimeControl->GetTimeOfDay(), k0830 + 60);
    PressKey(kTabCharCode, kVK_Tab, shiftKey);
    PressKey(kUpArrowCharCode, kVK_UpArrow, 0, autoKey);
    EXPECT_EQ(dialog->fTimeControl->GetTimeOfDay(), k0830 + 3600 + 60);
    // A repeated Return is not a press of OK.
    PressKey(kReturnCharCode, kVK_Return, 0, autoKey);
    EXPECT_EQ(FindScheduleDialog(), dialog);
}
