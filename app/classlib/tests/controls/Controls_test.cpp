// Controls in a real window: clicks through the event loop, values set by program, ranges,
// check boxes, radio groups, scroll bars, pop-up menus and little arrows.
#include "../support/WindowFixtures.h"

#include "controls/TButton.h"
#include "controls/TCheckBox.h"
#include "controls/TDefaultButton.h"
#include "controls/TPopUpMenu.h"
#include "controls/TRadioButton.h"
#include "controls/TRadioButtonArray.h"
#include "controls/TRadioButtonGroup.h"
#include "controls/TScrollBar.h"
#include "controls/TUpDownArrows.h"
#include "platform/Menus.h"

#include <string>
#include <vector>

namespace classlibtest {
namespace {

// Counts its Hit calls (and Up and Down for the arrows).
template <class Base>
class TCounting : public Base {
public:
    // Counts each call, then forwards to the base so the control's own Hit still runs. Tests
    // compare fHits with the number of clicks or program changes they expect to reach Hit.
    void Hit() override
    {
        ++fHits;
        Base::Hit();
    }
    int fHits = 0;
};

// Up and Down replace the base handlers instead of forwarding to them. Each call is logged in
// order, so a test can see which arrow a click reached.
class TCountingArrows : public TCounting<TUpDownArrows> {
public:
    void Up() override { fLog.push_back("up"); }
    void Down() override { fLog.push_back("down"); }
    std::vector<std::string> fLog;
};

// A window that frees its controls when it goes.
class TControlWindow : public TWindow {
public:
    // The controls made through Add are freed before the window itself. The list is then cleared
    // so it keeps no pointer to a freed control.
    void Free() override
    {
        for (TObject* control : fOwned)
            control->Free();
        fOwned.clear();
        TWindow::Free();
    }
    // The control is recorded in fOwned even when Init finds no resource, so the window frees it
    // either way. Callers must not free the returned pointer.
    template <class C>
    C* Add(SInt16 resourceId)
    {
        auto* control = new C;
        control->Init(resourceId, this);
        fOwned.push_back(control);
        return control;
    }
    std::vector<TObject*> fOwned;
};

class ControlsTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        // Shown and pumped before any test, so the window is on screen when clicks are posted to
        // it.
        fWindow = Track(new TControlWindow);
        fWindow->Init(kDocumentWindowId);
        fWindow->Show();
        Pump();
    }
    // The global point of a local one in the window.
    Point Global(SInt16 h, SInt16 v) const
    {
        // Adds the content region's top-left to the local point. Point is laid out v first, then
        // h. For example, content at top 50, left 100 and a local point of h 60, v 30 gives global
        // v 80, h 130.
        Rect content{};
        GetWindowBounds(fWindow->fWindowRef, kWindowContentRgn, &content);
        return Point{SInt16(content.top + v), SInt16(content.left + h)};
    }
    // A click whose button goes down at one local point and up at another.
    void Click(Point downLocal, Point upLocal)
    {
        const Point down = Global(downLocal.h, downLocal.v);
        const Point up = Global(upLocal.h, upLocal.v);
        // The mouse is placed at the down point before the events are posted, so tracking starts
        // there. The up event may lie elsewhere, which lets a test release outside the control.
        toolbox::testing::SetMouse(down);
        PostMouse(mouseDown, down);
        PostMouse(mouseUp, up);
        Pump();
    }
    // Takes h first, but Point is {v, h}, so the order is swapped here.
    void ClickAt(SInt16 h, SInt16 v) { Click(Point{v, h}, Point{v, h}); }

    TControlWindow* fWindow = nullptr;
};

// Passes when Init has tied the platform control and the object both ways: the control's reference
// value leads back to the object, the window's control list holds it, and its parent is the
// window's root control.
TEST_F(ControlsTest, InitBindsThePlatformControlToTheObjectAndTheWindow)
{
    auto* button = fWindow->Add<TButton>(kButtonId);
    ASSERT_TRUE(button->fControlRef != nullptr);
    EXPECT_EQ(GetControlReference(button->fControlRef), button);
    EXPECT_EQ(button->fWindow, fWindow);
    ASSERT_EQ(fWindow->fControls->Count(), 1u);
    EXPECT_EQ(fWindow->fControls->Get(0), AsElement(button->fControlRef));
    EXPECT_TRUE(IsControlVisible(button->fControlRef));
    Str255 title;
    button->GetTitle(title);
    EXPECT_EQ(Text(title), "Start");
    ControlRef root = nullptr;
    ControlRef parent = nullptr;
    GetRootControl(fWindow->fWindowRef, &root);
    GetSuperControl(button->fControlRef, &parent);
    EXPECT_EQ(parent, root);
}

// The first click goes down and up at h 60, v 30, so it counts once. The second also goes down
// there, since Point{30, 60} is v 30 and h 60, but it is let go at h 300, v 150, outside the
// button, so the count stays at 1.
TEST_F(ControlsTest, AClickReleasedInsideHitsAndOneReleasedOutsideDoesNot)
{
    auto* button = fWindow->Add<TCounting<TButton>>(kButtonId);
    ClickAt(60, 30);
    EXPECT_EQ(button->fHits, 1);
    Click(Point{30, 60}, Point{150, 300});
    EXPECT_EQ(button->fHits, 1);
}

TEST_F(ControlsTest, PressRunsHitAndAMissingResourceLeavesAHarmlessObject)
{
    // A default button sets the push-button default tag. Press runs Hit once and leaves the
    // highlight at 0 afterwards.
    auto* button = fWindow->Add<TCounting<TDefaultButton>>(kButtonId);
    Boolean isDefault = false;
    Size size = 0;
    GetControlData(button->fControlRef, 0, kControlPushButtonDefaultTag, sizeof isDefault, &isDefault, &size);
    EXPECT_TRUE(isDefault);
    button->Press();
    EXPECT_EQ(button->fHits, 1);
    EXPECT_EQ(GetControlHilite(button->fControlRef), 0);
    // An inactive button cannot be pressed from the keyboard.
    button->SetActive(false);
    button->Press();
    EXPECT_EQ(button->fHits, 1);

    // No resource with id 999 exists. The object keeps a null control: Click answers false, the
    // value reads 0, and one error alert is recorded.
    auto* missing = fWindow->Add<TCounting<TButton>>(999);
    EXPECT_EQ(missing->fControlRef, nullptr);
    EXPECT_FALSE(missing->Click(Point{30, 60}));
    EXPECT_EQ(missing->GetValue(), 0);
    EXPECT_EQ(fDialogsShown, std::vector<SInt16>{kErrorAlertDialogId});
}

TEST_F(ControlsTest, CheckBoxesInvertOnClickAndRunHitWhenSetByProgram)
{
    auto* box = fWindow->Add<TCounting<TCheckBox>>(kCheckBoxId);
    // Each click inverts the value and runs Hit. The later SetValue also runs Hit, which makes
    // three: two clicks and one set by program.
    ClickAt(40, 59);
    EXPECT_EQ(box->GetValue(), 1);
    EXPECT_EQ(box->fHits, 1);
    ClickAt(40, 59);
    EXPECT_EQ(box->GetValue(), 0);
    box->SetValue(1);
    EXPECT_EQ(box->fHits, 3);
}

TEST_F(ControlsTest, ToggleLeavesAnUnavailableBoxAloneUnlessForced)
{
    auto* box = fWindow->Add<TCounting<TCheckBox>>(kCheckBoxId);
    // Toggle(false) flips only an enabled box, so it is ignored once the box is deactivated.
    // Toggle(true) flips it anyway and runs Hit, bringing the count from 1 to 2.
    box->Toggle(false);
    EXPECT_EQ(box->GetValue(), 1);
    box->SetActive(false);
    EXPECT_FALSE(box->IsEnabled());
    box->Toggle(false);
    EXPECT_EQ(box->GetValue(), 1);
    EXPECT_EQ(box->fHits, 1);
    box->Toggle(true);
    EXPECT_EQ(box->GetValue(), 0);
    EXPECT_EQ(box->fHits, 2);
    box->SetActive(true);
    EXPECT_TRUE(box->IsEnabled());
}

TEST_F(ControlsTest, TheMaximumNeverFallsBelowTheMinimum)
{
    auto* bar = fWindow->Add<TScrollBar>(kScrollBarId);
    bar->SetMinimum(5);
    // A maximum of 3 asked for below the minimum of 5 is raised to 5.
    bar->SetMaximum(3);
    EXPECT_EQ(bar->GetMaximum(), 5);
    bar->SetMaximum(40);
    EXPECT_EQ(bar->GetMaximum(), 40);
}

// An action routine that does nothing, installed so the steps below run with one set that changes
// nothing itself.
void NoAction(ControlRef, ControlPartCode)
{
}

TEST_F(ControlsTest, ScrollBarsStepByLinesAndByPagesOfFiveUnlessSet)
{
    auto* bar = fWindow->Add<TCounting<TScrollBar>>(kScrollBarId);
    bar->SetActionProc(NoAction);
    EXPECT_EQ(bar->fPageSize, 5);
    // Trace with the default page of 5: 0 to 5, then a line to 6, a page of 10 to 16, a page back
    // to 6, and a line to 5. That is five steps, each running Hit once.
    bar->PageDown();
    EXPECT_EQ(bar->GetValue(), 5);
    bar->LineDown();
    EXPECT_EQ(bar->GetValue(), 6);
    bar->SetPageSize(10);
    bar->PageDown();
    EXPECT_EQ(bar->GetValue(), 16);
    bar->PageUp();
    bar->LineUp();
    EXPECT_EQ(bar->GetValue(), 5);
    EXPECT_EQ(bar->fHits, 5);
    // The platform keeps the value in range.
    bar->SetValue(-3);
    EXPECT_EQ(bar->GetValue(), 0);
}

TEST_F(ControlsTest, ScrollStepsAreClampedToTheRange)
{
    auto* bar = fWindow->Add<TScrollBar>(kScrollBarId);
    struct Case {
        SInt16 value;
        ControlPartCode part;
        SInt16 expected;
    };
    // Step 7 is the page amount and lines move by 1. Values are clamped to the range: 4 - 7 gives
    // 0, and 47 + 7 stops at the top, 50 here. No part and the indicator leave the value
    // unchanged.
    const Case cases[] = {
        {10, kControlUpButtonPart, 9},
        {10, kControlDownButtonPart, 11},
        {10, kControlPageUpPart, 3},
        {10, kControlPageDownPart, 17},
        {4, kControlPageUpPart, 0},
        {47, kControlPageDownPart, 50},
        {10, kControlNoPart, 10},
        {10, kControlIndicatorPart, 10},
    };
    for (const Case& c : cases) {
        SetControlValue(bar->fControlRef, c.value);
        EXPECT_EQ(ScrollStepValue(bar->fControlRef, c.part, 7), c.expected) << c.value << " " << c.part;
    }
}

// The action routine is a lambda without captures, so its count has to live in a global.
int gActions = 0;

TEST_F(ControlsTest, AHeldArrowCallsTheActionRoutine)
{
    auto* bar = fWindow->Add<TCounting<TScrollBar>>(kScrollBarId);
    gActions = 0;
    bar->SetActionProc([](ControlRef control, ControlPartCode part) {
        // Part codes above 0 are the arrows and pages; 0 means the mouse has left every part.
        if (part > 0) {
            ++gActions;
            SetControlValue(control, ScrollStepValue(control, part, 5));
        }
    });
    Rect bounds{};
    GetControlBounds(bar->fControlRef, &bounds);
    // The down arrow is at the bottom of the bar.
    ClickAt(SInt16(bounds.left + 8), SInt16(bounds.bottom - 4));
    EXPECT_GE(gActions, 1);
    // Each action call moves the value down one line from 0, so at least one call gives at least
    // 1.
    EXPECT_GE(bar->GetValue(), 1);
    // Arrows and pages do not run Hit; the thumb does, when let go on it.
    EXPECT_EQ(bar->fHits, 0);
}

TEST_F(ControlsTest, ARadioClickSelectsItAndClearsTheOthers)
{
    // The group is not made through Add, so the window does not own it and it is freed at the end
    // of this test.
    auto* group = new TRadioButtonGroup;
    group->Init();
    group->AddButton(kRadioOneId, fWindow);
    group->AddButton(kRadioTwoId, fWindow);
    // The group bounds enclose both buttons: top 10, left 10, bottom 62, right 100.
    EXPECT_EQ(group->fBounds.top, 10);
    EXPECT_EQ(group->fBounds.left, 10);
    EXPECT_EQ(group->fBounds.bottom, 62);
    EXPECT_EQ(group->fBounds.right, 100);
    // GetSelected numbers buttons from 1 and answers 0 when none is on. GetButton numbers them
    // from 0.
    EXPECT_EQ(group->GetSelected(), 0);

    group->SelectButton(1);
    EXPECT_EQ(group->GetSelected(), 1);
    ClickAt(30, 50);
    EXPECT_EQ(group->GetSelected(), 2);
    EXPECT_EQ(group->fButtons->GetButton(0)->GetValue(), 0);
    EXPECT_EQ(group->fButtons->GetButton(1)->GetValue(), 1);
    ClickAt(30, 20);
    EXPECT_EQ(group->GetSelected(), 1);
    EXPECT_EQ(group->fButtons->GetButton(1)->GetValue(), 0);
    // Freeing the group removes both of its buttons from the window's control list.
    group->Free();
    EXPECT_EQ(fWindow->fControls->Count(), 0u);
}

TEST_F(ControlsTest, APopUpChoiceRunsHit)
{
    auto* popUp = fWindow->Add<TCounting<TPopUpMenu>>(kPopUpId);
    ASSERT_TRUE(popUp->GetMenu() != nullptr);
    // The menu starts with two items. The appended text holds a semicolon and adds two items,
    // bringing the count to 4.
    EXPECT_EQ(popUp->GetMaximum(), 2);
    Str255 item;
    SetText(item, "Two-way;Archive");
    popUp->AppendItem(item);
    EXPECT_EQ(CountMenuItems(popUp->GetMenu()), 4);
    EXPECT_EQ(popUp->GetMaximum(), 4);

    // The hook picks item 3, so Hit runs and the value becomes 3. A hook answering 0 makes no
    // choice, so Hit does not run again.
    toolbox::testing::SetPopUpMenuHook([](MenuRef, MenuItemIndex) { return MenuItemIndex(3); });
    ClickAt(100, 90);
    EXPECT_EQ(popUp->fHits, 1);
    EXPECT_EQ(popUp->GetValue(), 3);
    toolbox::testing::SetPopUpMenuHook([](MenuRef, MenuItemIndex) { return MenuItemIndex(0); });
    ClickAt(100, 90);
    EXPECT_EQ(popUp->fHits, 1);

    // Deleting item 4 lowers the maximum to 3.
    DeletePopupItem(popUp->fControlRef, 4);
    EXPECT_EQ(popUp->GetMaximum(), 3);
}

TEST_F(ControlsTest, LittleArrowsGoUpAndDown)
{
    auto* arrows = fWindow->Add<TCountingArrows>(kArrowsId);
    Rect bounds{};
    GetControlBounds(arrows->fControlRef, &bounds);
    const SInt16 h = SInt16((bounds.left + bounds.right) / 2);
    // Clicks 3 in from the top and bottom, at the middle of the width, reach Up and then Down.
    ClickAt(h, SInt16(bounds.top + 3));
    ClickAt(h, SInt16(bounds.bottom - 3));
    EXPECT_EQ(arrows->fLog, (std::vector<std::string>{"up", "down"}));
    // Released on the other arrow: nothing.
    Click(Point{SInt16(bounds.top + 3), h}, Point{SInt16(bounds.bottom - 3), h});
    EXPECT_EQ(arrows->fLog.size(), 2u);
}

TEST_F(ControlsTest, DeactivatingTheWindowDeactivatesItsControls)
{
    auto* button = fWindow->Add<TButton>(kButtonId);
    ASSERT_TRUE(fWindow->fActive);
    fWindow->Deactivate();
    EXPECT_FALSE(IsControlActive(button->fControlRef));
    EXPECT_FALSE(button->IsEnabled());
    fWindow->Activate();
    EXPECT_TRUE(IsControlActive(button->fControlRef));
}

TEST_F(ControlsTest, MovingAndSizing)
{
    auto* button = fWindow->Add<TButton>(kButtonId);
    // The button starts at top 20, left 20, bottom 40, right 100. A move of 10 across and 5 down,
    // then 20 wider, gives top 25, left 30, bottom 45, right 130.
    button->MoveBy(10, 5);
    button->SizeBy(20, 0);
    Rect bounds{};
    GetControlBounds(button->fControlRef, &bounds);
    EXPECT_EQ(bounds.left, 30);
    EXPECT_EQ(bounds.top, 25);
    EXPECT_EQ(bounds.right, 130);
    EXPECT_EQ(bounds.bottom, 45);
    // Contains excludes the right edge: h 129 is inside and h 130 is not.
    EXPECT_TRUE(button->Contains(Point{30, 129}));
    EXPECT_FALSE(button->Contains(Point{30, 130}));
    // Moves every control in the window, bringing the button back to left 20.
    fWindow->MoveControlsBy(-10, -5);
    GetControlBounds(button->fControlRef, &bounds);
    EXPECT_EQ(bounds.left, 20);
    fWindow->HideControls();
    EXPECT_FALSE(IsControlVisible(button->fControlRef));
    fWindow->ShowControls();
    EXPECT_TRUE(IsControlVisible(button->fControlRef));
}

} // namespace
} // namespace classlibtest
