// Controls and menus from resources: every field of 'CNTL' records, the definition ids, pop-up
// buttons that load their 'MENU', and records too short for their fields.
#include "ControlFixture.h"
#include "ToolboxResources.h"

#include "platform/Menus.h"

using namespace toolboxtest;

namespace {

// Each test also gets its own resource file, which its constructor makes current, so resources
// added through fFile are the ones GetNewControl and GetMenu read.
class ControlResourceTest : public ControlTest {
protected:
    // Built with the fixture object, before SetUp runs, and closed when the fixture is destroyed,
    // after TearDown.
    ResourceFile fFile;
};

TEST_F(ControlResourceTest, ControlRecordGivesBoundsValuesTitleAndReference)
{
    // The helper takes the maximum before the minimum, in record order, so "1, 0" gives maximum 1
    // and minimum 0, with value 1.
    fFile.Add("CNTL", 130, ControlRecordBytes({240, 20, 258, 220}, 1, true, 1, 0,
        kControlCheckBoxProc, 0x4D724C6B, "Run when opened"));
    ControlRef c = GetNewControl(130, fWindow);
    ASSERT_NE(c, nullptr);
    Rect r;
    GetControlBounds(c, &r);
    EXPECT_EQ(r.top, 240);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.bottom, 258);
    EXPECT_EQ(r.right, 220);
    EXPECT_EQ(GetControlValue(c), 1);
    EXPECT_EQ(GetControlMinimum(c), 0);
    EXPECT_EQ(GetControlMaximum(c), 1);
    EXPECT_TRUE(IsControlVisible(c));
    // The 32-bit reference in the record comes back as the pointer-sized reference, so it is
    // compared as an integer.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(GetControlReference(c)), 0x4D724C6Bu);
    Str255 title;
    GetControlTitle(c, title);
    EXPECT_EQ(Text(title), "Run when opened");
    EXPECT_EQ(GetControlOwner(c), fWindow);
}

TEST_F(ControlResourceTest, InvisibleControlStaysHiddenUntilShown)
{
    // A zero visible byte makes the control hidden from the start.
    fFile.Add("CNTL", 131, ControlRecordBytes({10, 10, 30, 100}, 0, false, 1, 0, pushButProc, 0,
        "OK"));
    ControlRef c = GetNewControl(131, fWindow);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(IsControlVisible(c));
    ShowControl(c);
    EXPECT_TRUE(IsControlVisible(c));
}

TEST_F(ControlResourceTest, MissingDamagedOrUnknownControlsAreRefused)
{
    Bytes cut = ControlRecordBytes({10, 10, 30, 100}, 0, true, 1, 0, pushButProc, 0, "Cancel");
    // "Cancel" has six characters, so after cutting three the length byte still claims six while
    // only three remain.
    cut.resize(cut.size() - 3);   // the title runs past the end
    fFile.Add("CNTL", 140, cut);
    // Ten bytes do not even reach the procID, which sits at offset 16 of the 22 fixed bytes.
    fFile.Add("CNTL", 141, Bytes(10, 0));
    fFile.Add("CNTL", 142, ControlRecordBytes({10, 10, 30, 100}, 0, true, 1, 0, 4242, 0, "?"));
    // Id 139 was never added, so this is the missing case.
    EXPECT_EQ(GetNewControl(139, fWindow), nullptr);
    EXPECT_EQ(GetNewControl(140, fWindow), nullptr);
    EXPECT_EQ(GetNewControl(141, fWindow), nullptr);
    EXPECT_EQ(GetNewControl(142, fWindow), nullptr);
    EXPECT_EQ(GetNewControl(140, nullptr), nullptr);
}

TEST_F(ControlResourceTest, EveryKindOfControlIsMadeFromItsDefinitionId)
{
    const SInt16 kinds[] = {pushButProc, checkBoxProc, radioButProc, pushButProc + useWFont,
        scrollBarProc, popupMenuProc, kControlPushButtonProc, kControlCheckBoxProc,
        kControlRadioButtonProc, kControlScrollBarLiveProc, kControlPopupButtonProc,
        kControlProgressBarProc, kControlLittleArrowsProc, kControlClockTimeProc,
        kControlClockDateProc, kControlIconProc, kControlIconSuiteNoTrackProc,
        kControlBevelButtonNormalBevelProc, kControlGroupBoxTextTitleProc, kControlUserPaneProc,
        kControlSeparatorLineProc};
    // Each kind gets its own id from 200 upward, and the streamed procID names whichever kind
    // fails.
    SInt16 id = 200;
    for (SInt16 proc : kinds) {
        fFile.Add("CNTL", id, ControlRecordBytes({10, 10, 30, 150}, 0, true, 1, 0, proc, 0, "x"));
        EXPECT_NE(GetNewControl(id, fWindow), nullptr) << "procID " << proc;
        ++id;
    }
}

TEST_F(ControlResourceTest, PopupLoadsItsMenuAndRangesOverItsItems)
{
    // {"Sleep", false} clears bit 3 of the enable flags (index 2 plus 1), so item 3 reads disabled
    // and item 4 stays enabled.
    fFile.Add("MENU", 165, MenuRecordBytes(165, "Action", {{"Nothing"}, {"Quit"},
        {"Sleep", false}, {"Shut down"}}));
    // A pop-up's minimum names its menu and its maximum is the width of its title.
    fFile.Add("CNTL", 150, ControlRecordBytes({10, 10, 30, 250}, 0, true, 80, 165,
        kControlPopupButtonProc, 0, "After run:"));
    ControlRef c = GetNewControl(150, fWindow);
    ASSERT_NE(c, nullptr);
    MenuRef menu = GetControlPopupMenuHandle(c);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuID(menu), 165);
    EXPECT_EQ(CountMenuItems(menu), 4);
    EXPECT_FALSE(IsMenuItemEnabled(menu, 3));
    EXPECT_TRUE(IsMenuItemEnabled(menu, 4));
    // The record's value 0, maximum 80 and minimum 165 are replaced: the range becomes 1 to the
    // number of items, 4, and the value rises to 1.
    EXPECT_EQ(GetControlMinimum(c), 1);
    EXPECT_EQ(GetControlMaximum(c), 4);
    EXPECT_EQ(GetControlValue(c), 1);
    SInt16 menuID = 0;
    // The menu id can also be read as 2 bytes of control data.
    EXPECT_EQ(GetControlData(c, 0, kControlPopupButtonMenuIDTag, sizeof(menuID), &menuID,
        nullptr), noErr);
    EXPECT_EQ(menuID, 165);
}

TEST_F(ControlResourceTest, PopupWithoutItsMenuHasAnEmptyOne)
{
    // Menu 999 is never added, yet the control is still made.
    fFile.Add("CNTL", 151, ControlRecordBytes({10, 10, 30, 250}, 0, true, 0, 999,
        popupMenuProc, 0, ""));
    ControlRef c = GetNewControl(151, fWindow);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(CountMenuItems(GetControlPopupMenuHandle(c)), 0);
    EXPECT_EQ(GetControlValue(c), 0);
}

TEST_F(ControlResourceTest, DamagedMenuIsRefused)
{
    Bytes menu = MenuRecordBytes(170, "Broken", {{"One"}, {"Two"}});
    // Four bytes off the end take the list's closing zero byte and three of the last item's four
    // field bytes.
    menu.resize(menu.size() - 4);   // the last item's fields are cut off
    fFile.Add("MENU", 170, menu);
    EXPECT_EQ(GetMenu(170), nullptr);
    // Id 171 was never added.
    EXPECT_EQ(GetMenu(171), nullptr);
}

TEST_F(ControlResourceTest, AppendResMenuListsResourceNamesSorted)
{
    Handle a = nullptr;
    PtrToHand("x", &a, 1);
    // Each resource holds a single byte and goes into the fixture's current file.
    AddResource(a, FOUR_CHAR("snd "), 1, PStr("Whoosh"));
    Handle b = nullptr;
    PtrToHand("x", &b, 1);
    AddResource(b, FOUR_CHAR("snd "), 2, PStr("Bell"));
    Handle c = nullptr;
    PtrToHand("x", &c, 1);
    AddResource(c, FOUR_CHAR("snd "), 3, PStr(".Hidden"));
    MenuRef menu = NewMenu(1, PStr("Sounds"));
    AppendResMenu(menu, FOUR_CHAR("snd "));
    // Of the three names, the one beginning with a period is left out, and the other two come back
    // in alphabetical order, not in id order.
    ASSERT_EQ(CountMenuItems(menu), 2);
    Str255 text;
    GetMenuItemText(menu, 1, text);
    EXPECT_EQ(Text(text), "Bell");
    GetMenuItemText(menu, 2, text);
    EXPECT_EQ(Text(text), "Whoosh");
    DisposeMenu(menu);
}

// A plain TEST, so no window or resource file is made.
TEST(MenuTest, MetacharactersDescribeItems)
{
    MenuRef menu = NewMenu(5, PStr("Edit"));
    // Semicolons split five items: "/Z" gives the command key, a lone "-" is a disabled separator,
    // "(" disables Cut and "<B" makes it bold, and the character after "!" becomes Copy's mark.
    AppendMenu(menu, PStr("Undo/Z;-;(Cut<B;Copy!\x12;Paste"));
    ASSERT_EQ(CountMenuItems(menu), 5);
    Str255 text;
    GetMenuItemText(menu, 1, text);
    EXPECT_EQ(Text(text), "Undo");
    CharParameter key = 0;
    GetItemCmd(menu, 1, &key);
    EXPECT_EQ(key, 'Z');
    EXPECT_FALSE(IsMenuItemEnabled(menu, 2));
    GetMenuItemText(menu, 3, text);
    EXPECT_EQ(Text(text), "Cut");
    EXPECT_FALSE(IsMenuItemEnabled(menu, 3));
    Style style = 0;
    GetItemStyle(menu, 3, &style);
    EXPECT_EQ(style, bold);
    CharParameter mark = 0;
    GetItemMark(menu, 4, &mark);
    EXPECT_EQ(mark, checkMark);
    // AppendMenuItemText takes the text as it stands.
    AppendMenuItemText(menu, PStr("Select (All);"));
    GetMenuItemText(menu, 6, text);
    EXPECT_EQ(Text(text), "Select (All);");
    DeleteMenuItem(menu, 1);
    // Six items less the deleted one; what was item 4 is now item 3.
    EXPECT_EQ(CountMenuItems(menu), 5);
    // Item 0 stands for the whole menu, so Paste, now item 4 and enabled on its own, reads as
    // disabled.
    DisableMenuItem(menu, 0);
    EXPECT_FALSE(IsMenuItemEnabled(menu, 4));
    DisposeMenu(menu);
    EXPECT_FALSE(IsValidMenu(menu));
}

} // namespace
