// Values and ranges, highlighting and activation, control data by tag, and fonts.
#include "ControlFixture.h"

#include "platform/Errors.h"
#include "platform/Menus.h"

using namespace toolboxtest;

namespace {

using ControlSettingsTest = ControlTest;

TEST_F(ControlSettingsTest, ValueStaysWithinTheRange)
{
    // The bounds are 190 high and 16 wide, a vertical bar.
    ControlRef c = Make(kControlScrollBarProc, {10, 10, 200, 26}, "", 5, 0, 10);
    // Each case makes one change through a capture-free lambda used as a function pointer, then
    // names the value, minimum and maximum expected.
    struct Case {
        const char* what;
        void (*change)(ControlRef);
        SInt16 value, min, max;
    } cases[] = {
        {"value above the maximum", [](ControlRef b) { SetControlValue(b, 50); }, 10, 0, 10},
        {"value below the minimum", [](ControlRef b) { SetControlValue(b, -3); }, 0, 0, 10},
        {"maximum below the value", [](ControlRef b) { SetControlMaximum(b, 3); }, 3, 0, 3},
        {"minimum above the maximum", [](ControlRef b) { SetControlMinimum(b, 20); }, 20, 20, 20},
        {"maximum below the minimum", [](ControlRef b) {
             SetControlMinimum(b, 5);
             // A maximum below the minimum is raised to it, so 3 becomes 5.
             SetControlMaximum(b, 3);
         }, 5, 5, 5},
    };
    for (const Case& k : cases) {
        // The minimum is reset first, because after the fourth case both ends are 20 and setting
        // the maximum to 10 first would only raise it back to 20.
        SetControlMinimum(c, 0);
        SetControlMaximum(c, 10);
        SetControlValue(c, 5);
        k.change(c);
        EXPECT_EQ(GetControlValue(c), k.value) << k.what;
        EXPECT_EQ(GetControlMinimum(c), k.min) << k.what;
        EXPECT_EQ(GetControlMaximum(c), k.max) << k.what;
    }
}

TEST_F(ControlSettingsTest, ThirtyTwoBitValuesAndShortReadings)
{
    ControlRef c = Make(kControlProgressBarProc, {10, 10, 26, 200}, "", 0, 0, 0);
    SetControl32BitMaximum(c, 100000);
    SetControl32BitValue(c, 70000);
    EXPECT_EQ(GetControl32BitValue(c), 70000);
    // The 16-bit reading stops at 32767, the largest SInt16, while the 32-bit one keeps 70000.
    EXPECT_EQ(GetControlValue(c), 32767);
    SetControlViewSize(c, -4);
    // A negative view size reads back as 0.
    EXPECT_EQ(GetControlViewSize(c), 0);
}

TEST_F(ControlSettingsTest, HighlightStatesAndActivation)
{
    ControlRef c = Make(pushButProc, {10, 10, 30, 100}, "OK");
    EXPECT_EQ(GetControlHilite(c), kControlNoPart);
    // Highlighting a part makes the control read as highlighted, and the inactive part code makes
    // it read as inactive until the no-part code clears it.
    HiliteControl(c, kControlButtonPart);
    EXPECT_EQ(GetControlHilite(c), kControlButtonPart);
    EXPECT_TRUE(IsControlHilited(c));
    HiliteControl(c, kControlInactivePart);
    EXPECT_EQ(GetControlHilite(c), kControlInactivePart);
    EXPECT_FALSE(IsControlActive(c));
    HiliteControl(c, kControlNoPart);
    EXPECT_TRUE(IsControlActive(c));
    EXPECT_EQ(GetControlHilite(c), kControlNoPart);

    // Deactivating and disabling set the highlight to the inactive and disabled part codes.
    EXPECT_EQ(DeactivateControl(c), noErr);
    EXPECT_EQ(GetControlHilite(c), kControlInactivePart);
    EXPECT_EQ(ActivateControl(c), noErr);
    EXPECT_EQ(DisableControl(c), noErr);
    EXPECT_EQ(GetControlHilite(c), kControlDisabledPart);
    EXPECT_FALSE(IsControlEnabled(c));
    EXPECT_EQ(EnableControl(c), noErr);
    EXPECT_TRUE(IsControlEnabled(c));
}

TEST_F(ControlSettingsTest, DataTagsOfEachKind)
{
    ControlRef button = Make(kControlPushButtonProc, {10, 10, 30, 100}, "OK");
    ControlRef progress = Make(kControlProgressBarProc, {40, 10, 56, 200}, "", 0, 0, 100);
    ControlRef clock = Make(kControlClockTimeSecondsProc, {70, 10, 94, 120}, "", 0, 0, 0);
    struct Case {
        ControlRef control;
        ResType tag;
    } flags[] = {{button, kControlPushButtonDefaultTag}, {button, kControlPushButtonCancelTag},
        {progress, kControlProgressBarIndeterminateTag}};
    // Each Boolean tag takes exactly one byte: it is accepted and reports size 1, while a 4-byte
    // SInt32 for the same tag gets errDataSizeMismatch.
    for (const Case& k : flags) {
        const Boolean on = true;
        EXPECT_EQ(SetControlData(k.control, 0, k.tag, sizeof(on), &on), noErr);
        Boolean read = false;
        Size size = 0;
        EXPECT_EQ(GetControlData(k.control, 0, k.tag, sizeof(read), &read, &size), noErr);
        EXPECT_TRUE(read);
        EXPECT_EQ(size, 1);
        const SInt32 wrong = 1;
        EXPECT_EQ(SetControlData(k.control, 0, k.tag, sizeof(wrong), &wrong),
            errDataSizeMismatch);
    }
    const Boolean on = true;
    // A tag that belongs to another kind of control gets errDataNotSupported rather than a size
    // error.
    EXPECT_EQ(SetControlData(progress, 0, kControlPushButtonDefaultTag, 1, &on),
        errDataNotSupported);
    EXPECT_EQ(SetControlData(button, 0, kControlClockLongDateTag, 1, &on), errDataNotSupported);

    LongDateRec date{};
    date.year = 2024;
    date.month = 2;
    // Day 29 of month 2 is valid in this leap year.
    date.day = 29;
    date.hour = 7;
    date.minute = 30;
    date.second = 15;
    EXPECT_EQ(SetControlData(clock, 0, kControlClockLongDateTag, sizeof(date), &date), noErr);
    LongDateRec read{};
    EXPECT_EQ(GetControlData(clock, 0, kControlClockLongDateTag, sizeof(read), &read, nullptr),
        noErr);
    EXPECT_EQ(read.hour, 7);
    EXPECT_EQ(read.minute, 30);
    EXPECT_EQ(read.second, 15);
    EXPECT_EQ(read.day, 29);
    // The weekday is filled in by the control though never set, and with Sunday as 1 a Thursday is
    // 5.
    EXPECT_EQ(read.dayOfWeek, 5);   // a Thursday
    Size size = 0;
    EXPECT_EQ(GetControlDataSize(clock, 0, kControlClockLongDateTag, &size), noErr);
    // The size reported is the full record, which is what a caller needs for a buffer.
    EXPECT_EQ(size, Size(sizeof(LongDateRec)));
    // A buffer too small is refused rather than overrun.
    char small[4];
    EXPECT_EQ(GetControlData(clock, 0, kControlClockLongDateTag, sizeof(small), small, nullptr),
        errDataSizeMismatch);
}

TEST_F(ControlSettingsTest, ClockDateOutsideTheMonthIsKeptInIt)
{
    ControlRef clock = Make(kControlClockDateProc, {10, 10, 34, 160}, "", 0, 0, 0);
    LongDateRec date{};
    date.year = 2023;
    date.month = 2;
    // Month 2 of this year has 28 days, so day 31 is pulled back to 28 instead of rolling into the
    // next month.
    date.day = 31;
    ASSERT_EQ(SetControlData(clock, 0, kControlClockLongDateTag, sizeof(date), &date), noErr);
    LongDateRec read{};
    GetControlData(clock, 0, kControlClockLongDateTag, sizeof(read), &read, nullptr);
    EXPECT_EQ(read.month, 2);
    EXPECT_EQ(read.day, 28);
}

TEST_F(ControlSettingsTest, FontStyleIsKeptAndReset)
{
    ControlRef c = Make(checkBoxProc, {10, 10, 30, 200}, "Ignore aliases");
    ControlFontStyleRec style{};
    style.flags = kControlUseFontMask | kControlUseSizeMask | kControlUseFaceMask;
    style.font = kFontIDMonaco;
    style.size = 20;
    style.style = bold;
    EXPECT_EQ(SetControlFontStyle(c, &style), noErr);
    ControlFontStyleRec read{};
    EXPECT_EQ(GetControlData(c, 0, kControlFontStyleTag, sizeof(read), &read, nullptr), noErr);
    // The flags come back as set, so a reader can tell which fields hold values.
    EXPECT_EQ(read.flags, style.flags);
    EXPECT_EQ(read.font, kFontIDMonaco);
    EXPECT_EQ(read.size, 20);
    // A null record clears the style, leaving no flags.
    EXPECT_EQ(SetControlFontStyle(c, nullptr), noErr);
    GetControlData(c, 0, kControlFontStyleTag, sizeof(read), &read, nullptr);
    EXPECT_EQ(read.flags, 0);
}

TEST_F(ControlSettingsTest, PopupTakesAMenuByProgram)
{
    ControlRef c = Make(kControlPopupButtonProc, {10, 10, 30, 200}, "", 0, 0, 0);
    MenuRef menu = NewMenu(300, PStr(""));
    AppendMenu(menu, PStr("Daily;Weekly;Monthly"));
    SetControlPopupMenuHandle(c, menu);
    EXPECT_EQ(GetControlPopupMenuHandle(c), menu);
    // Setting the menu makes the range its three items.
    EXPECT_EQ(GetControlMaximum(c), 3);
    SetControlValue(c, 3);
    EXPECT_EQ(GetControlValue(c), 3);
    // The control owns the menu: disposing of it disposes of the menu.
    DisposeControl(c);
    EXPECT_FALSE(IsValidMenu(menu));
}

TEST_F(ControlSettingsTest, CallsOnDisposedControlsDoNothing)
{
    ControlRef c = Make(pushButProc, {10, 10, 30, 100}, "OK");
    DisposeControl(c);
    EXPECT_FALSE(IsValidControlHandle(c));
    SetControlValue(c, 1);
    // The new value is not stored, and the reading gives 0.
    EXPECT_EQ(GetControlValue(c), 0);
    EXPECT_EQ(ActivateControl(c), controlHandleInvalidErr);
    EXPECT_EQ(TestControl(c, Point{20, 20}), kControlNoPart);
    // A second disposal of the same reference is also expected to do nothing.
    DisposeControl(c);
}

} // namespace
