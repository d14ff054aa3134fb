// The scheduled-documents dialog: its rows and the selected schedule's details, removing a
// schedule, opening a scheduled document (which closes the list and opens the schedule dialog),
// and a document that cannot be opened. Also the pictures of both dialogs for the documentation.
#include "ScheduleDialogTestSupport.h"

#include "controls/TButton.h"
#include "controls/TCheckBox.h"
#include "platform/DateStrings.h"
#include "platform/ToolboxTesting.h"
#include "platform/Files.h"
#include "scheduledialogs/TScheduleDialog.h"
#include "scheduledialogs/TScheduledDocumentsDialog.h"
#include "scheduledialogs/TScheduledDocumentsList.h"
#include "scheduledialogs/TScheduledDocumentsOKButton.h"
#include "scheduledialogs/TScheduledDocumentsOpenButton.h"
#include "scheduledialogs/TScheduledDocumentsRemoveButton.h"
#include "schedules/TScheduleArray.h"
#include "settings/TMirrorlaneFile.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>

using namespace scheduledialogtest;

namespace {

// 8:30 as seconds since midnight: 30600.
constexpr UInt32 k0830 = 8 * 3600 + 30 * 60;

struct Details {
    std::string days, time, action, state;
};

// One buffer is reused: each Text call copies the buffer before the next method overwrites it.
Details DetailsOf(TScheduledDocumentsDialog* dialog)
{
    Str255 text;
    Details d;
    dialog->WeekdaysText(text);
    d.days = Text(text);
    dialog->TimeText(text);
    d.time = Text(text);
    dialog->ActionText(text);
    d.action = Text(text);
    dialog->StateText(text);
    d.state = Text(text);
    return d;
}

// Reads column 0 of every row, from top to bottom.
std::vector<std::string> Rows(TScheduledDocumentsDialog* dialog)
{
    std::vector<std::string> rows;
    for (SInt16 row = 0; row < dialog->fDocumentList->RowCount(); ++row) {
        Str255 text;
        dialog->fDocumentList->GetCellText(text, 0, row);
        rows.push_back(Text(text));
    }
    return rows;
}

// The tests treat a control as active when it is enabled.
bool Active(TControl* control)
{
    return control->IsEnabled();
}

} // namespace

// The documents need not exist, because the list is built from the schedule records alone. Rows
// follow the list's order.
TEST_F(ScheduleDialogTest, RowsNameTheDocumentsAndDetailsFollowTheSelection)
{
    AddSchedule(MakeRecord(MissingSet("Photos"), {0, 4}, k0830, kAfterRunLogOut));
    AddSchedule(MakeRecord(MissingSet("Mail"), {5, 6}, 0, kAfterRunNothing, 0));
    TScheduledDocumentsDialog* dialog = OpenScheduledDocuments();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Photos", "Mail"}));
    // Nothing selected: no details, and nothing to open or remove.
    const Details none = DetailsOf(dialog);
    // Concatenating the four texts checks that all of them are empty in one comparison.
    EXPECT_EQ(none.days + none.time + none.action + none.state, "");
    EXPECT_FALSE(Active(dialog->fOpenButton));
    EXPECT_FALSE(Active(dialog->fRemoveButton));
    EXPECT_TRUE(Active(dialog->fOKButton));

    ClickRow(dialog, 0);
    EXPECT_TRUE(Active(dialog->fOpenButton));
    EXPECT_TRUE(Active(dialog->fRemoveButton));
    Str255 time;
    // The expected time comes from TimeString itself, not from a fixed string.
    TimeString(k0830, false, time);
    Details d = DetailsOf(dialog);
    // Weekday indices 0 and 4 are shown as Monday and Friday.
    EXPECT_EQ(d.days, "Monday, Friday");
    EXPECT_EQ(d.time, Text(time));
    EXPECT_EQ(d.action, "Log out");
    EXPECT_EQ(d.state, "Active");

    // The arrow key moves the selection; the details follow.
    PressKey(kDownArrowCharCode, kVK_DownArrow);
    d = DetailsOf(dialog);
    EXPECT_EQ(d.days, "Saturday, Sunday");
    EXPECT_EQ(d.action, "Nothing");
    EXPECT_EQ(d.state, "Paused");

    // Return closes the list like OK and removes nothing, so both schedules remain.
    PressKey(kReturnCharCode, kVK_Return);
    EXPECT_EQ(FindScheduledDocuments(), nullptr);
    EXPECT_EQ(fHost.fSchedules->Count(), 2u);
}

// Removal goes by position: row 1 is the second schedule, so B goes and A and C remain. Nothing is
// selected afterwards, so Remove turns off.
TEST_F(ScheduleDialogTest, RemovingARowRemovesTheScheduleAtTheSamePosition)
{
    for (const char* name : {"A", "B", "C"})
        AddSchedule(MakeRecord(MissingSet(name), {0}, k0830));
    TScheduledDocumentsDialog* dialog = OpenScheduledDocuments();
    ASSERT_NE(dialog, nullptr);
    ClickRow(dialog, 1);
    Click(dialog->fRemoveButton);
    EXPECT_EQ(ScheduledNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(Active(dialog->fRemoveButton));
    // Rows still match schedules: removing the new row 1 removes C. (Row 0 is clicked first:
    // the list takes two quick clicks on one row for a double click, even with a click
    // elsewhere between them.)
    ClickRow(dialog, 0);
    ClickRow(dialog, 1);
    Click(dialog->fRemoveButton);
    // Only A remains, and no modal dialog was shown at any point.
    EXPECT_EQ(ScheduledNames(), std::vector<std::string>{"A"});
    EXPECT_TRUE(fDialogsShown.empty());
}

enum class OpenBy { kButton, kDoubleClick };

struct OpenCase {
    const char* name;
    OpenBy by;
};

class OpenDocumentTest : public ScheduleDialogTest, public ::testing::WithParamInterface<OpenCase> {};

// Both ways close the list and read Projects from disk through the host. They then open the
// schedule dialog on that exact schedule handle, with days 2 and 3 set and day 0 clear.
TEST_P(OpenDocumentTest, ClosesTheListAndOpensTheScheduleDialogForThatSet)
{
    AddSchedule(MakeRecord(MissingSet("Other"), {1}, 0));
    const FSSpec set = WriteSet("Projects");
    Handle schedule = AddSchedule(MakeRecord(set, {2, 3}, k0830, kAfterRunQuit));
    TScheduledDocumentsDialog* dialog = OpenScheduledDocuments();
    ASSERT_NE(dialog, nullptr);
    if (GetParam().by == OpenBy::kButton) {
        ClickRow(dialog, 1);
        Click(dialog->fOpenButton);
    } else {
        // Two clicks posted before one Pump arrive as a double click on row 1.
        ClickRow(dialog, 1, 2);
    }
    EXPECT_EQ(FindScheduledDocuments(), nullptr);
    ASSERT_EQ(fHost.fOpened.size(), 1u);
    EXPECT_EQ(Text(fHost.fOpened[0].second->fileSpec.name), "Projects");
    TScheduleDialog* scheduleDialog = FindScheduleDialog();
    ASSERT_NE(scheduleDialog, nullptr);
    EXPECT_TRUE(scheduleDialog->fRecordExists);
    EXPECT_EQ(scheduleDialog->fOriginal, schedule);
    EXPECT_EQ(scheduleDialog->fDayChecks[2]->GetValue(), 1);
    EXPECT_EQ(scheduleDialog->fDayChecks[0]->GetValue(), 0);
    EXPECT_TRUE(fDialogsShown.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, OpenDocumentTest,
    ::testing::Values(OpenCase{"OpenButton", OpenBy::kButton}, OpenCase{"DoubleClick", OpenBy::kDoubleClick}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreadableCase {
    const char* name;
    bool openElsewhere;          // the document exists and is open for writing already
    DialogItemIndex answer;      // to the removal question
    bool asked;
    bool removed;
    bool scheduleDialog;
};

class UnreadableDocumentTest : public ScheduleDialogTest,
                               public ::testing::WithParamInterface<UnreadableCase> {};

// A missing document makes the open fail, and dialog 139 asks about removal: answer 1 removes the
// schedule and answer 2 keeps it. When the set is already open in another window, no question is
// asked, no second copy is opened, and the schedule dialog appears. The list closes in every case.
TEST_P(UnreadableDocumentTest, OffersToRemoveTheScheduleUnlessTheSetIsOpenAlready)
{
    const UnreadableCase c = GetParam();
    const FSSpec set = c.openElsewhere ? WriteSet("Archive") : MissingSet("Archive");
    AddSchedule(MakeRecord(set, {0}, k0830));
    if (c.openElsewhere) {
        // Another window holds the set open for writing.
        ASSERT_EQ(fHost.OpenDocumentBehind(set, nullptr), noErr);
        ASSERT_EQ(fHost.fOpened.size(), 1u);
    }
    // The answer is set before the list opens, so the hook finds it when the question appears.
    fAnswers[139] = c.answer;
    TScheduledDocumentsDialog* dialog = OpenScheduledDocuments();
    ASSERT_NE(dialog, nullptr);
    ClickRow(dialog, 0);
    Click(dialog->fOpenButton);

    EXPECT_EQ(std::count(fDialogsShown.begin(), fDialogsShown.end(), 139), c.asked ? 1 : 0);
    if (c.asked)
        EXPECT_NE(std::find(fDialogTexts.begin(), fDialogTexts.end(),
                      "The backup set “Archive” cannot be opened. Remove its schedule?"),
            fDialogTexts.end());
    EXPECT_EQ(fHost.fSchedules->Count(), c.removed ? 0u : 1u);
    EXPECT_EQ(FindScheduledDocuments(), nullptr);
    EXPECT_EQ(FindScheduleDialog() != nullptr, c.scheduleDialog);
    EXPECT_EQ(fHost.fOpened.size(), c.openElsewhere ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableDocumentTest,
    ::testing::Values(UnreadableCase{"MissingRemoved", false, 1, true, true, false},
        UnreadableCase{"MissingKept", false, 2, true, false, false},
        UnreadableCase{"OpenForWritingIsSilent", true, 1, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Draws both dialogs with sample data and saves their images. First the list with row 0 selected,
// then the schedule dialog for Photos after Return has closed the list.
TEST_F(ScheduleDialogTest, PicturesOfBothDialogs)
{
    const FSSpec set = WriteSet("Photos");
    AddSchedule(MakeRecord(set, {0, 2, 4}, k0830, kAfterRunLogOut));
    AddSchedule(MakeRecord(MissingSet("Mail"), {5, 6}, 20 * 3600, kAfterRunNothing, 0));
    TScheduledDocumentsDialog* list = OpenScheduledDocuments();
    ASSERT_NE(list, nullptr);
    ClickRow(list, 0);
    list->Draw();
    EXPECT_TRUE(toolbox::testing::SaveWindowImage(list->fWindowRef,
        QString::fromStdString(testsupport::ScreenshotPath("scheduled-documents.png").string())));
    PressKey(kReturnCharCode, kVK_Return);

    SetFront(set);
    TScheduleDialog* dialog = OpenScheduleDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Draw();
    EXPECT_TRUE(toolbox::testing::SaveWindowImage(dialog->fWindowRef,
        QString::fromStdString(testsupport::ScreenshotPath("schedule-dialog.png").string())));
}

namespace {

// The darkest gray level among the pixels of the rectangle (local coordinates) of the window.
int DarkestIn(WindowRef window, const QRect& area)
{
    const QImage image = toolbox::testing::WindowImage(window);
    int darkest = 255;
    // QRect's bottom() and right() are inclusive (top + height - 1 and left + width - 1), so
    // exactly the rectangle's pixels are scanned. qGray runs from 0 for black to 255 for white.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

TEST_F(ScheduleDialogTest, AnInactiveListDialogGraysItsTextAndKeepsOpenAndRemoveOffWithoutSelection)
{
    AddSchedule(MakeRecord(MissingSet("Photos"), {0}, k0830));
    TScheduledDocumentsDialog* dialog = OpenScheduledDocuments();
    ASSERT_NE(dialog, nullptr);
    // The captions' column, right of the list.
    const QRect captions(199, 14, 50, 140);
    dialog->Draw();
    const int active = DarkestIn(dialog->fWindowRef, captions);
    dialog->Deactivate();
    dialog->Draw();
    const int inactive = DarkestIn(dialog->fWindowRef, captions);
    // Active text must be near black, and inactive text more than 40 levels lighter. For example,
    // 20 when active and 70 when inactive pass.
    EXPECT_LT(active, 60);
    EXPECT_GT(inactive, active + 40);

    // Coming back to the front re-enables OK only: there is still no selection.
    dialog->Activate();
    EXPECT_TRUE(Active(dialog->fOKButton));
    EXPECT_FALSE(Active(dialog->fOpenButton));
    EXPECT_FALSE(Active(dialog->fRemoveButton));
}
