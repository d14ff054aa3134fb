// The file exclusion dialog driven by real clicks and keys: what it shows of the set, what OK
// stores and Cancel leaves alone, the type list with its boxes and Remove button, the keyboard
// focus, and the tolerance menu.
#include "ExclusionDialogFixture.h"

#include "controls/TCheckBox.h"
#include "exclusion/TFileExFirstCharacterTextEdit.h"
#include "exclusion/TFileExIgnoreApplsCheck.h"
#include "exclusion/TFileExIgnoreMLDocsCheck.h"
#include "exclusion/TFileExLabelsButton.h"
#include "exclusion/TFileExLastCharacterTextEdit.h"
#include "exclusion/TFileExOKButton.h"
#include "exclusion/TFileExCancelButton.h"
#include "exclusion/TFileExRemoveButton.h"
#include "exclusion/TTriggerPopUpMenu.h"
#include "lists/TListScrollBar.h"

using namespace exclusiontest;

namespace {

// Virtual key codes, which Key posts together with their characters.
constexpr UInt16 kDeleteKeyCode = 51;
constexpr UInt16 kTabKeyCode = 48;
constexpr UInt16 kEscapeKeyCode = 53;
constexpr UInt16 kReturnKeyCode = 36;

// The field's current text as a std::string.
std::string FieldText(TTextEdit* field)
{
    Str255 text;
    field->GetString(text);
    return Text(text);
}

TEST_F(ExclusionDialogTest, ShowsTheSetsRules)
{
    SetTypes({"TEXT", "APPL"});
    SetText(fSet->excludedNamePrefix, "~");
    SetText(fSet->excludedNameSuffix, ".tmp");
    fSet->ignoreInvisibleItems = true;
    fSet->ignoreAliases = true;
    Open();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(fDialog->fWindowKind, kFileExclusionWindowKind);
    // Rows come out sorted, whatever order the set holds them in.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"APPL", "TEXT"}));
    // The apps box is on because APPL is listed, and the sets box is off because MrLf is not.
    EXPECT_EQ(fDialog->fAppsCheck->GetValue(), 1);
    EXPECT_EQ(fDialog->fSetsCheck->GetValue(), 0);
    EXPECT_EQ(fDialog->fInvisibleCheck->GetValue(), 1);
    EXPECT_EQ(fDialog->fAliasesCheck->GetValue(), 1);
    EXPECT_EQ(FieldText(fDialog->fPrefixField), "~");
    EXPECT_EQ(FieldText(fDialog->fSuffixField), ".tmp");
    // After opening, the list has the focus.
    EXPECT_EQ(fDialog->fFocus, kFocusTypeList);
    EXPECT_FALSE(fDialog->fRemoveButton->IsEnabled()) << "nothing is selected";
    EXPECT_TRUE(fDialog->fLabelsButton->IsEnabled()) << "the first activation enables Labels";
}

TEST_F(ExclusionDialogTest, AliasesBoxStartsOffWhenAliasesAreFollowed)
{
    fSet->ignoreAliases = true;
    // A nonzero aliasHandling makes the box start off even though ignoreAliases is set.
    fSet->aliasHandling = 1;
    Open();
    EXPECT_EQ(fDialog->fAliasesCheck->GetValue(), 0);
    Click(fDialog->fOKButton->fControlRef);
    ASSERT_FALSE(IsOpen());
    // OK writes the box back, so the stored flag becomes false.
    EXPECT_FALSE(fSet->ignoreAliases);
}

// A stored tolerance in seconds, and the menu item it should show.
struct ToleranceCase {
    UInt32 stored;
    SInt16 item;
};

class ToleranceShown : public ExclusionDialogTest,
                       public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(ToleranceShown, MenuShowsTheOfferedValueAndOKKeepsTheStoredOne)
{
    // The item shown depends on the range the value falls in: 0 gives item 1, 1 and 59 give item
    // 2, 120 gives item 3, 3600 and 86399 give item 4, and 90000 gives item 5.
    fSet->dateTolerance = GetParam().stored;
    Open();
    EXPECT_EQ(fDialog->fToleranceMenu->GetValue(), GetParam().item);
    Click(fDialog->fOKButton->fControlRef);
    ASSERT_FALSE(IsOpen());
    // OK without touching the menu keeps the exact stored value, such as 59, rather than a value
    // that stands for the menu item.
    EXPECT_EQ(fSet->dateTolerance, GetParam().stored) << "the menu was not touched";
}

INSTANTIATE_TEST_SUITE_P(Values, ToleranceShown,
    ::testing::Values(ToleranceCase{0, 1}, ToleranceCase{1, 2}, ToleranceCase{59, 2},
        ToleranceCase{120, 3}, ToleranceCase{3600, 4}, ToleranceCase{86399, 4},
        ToleranceCase{90000, 5}),
    [](const ::testing::TestParamInfo<ToleranceCase>& c) {
        // Test names come from the stored value, so each value may appear only once.
        return "Stored" + std::to_string(c.param.stored);
    });

TEST_F(ExclusionDialogTest, ChosenToleranceItemIsStored)
{
    fSet->dateTolerance = 120;
    Open();
    // The pop-up hook picks item 5 without showing a menu.
    toolbox::testing::SetPopUpMenuHook([](MenuRef, MenuItemIndex) { return MenuItemIndex(5); });
    Click(fDialog->fToleranceMenu->fControlRef);
    // Item 5 stands for 86400 seconds, which the dialog keeps until OK copies it to the set.
    EXPECT_EQ(fDialog->fTolerance, 86400u);
    Click(fDialog->fOKButton->fControlRef);
    EXPECT_EQ(fSet->dateTolerance, 86400u);
}

TEST_F(ExclusionDialogTest, OKStoresEverythingAndMarksTheSetDirty)
{
    SetTypes({"TEXT"});
    Open();
    // Turning the sets box on adds MrLf to the list.
    Click(fDialog->fSetsCheck->fControlRef);
    Click(fDialog->fInvisibleCheck->fControlRef);
    Click(fDialog->fAliasesCheck->fControlRef);
    // Tab moves the focus from the list to the prefix field, and the next Tab moves it to the
    // suffix field.
    Key('\t', kTabKeyCode);
    Key('~');
    Key('\t', kTabKeyCode);
    Key('.');
    Key('b');
    Key('a');
    Key('k');
    // Nothing reaches the set before OK.
    EXPECT_FALSE(fSet->isDirty);
    Key('\r', kReturnKeyCode);
    ASSERT_FALSE(IsOpen()) << "Return presses OK";
    EXPECT_TRUE(fSet->isDirty);
    // MrLf is there because of the box.
    EXPECT_EQ(SetTypesStored(), (std::vector<std::string>{"MrLf", "TEXT"}));
    EXPECT_TRUE(fSet->ignoreInvisibleItems);
    EXPECT_TRUE(fSet->ignoreAliases);
    EXPECT_EQ(Text(fSet->excludedNamePrefix), "~");
    EXPECT_EQ(Text(fSet->excludedNameSuffix), ".bak");
}

TEST_F(ExclusionDialogTest, CancelLeavesTheSetUnchanged)
{
    SetTypes({"APPL", "TEXT"});
    SetText(fSet->excludedNamePrefix, "~");
    Open();
    Click(fDialog->fAppsCheck->fControlRef);
    EXPECT_EQ(fDialog->fAppsCheck->GetValue(), 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"TEXT"})) << "turning the box off removes APPL";
    Click(fDialog->fInvisibleCheck->fControlRef);
    Key('\t', kTabKeyCode);
    Key('x');
    // Cancel comes after changes to the list, a box and the prefix field.
    Click(fDialog->fCancelButton->fControlRef);
    ASSERT_FALSE(IsOpen());
    // The set keeps both types, even though the dialog's list had lost APPL.
    EXPECT_EQ(SetTypesStored(), (std::vector<std::string>{"APPL", "TEXT"}));
    EXPECT_FALSE(fSet->ignoreInvisibleItems);
    EXPECT_EQ(Text(fSet->excludedNamePrefix), "~");
    EXPECT_FALSE(fSet->isDirty);
}

TEST_F(ExclusionDialogTest, EscapePressesCancel)
{
    SetTypes({"TEXT"});
    Open();
    Click(fDialog->fAppsCheck->fControlRef);
    // Escape arrives as character 27 with its key code.
    Key(27, kEscapeKeyCode);
    ASSERT_FALSE(IsOpen());
    EXPECT_EQ(SetTypesStored(), (std::vector<std::string>{"TEXT"}));
}

TEST_F(ExclusionDialogTest, TypeBoxesAddSelectAndRemoveTheirTypes)
{
    SetTypes({"TEXT"});
    Open();
    Click(fDialog->fSetsCheck->fControlRef);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"MrLf", "TEXT"}));
    // The type a box adds becomes the selected row.
    EXPECT_EQ(SelectedRow(), "MrLf");
    EXPECT_TRUE(fDialog->fRemoveButton->IsEnabled());
    Click(fDialog->fAppsCheck->fControlRef);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"APPL", "MrLf", "TEXT"}));
    // Turning both boxes off removes both types again.
    Click(fDialog->fAppsCheck->fControlRef);
    Click(fDialog->fSetsCheck->fControlRef);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"TEXT"}));
}

TEST_F(ExclusionDialogTest, RemoveDeletesTheSelectedTypeAndTurnsItsBoxOff)
{
    SetTypes({"APPL", "TEXT"});
    Open();
    // In the sorted list, row 0 is APPL.
    ClickRow(0);
    EXPECT_EQ(SelectedRow(), "APPL");
    ASSERT_TRUE(fDialog->fRemoveButton->IsEnabled()) << "a selection enables Remove";
    Click(fDialog->fRemoveButton->fControlRef);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"TEXT"}));
    EXPECT_EQ(fDialog->fAppsCheck->GetValue(), 0);
    // After the removal, nothing is selected.
    EXPECT_FALSE(fDialog->fRemoveButton->IsEnabled());
}

TEST_F(ExclusionDialogTest, DeleteKeyOnMrLfTurnsItsBoxOff)
{
    SetTypes({"MrLf", "TEXT"});
    Open();
    ASSERT_EQ(fDialog->fSetsCheck->GetValue(), 1);
    Key('m');   // typing selects the row
    ASSERT_EQ(SelectedRow(), "MrLf");
    // Delete arrives as character 8 with its key code. Removing MrLf this way also turns the sets
    // box off.
    Key(8, kDeleteKeyCode);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"TEXT"}));
    EXPECT_EQ(fDialog->fSetsCheck->GetValue(), 0);
    EXPECT_FALSE(fDialog->fRemoveButton->IsEnabled());
    Key(8, kDeleteKeyCode);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"TEXT"})) << "nothing selected, nothing deleted";
}

TEST_F(ExclusionDialogTest, TabMovesTheFocusAndSelectsTheFieldsText)
{
    SetText(fSet->excludedNamePrefix, "~tmp");
    SetText(fSet->excludedNameSuffix, ".bak");
    Open();
    struct Step {
        EventModifiers modifiers;
        SInt16 focus;
    };
    // Tab goes from prefix to suffix to list, and Shift-Tab runs the other way, starting from the
    // list where the plain Tabs end.
    const Step steps[] = {{0, kFocusPrefixField}, {0, kFocusSuffixField}, {0, kFocusTypeList},
        {shiftKey, kFocusSuffixField}, {shiftKey, kFocusPrefixField}, {shiftKey, kFocusTypeList}};
    for (const Step& step : steps) {
        Key('\t', kTabKeyCode, step.modifiers);
        EXPECT_EQ(fDialog->fFocus, step.focus);
        // FocusedField is null when the list has the focus, so only the fields are checked.
        if (TFileExTextEdit* field = fDialog->FocusedField()) {
            EXPECT_EQ(field->GetSelStart(), 0);
            EXPECT_EQ(field->GetSelEnd(), field->GetLength()) << "the whole text is selected";
        }
    }
}

TEST_F(ExclusionDialogTest, ClicksMoveTheFocusAndKeysFollowIt)
{
    SetTypes({"APPL", "TEXT"});
    Open();
    Rect view{};
    fDialog->fSuffixField->GetViewRect(&view);
    // A point 4 pixels inside the suffix field's view rect.
    ClickAt(Point{SInt16(view.top + 4), SInt16(view.left + 4)});
    EXPECT_EQ(fDialog->fFocus, kFocusSuffixField);
    Key('z');
    EXPECT_EQ(FieldText(fDialog->fSuffixField), "z");
    // The typed character went to the field, not to the list's type-to-select.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"APPL", "TEXT"}));
    ClickRow(1);
    EXPECT_EQ(fDialog->fFocus, kFocusTypeList);
    EXPECT_EQ(SelectedRow(), "TEXT");
    // Typing 'a' selects APPL, which shows keys reach the list again.
    Key('a');
    EXPECT_EQ(SelectedRow(), "APPL") << "keys go to the list again";
    EXPECT_EQ(FieldText(fDialog->fSuffixField), "z");
}

} // namespace

namespace {

TEST_F(ExclusionDialogTest, ClickOnTheListsScrollBarScrollsIt)
{
    // Twelve types are more than the list's view shows, so its scroll bar has a range.
    SetTypes({"AAAA", "BBBB", "CCCC", "DDDD", "EEEE", "FFFF", "GGGG", "HHHH", "IIII", "JJJJ",
        "KKKK", "LLLL"});
    Open();
    ASSERT_NE(fDialog->fTypeList->fVScrollBar, nullptr);
    ControlRef bar = fDialog->fTypeList->fVScrollBar->fControlRef;
    ASSERT_GT(GetControlMaximum(bar), 0) << "more rows than fit";
    Rect bounds{};
    GetControlBounds(bar, &bounds);
    // 4 pixels above the bar's bottom edge, inside the down arrow.
    ClickAt(Point{SInt16(bounds.bottom - 4), SInt16((bounds.left + bounds.right) / 2)});
    EXPECT_GT(GetControlValue(bar), 0) << "the down arrow scrolled the list";
    // Clicking the scroll bar leaves the focus on the list.
    EXPECT_EQ(fDialog->fFocus, kFocusTypeList);
}

} // namespace
