// Finding controls, following the mouse in them with action routines, pop-up choices, keys
// and the keyboard focus.
#include "ControlFixture.h"

#include "platform/DialogTesting.h"
#include "platform/Errors.h"
#include "platform/Menus.h"

#include <vector>

using namespace toolboxtest;

namespace {

using ControlTrackingTest = ControlTest;

// What the action routine saw: the part passed and the highlight at that moment.
std::vector<std::pair<ControlPartCode, ControlPartCode>> gActions;
// The number of action calls after which RecordingAction lets the button go; 0 never matches,
// since the count is at least 1 once a call is recorded.
int gReleaseAfter = 0;
// A global point: the tests pass it through Global or give it already in global terms.
Point gReleaseAt{};

// Records each call; after gReleaseAfter calls lets the button go at gReleaseAt (global).
void RecordingAction(ControlRef control, ControlPartCode part)
{
    // The highlight is read at the moment of the call, which shows whether the part was lit while
    // the routine ran.
    gActions.emplace_back(part, GetControlHilite(control));
    // Both the button state and a queued mouse-up at gReleaseAt are set, so the press ends there
    // after this call.
    if (int(gActions.size()) == gReleaseAfter) {
        toolbox::testing::SetButton(false);
        EventRecord up{};
        up.what = mouseUp;
        up.where = gReleaseAt;
        PostEventRecord(up);
    }
}

// Moves the mouse outside on the second call, releases there on the fourth.
void WanderingAction(ControlRef control, ControlPartCode part)
{
    // The call is recorded first, so the second entry is taken while the mouse is still inside;
    // global (350, 450) is local (250, 350), outside the button.
    RecordingAction(control, part);
    if (gActions.size() == 2)
        toolbox::testing::SetMouse(Point{350, 450});
}

// Later controls lie in front: (25, 30) is inside both Back and Front, and Front, made second,
// wins.
TEST_F(ControlTrackingTest, FindControlGivesTheFrontmostLiveControlAndPart)
{
    // Back spans local h 10 to 200, and Front only up to 120, so (12, 150) reaches Back alone.
    ControlRef back = Make(pushButProc, {10, 10, 40, 200}, "Back");
    ControlRef front = Make(checkBoxProc, {20, 20, 36, 120}, "Front");
    ControlRef hidden = Make(pushButProc, {60, 10, 80, 100}, "Hidden");
    HideControl(hidden);
    ControlRef inactive = Make(pushButProc, {90, 10, 110, 100}, "Inactive");
    DeactivateControl(inactive);
    struct Case {
        Point where;
        ControlPartCode part;
        ControlRef control;
    } cases[] = {
        {{25, 30}, kControlCheckBoxPart, front},
        {{12, 150}, kControlButtonPart, back},
        {{70, 50}, kControlNoPart, nullptr},
        {{100, 50}, kControlNoPart, nullptr},
        {{250, 300}, kControlNoPart, nullptr},
    };
    for (const Case& k : cases) {
        // A non-null value is put in first, so a miss is seen to write nullptr rather than leave
        // the old value.
        ControlRef found = reinterpret_cast<ControlRef>(1);
        EXPECT_EQ(FindControl(k.where, fWindow, &found), k.part) << k.where.v << "," << k.where.h;
        EXPECT_EQ(found, k.control) << k.where.v << "," << k.where.h;
    }
    // Preset to a nonzero part, so the kControlNoPart result shows it was written.
    ControlPartCode part = 1;
    // FindControl skips the inactive control at (100, 50), but FindControlUnderMouse still returns
    // it, with no part.
    EXPECT_EQ(FindControlUnderMouse(Point{100, 50}, fWindow, &part), inactive);
    EXPECT_EQ(part, kControlNoPart);
}

TEST_F(ControlTrackingTest, ClickReleasedInsideGivesThePartOutsideGivesNone)
{
    ControlRef c = Make(pushButProc, {10, 10, 30, 100}, "Start");
    // PostClick takes the mouse-down off the queue itself, leaving only the mouse-up for
    // TrackControl; the release at (22, 60) is still inside the button's 10 to 30 by 10 to 100
    // bounds.
    PostClick(Point{20, 50}, Point{22, 60});
    EXPECT_EQ(TrackControl(c, Point{20, 50}, nullptr), kControlButtonPart);
    // The highlight is cleared once tracking ends.
    EXPECT_EQ(GetControlHilite(c), kControlNoPart);
    // Released at (200, 300), outside the button, so no part is reported.
    PostClick(Point{20, 50}, Point{200, 300});
    EXPECT_EQ(TrackControl(c, Point{20, 50}, nullptr), kControlNoPart);
    // The mouse-up that ended each press was taken from the queue.
    EventRecord e{};
    EXPECT_FALSE(EventAvail(mUpMask, &e));
    // Outside any part, nothing is tracked.
    EXPECT_EQ(TrackControl(c, Point{200, 300}, nullptr), kControlNoPart);
    DeactivateControl(c);
    // An inactive control is not tracked.
    EXPECT_EQ(TrackControl(c, Point{20, 50}, nullptr), kControlNoPart);
}

TEST_F(ControlTrackingTest, ActionRoutineRunsWhileHeldWithThePartHighlighted)
{
    ControlRef c = Make(kControlPushButtonProc, {10, 10, 30, 100}, "Hold");
    gActions.clear();
    gReleaseAfter = 4;
    gReleaseAt = Global(Point{20, 50});
    // The mouse is set inside and the button down, so tracking runs on the live state rather than
    // on queued events.
    toolbox::testing::SetMouse(Global(Point{20, 50}));
    toolbox::testing::SetButton(true);
    EXPECT_EQ(TrackControl(c, Point{20, 50}, RecordingAction), kControlButtonPart);
    // Exactly four calls: once the routine lets go on the fourth, it is not called again.
    ASSERT_EQ(gActions.size(), 4u);
    for (const auto& [part, hilite] : gActions) {
        EXPECT_EQ(part, kControlButtonPart);
        EXPECT_EQ(hilite, kControlButtonPart);
    }
}

TEST_F(ControlTrackingTest, LeavingThePartUnhighlightsItAndTellsTheActionRoutine)
{
    ControlRef c = Make(kControlPushButtonProc, {10, 10, 30, 100}, "Hold");
    gActions.clear();
    gReleaseAfter = 4;
    gReleaseAt = Point{350, 450};
    toolbox::testing::SetMouse(Global(Point{20, 50}));
    toolbox::testing::SetButton(true);
    // The release happens outside, so the whole press gives no part.
    EXPECT_EQ(TrackControl(c, Point{20, 50}, WanderingAction), kControlNoPart);
    ASSERT_EQ(gActions.size(), 4u);
    EXPECT_EQ(gActions[1].first, kControlButtonPart);
    // Once the mouse has left, the routine is passed no part and sees no highlight.
    EXPECT_EQ(gActions[2].first, kControlNoPart);
    EXPECT_EQ(gActions[2].second, kControlNoPart);
}

TEST_F(ControlTrackingTest, DefaultActionIsTheControlsOwn)
{
    // The arrows are 22 high (v 10 to 32), so (28, 15) falls in the lower half, the down arrow.
    ControlRef c = Make(kControlLittleArrowsProc, {10, 10, 32, 23}, "", 0, 0, 10);
    SetControlAction(c, RecordingAction);
    gActions.clear();
    gReleaseAfter = 2;
    gReleaseAt = Global(Point{28, 15});
    toolbox::testing::SetMouse(Global(Point{28, 15}));
    toolbox::testing::SetButton(true);
    // kControlActionUseDefault runs the routine set by SetControlAction.
    EXPECT_EQ(TrackControl(c, Point{28, 15}, kControlActionUseDefault), kControlDownButtonPart);
    ASSERT_EQ(gActions.size(), 2u);
    EXPECT_EQ(gActions[0].first, kControlDownButtonPart);
    // Tracking leaves the stored action routine as it was.
    EXPECT_EQ(GetControlAction(c), RecordingAction);
}

TEST_F(ControlTrackingTest, ScrollBarPartsAndPaging)
{
    // A vertical bar 200 high (v 10 to 210) and 16 wide (h 300 to 316).
    ControlRef bar = Make(kControlScrollBarProc, {10, 300, 210, 316}, "", 0, 0, 100);
    SetControlViewSize(bar, 20);
    const Point top{12, 308};
    const Point bottom{207, 308};
    EXPECT_EQ(TestControl(bar, top), kControlUpButtonPart);
    EXPECT_EQ(TestControl(bar, bottom), kControlDownButtonPart);
    // At value 0 the thumb sits at the top, so a point below it is page down.
    EXPECT_EQ(TestControl(bar, Point{150, 308}), kControlPageDownPart);
    SetControlValue(bar, 100);
    // At value 100 the thumb sits at the bottom, so a point above it is page up.
    EXPECT_EQ(TestControl(bar, Point{50, 308}), kControlPageUpPart);
    // With nothing to scroll there is no part at all.
    SetControlMaximum(bar, 0);
    // Minimum and maximum are both 0, so not even the arrows count as parts.
    EXPECT_EQ(TestControl(bar, top), kControlNoPart);
}

TEST_F(ControlTrackingTest, ThumbFollowsTheMouseToTheEnd)
{
    ControlRef bar = Make(kControlScrollBarProc, {10, 300, 210, 316}, "", 0, 0, 100);
    SetControlViewSize(bar, 20);
    // The thumb's place is not computed here but found by scanning the bar from top to bottom for
    // the indicator part.
    Point thumb{0, 308};
    for (SInt16 v = 10; v < 210; ++v)
        if (TestControl(bar, Point{v, 308}) == kControlIndicatorPart) {
            thumb.v = v;
            break;
        }
    ASSERT_NE(thumb.v, 0);
    // The release at v 280 is past the bar's bottom at 210, so the value is pinned at the maximum,
    // 100.
    PostClick(thumb, Point{280, 308});
    EXPECT_EQ(TrackControl(bar, thumb, nullptr), kControlIndicatorPart);
    EXPECT_EQ(GetControlValue(bar), 100);
    // Pressing where the thumb now is and pulling it back past the top.
    for (SInt16 v = 10; v < 210; ++v)
        if (TestControl(bar, Point{v, 308}) == kControlIndicatorPart) {
            thumb.v = v;
            break;
        }
    // Pulling to v -50, above the bar, pins the value at the minimum, 0.
    PostClick(thumb, Point{-50, 308});
    EXPECT_EQ(TrackControl(bar, thumb, nullptr), kControlIndicatorPart);
    EXPECT_EQ(GetControlValue(bar), 0);
}

TEST_F(ControlTrackingTest, AutoToggleBoxesChangeThemselvesPlainOnesDoNot)
{
    ControlRef plain = Make(kControlCheckBoxProc, {10, 10, 30, 150}, "Plain");
    ControlRef automatic = Make(kControlCheckBoxAutoToggleProc, {40, 10, 60, 150}, "Auto");
    ControlRef radio = Make(kControlRadioButtonAutoToggleProc, {70, 10, 90, 150}, "Radio");
    for (ControlRef c : {plain, automatic, radio}) {
        Rect r;
        GetControlBounds(c, &r);
        // A point 5 pixels in from each control's top-left corner, inside each one's bounds.
        const Point inside{SInt16(r.top + 5), SInt16(r.left + 5)};
        PostClick(inside, inside);
        // All three report kControlCheckBoxPart, the radio button included.
        EXPECT_EQ(TrackControl(c, inside, nullptr), kControlCheckBoxPart);
    }
    // A plain box leaves its value to the caller, so it stays 0, while the auto-toggle kinds
    // switch to 1 on their own.
    EXPECT_EQ(GetControlValue(plain), 0);
    EXPECT_EQ(GetControlValue(automatic), 1);
    EXPECT_EQ(GetControlValue(radio), 1);
    PostClick(Point{45, 15}, Point{45, 15});
    TrackControl(automatic, Point{45, 15}, nullptr);
    // A second click turns the auto-toggle box back off.
    EXPECT_EQ(GetControlValue(automatic), 0);
}

TEST_F(ControlTrackingTest, PopupChoiceBecomesTheValue)
{
    ControlRef c = Make(kControlPopupButtonProc, {10, 10, 30, 200}, "", 0, 0, 0);
    MenuRef menu = NewMenu(300, PStr(""));
    AppendMenu(menu, PStr("Daily;Weekly;(Never;Monthly"));
    SetControlPopupMenuHandle(c, menu);
    MenuItemIndex answer = 0;
    MenuItemIndex shownCurrent = 0;
    // The hook stands in for showing the menu and returns whatever answer holds at that moment,
    // since it captures by reference.
    toolbox::testing::SetPopUpMenuHook([&](MenuRef m, MenuItemIndex current) {
        EXPECT_EQ(m, menu);
        shownCurrent = current;
        return answer;
    });
    answer = 4;
    EXPECT_EQ(TrackControl(c, Point{20, 50}, kControlActionUseDefault), kControlMenuPart);
    // The hook is told the current item, the control's value, 1 before any choice.
    EXPECT_EQ(shownCurrent, 1);
    EXPECT_EQ(GetControlValue(c), 4);
    answer = 0;
    // Answer 0 means no choice, so no part is reported and the value is kept.
    EXPECT_EQ(TrackControl(c, Point{20, 50}, nullptr), kControlNoPart);
    EXPECT_EQ(GetControlValue(c), 4);
    answer = 3;   // disabled
    // Item 3 was made disabled by its "(" prefix, so choosing it is ignored.
    EXPECT_EQ(TrackControl(c, Point{20, 50}, nullptr), kControlNoPart);
    EXPECT_EQ(GetControlValue(c), 4);
    EXPECT_EQ(PopUpMenuSelect(menu, 0, 0, 1), 0);
    answer = 2;
    // The result carries the menu id in the upper 16 bits and the item in the lower 16, so 300 and
    // 2 give (300 << 16) | 2.
    EXPECT_EQ(PopUpMenuSelect(menu, 0, 0, 1), (300 << 16) | 2);
    // The hook is cleared so that later tests show their menus without it.
    toolbox::testing::SetPopUpMenuHook({});
}

TEST_F(ControlTrackingTest, ClockFieldsTakeArrowsAndDigits)
{
    ControlRef clock = Make(kControlClockTimeSecondsProc, {10, 10, 34, 160}, "", 0, 0, 0);
    LongDateRec date{};
    date.year = 2024;
    date.month = 3;
    date.day = 1;
    date.hour = 7;
    date.minute = 59;
    date.second = 15;
    SetControlData(clock, 0, kControlClockLongDateTag, sizeof(date), &date);
    // The focus goes on the minute field.
    ASSERT_EQ(SetKeyboardFocus(fWindow, clock, kControlClockMinuteMonthPart), noErr);
    auto read = [&] {
        LongDateRec d{};
        GetControlData(clock, 0, kControlClockLongDateTag, sizeof(d), &d, nullptr);
        return d;
    };
    EXPECT_EQ(HandleControlKey(clock, kVK_UpArrow, kUpArrowCharCode, 0),
        kControlClockMinuteMonthPart);
    // 59 plus 1 wraps to 0 and does not carry into the hour, which stays 7.
    EXPECT_EQ(read().minute, 0);   // a field wraps within its range
    EXPECT_EQ(read().hour, 7);
    HandleControlKey(clock, kVK_DownArrow, kDownArrowCharCode, 0);
    EXPECT_EQ(read().minute, 59);
    HandleControlKey(clock, 0, '4', 0);
    // Digits shift in: after 4 and then 2 the field reads 42.
    HandleControlKey(clock, 0, '2', 0);
    EXPECT_EQ(read().minute, 42);
    // A digit that would make the field too large starts it anew.
    HandleControlKey(clock, 0, '7', 0);
    // 42 followed by 7 would give 427, over 59, so the field restarts at 7.
    EXPECT_EQ(read().minute, 7);
    // The right arrow moves the focus to the next field and returns its part.
    EXPECT_EQ(HandleControlKey(clock, kVK_RightArrow, kRightArrowCharCode, 0),
        kControlClockSecondYearPart);
    HandleControlKey(clock, kVK_UpArrow, kUpArrowCharCode, 0);
    EXPECT_EQ(read().second, 16);
    // Display-only clocks take no keys.
    ControlRef shown = Make(kControlClockTimeProc, {40, 10, 64, 160}, "",
        kControlClockIsDisplayOnly, 0, 0);
    EXPECT_EQ(HandleControlKey(shown, kVK_UpArrow, kUpArrowCharCode, 0), kControlNoPart);
    EXPECT_EQ(SetKeyboardFocus(fWindow, shown, kControlFocusNextPart), errCouldntSetFocus);
}

TEST_F(ControlTrackingTest, KeyboardFocusMovesThroughClockFieldsThenControls)
{
    ControlRef button = Make(pushButProc, {10, 200, 30, 300}, "OK");
    ControlRef clock = Make(kControlClockMonthYearProc, {10, 10, 34, 160}, "", 0, 0, 0);
    ControlRef arrows = Make(kControlLittleArrowsProc, {40, 10, 62, 23}, "", 0, 0, 10);
    // A push button takes no focus, so advancing skips it even though it was made first.
    EXPECT_EQ(SetKeyboardFocus(fWindow, button, kControlFocusNextPart),
        errControlDoesntSupportFocus);
    ControlRef focus = nullptr;
    EXPECT_EQ(AdvanceKeyboardFocus(fWindow), noErr);
    GetKeyboardFocus(fWindow, &focus);
    EXPECT_EQ(focus, clock);
    // Advancing first moves between the clock's fields before leaving the control.
    EXPECT_EQ(AdvanceKeyboardFocus(fWindow), noErr);   // month to year
    GetKeyboardFocus(fWindow, &focus);
    EXPECT_EQ(focus, clock);
    EXPECT_EQ(AdvanceKeyboardFocus(fWindow), noErr);
    GetKeyboardFocus(fWindow, &focus);
    EXPECT_EQ(focus, arrows);
    EXPECT_EQ(AdvanceKeyboardFocus(fWindow), noErr);   // round to the start
    GetKeyboardFocus(fWindow, &focus);
    EXPECT_EQ(focus, clock);
    // From the clock, reversing goes back to the arrows rather than to another clock field.
    EXPECT_EQ(ReverseKeyboardFocus(fWindow), noErr);
    GetKeyboardFocus(fWindow, &focus);
    EXPECT_EQ(focus, arrows);
    DisposeControl(arrows);
    GetKeyboardFocus(fWindow, &focus);
    // Disposing of the focused control leaves the window with no focus.
    EXPECT_EQ(focus, nullptr);
}

TEST_F(ControlTrackingTest, ClickInAClockFieldFocusesIt)
{
    ControlRef clock = Make(kControlClockTimeProc, {10, 10, 34, 160}, "", 0, 0, 0);
    // A click near the left end of a time clock lands in its hour field.
    PostClick(Point{20, 16}, Point{20, 16});
    const ControlPartCode part = TrackControl(clock, Point{20, 16}, nullptr);
    EXPECT_EQ(part, kControlClockHourDayPart);
    ControlRef focus = nullptr;
    GetKeyboardFocus(fWindow, &focus);
    // Tracking a click in a field also makes that clock the keyboard focus.
    EXPECT_EQ(focus, clock);
}

} // namespace
