// What controls draw into the window's port: every kind leaves ink in its rectangle, and each
// state that the user must tell apart looks different.
#include "ControlFixture.h"

#include "platform/Menus.h"

#include <set>

using namespace toolboxtest;

namespace {

// The whole 300 by 400 area of the port is erased before each test, so every pixel not yet drawn
// on has the same colour.
class ControlDrawingTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        Rect all{0, 0, 300, 400};
        EraseRect(&all);
    }
    // Counts the distinct pixel values in r as captured from the port. 1 means the area is blank,
    // and more means something was drawn there.
    int Colours(const Rect& r) const
    {
        const QImage image = Area(r);
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        return int(colours.size());
    }
};

// Each case's rectangle must be blank before its control is made and hold ink afterwards. The
// rectangles do not overlap, so controls made earlier cannot spoil a later case's blank check.
TEST_F(ControlDrawingTest, EveryKindLeavesInkInItsRectangle)
{
    struct Case {
        SInt16 procID;
        Rect bounds;
        const char* title;
        // value, min and max give each kind something to show; for example, the progress bar is 40
        // out of 0..100.
        SInt16 value, min, max;
    } cases[] = {
        {pushButProc, {10, 10, 32, 110}, "OK", 0, 0, 1},
        {checkBoxProc, {40, 10, 58, 150}, "Check", 1, 0, 1},
        {radioButProc, {60, 10, 78, 150}, "Radio", 1, 0, 1},
        {kControlScrollBarProc, {10, 380, 200, 396}, "", 10, 0, 100},
        {kControlProgressBarProc, {90, 10, 106, 200}, "", 40, 0, 100},
        {kControlLittleArrowsProc, {120, 10, 142, 23}, "", 0, 0, 10},
        {kControlClockTimeProc, {120, 40, 144, 140}, "", 0, 0, 0},
        {kControlGroupBoxTextTitleProc, {160, 10, 250, 200}, "Group", 0, 0, 0},
        {kControlBevelButtonNormalBevelProc, {160, 220, 200, 300}, "Bevel", 0, 0, 0},
        {kControlSeparatorLineProc, {260, 10, 264, 200}, "", 0, 0, 0},
    };
    for (const Case& k : cases) {
        // procID is streamed into the message so a failure names the kind it comes from.
        EXPECT_EQ(Colours(k.bounds), 1) << k.procID;
        Make(k.procID, k.bounds, k.title, k.value, k.min, k.max);
        EXPECT_GT(Colours(k.bounds), 1) << k.procID;
    }
}

// Each case makes a control, captures its pixels, applies one change and expects the pixels to
// differ. The control is disposed of before the next case, which uses the same rectangle and
// captures its own before picture after Make.
TEST_F(ControlDrawingTest, StatesLookDifferent)
{
    const Rect r{10, 10, 32, 150};
    struct Case {
        const char* what;
        SInt16 procID;
        void (*change)(ControlRef);
    } cases[] = {
        {"checked box", checkBoxProc, [](ControlRef c) { SetControlValue(c, 1); }},
        {"mixed box", checkBoxProc, [](ControlRef c) {
             // The maximum goes to 2 before the value is set to 2, the mixed state of a check box.
             SetControlMaximum(c, 2);
             SetControlValue(c, 2);
         }},
        {"chosen radio button", radioButProc, [](ControlRef c) { SetControlValue(c, 1); }},
        {"pressed button", pushButProc, [](ControlRef c) { HiliteControl(c, kControlButtonPart); }},
        {"inactive button", pushButProc, [](ControlRef c) { DeactivateControl(c); }},
        {"disabled box", checkBoxProc, [](ControlRef c) { DisableControl(c); }},
        {"default button", kControlPushButtonProc, [](ControlRef c) {
             const Boolean on = true;
             // The data is a one-byte Boolean, set on part 0.
             SetControlData(c, 0, kControlPushButtonDefaultTag, 1, &on);
         }},
        {"new title", pushButProc, [](ControlRef c) { SetControlTitle(c, PStr("Cancel")); }},
        {"bigger font", checkBoxProc, [](ControlRef c) {
             ControlFontStyleRec style{};
             style.flags = kControlUseSizeMask;
             style.size = 22;
             SetControlFontStyle(c, &style);
         }},
    };
    for (const Case& k : cases) {
        ControlRef c = Make(k.procID, r, "Choose", 0, 0, 1);
        const QImage before = Area(r);
        k.change(c);
        EXPECT_NE(Area(r), before) << k.what;
        DisposeControl(c);
    }
}

// Value 100 must change the picture, and going back to 0 must give exactly the empty picture
// again, with nothing of the fill left over.
TEST_F(ControlDrawingTest, ProgressFillsWithItsValue)
{
    const Rect r{10, 10, 26, 300};
    ControlRef bar = Make(kControlProgressBarProc, r, "", 0, 0, 100);
    const QImage empty = Area(r);
    SetControlValue(bar, 100);
    const QImage full = Area(r);
    EXPECT_NE(full, empty);
    SetControlValue(bar, 0);
    EXPECT_EQ(Area(r), empty);
}

// An indeterminate bar moves only when IdleControls runs after some time has passed, so Delay
// waits 4 ticks first. Once animating is turned off, a further idle must leave the picture as it
// was.
TEST_F(ControlDrawingTest, IndeterminateProgressMovesAtIdle)
{
    const Rect r{10, 10, 26, 300};
    ControlRef bar = Make(kControlProgressBarProc, r, "", 0, 0, 100);
    const Boolean on = true;
    SetControlData(bar, 0, kControlProgressBarIndeterminateTag, 1, &on);
    const QImage before = Area(r);
    Delay(4, nullptr);
    IdleControls(fWindow);
    EXPECT_NE(Area(r), before);
    const Boolean off = false;
    SetControlData(bar, 0, kControlProgressBarAnimatingTag, 1, &off);
    const QImage stopped = Area(r);
    Delay(4, nullptr);
    IdleControls(fWindow);
    EXPECT_EQ(Area(r), stopped);
}

TEST_F(ControlDrawingTest, PopupShowsTheChosenItem)
{
    const Rect r{10, 10, 32, 200};
    ControlRef popup = Make(kControlPopupButtonProc, r, "", 0, 0, 0);
    MenuRef menu = NewMenu(300, PStr(""));
    // The semicolon separates two items, so value 2 picks the second one.
    AppendMenu(menu, PStr("Daily;Every other week"));
    SetControlPopupMenuHandle(popup, menu);
    const QImage first = Area(r);
    SetControlValue(popup, 2);
    EXPECT_NE(Area(r), first);
}

// Hiding erases the button's area back to blank. Showing it while another window's port is current
// draws into the button's own window and leaves the current port as it was.
TEST_F(ControlDrawingTest, HidingErasesAndDrawingLeavesThePortAlone)
{
    const Rect r{10, 10, 32, 110};
    const QImage blank = Area(r);
    ControlRef c = Make(pushButProc, r, "OK");
    EXPECT_NE(Area(r), blank);
    HideControl(c);
    EXPECT_EQ(Area(r), blank);

    Rect bounds{100, 600, 200, 700};
    // The other window is invisible and placed away from the fixture's drawing area.
    WindowRef other = NewCWindow(nullptr, &bounds, PStr("Other"), false, documentProc,
        kFirstWindowOfClass, false, nullptr);
    SetPortWindowPort(other);
    ShowControl(c);
    GrafPtr port = nullptr;
    GetPort(&port);
    EXPECT_EQ(port, GetWindowPort(other));
    EXPECT_NE(Area(r), blank);
    DisposeWindow(other);
    SetPortWindowPort(fWindow);
}

// Erasing changes the pixels, and DrawControls must bring them back to exactly what the button
// drew at first.
TEST_F(ControlDrawingTest, DrawControlsRedrawsWhatWasErased)
{
    const Rect r{10, 10, 32, 110};
    Make(pushButProc, r, "OK");
    const QImage drawn = Area(r);
    EraseRect(&r);
    EXPECT_NE(Area(r), drawn);
    DrawControls(fWindow);
    EXPECT_EQ(Area(r), drawn);
}

} // namespace
