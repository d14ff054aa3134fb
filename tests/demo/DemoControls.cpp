/*
 * DemoControls fills a hidden document window with many kinds of control and then shows it. Click
 * finds the control under a global point, tracks it, and hands any confirmed part to Hit, which
 * reports through the fReport callback. The little arrows drive the progress bar, Idle lets
 * animated controls such as the indeterminate bar and clocks advance, and StartButtonCenter gives
 * a global point for clicking Start.
 */
#include "DemoControls.h"

#include "platform/Appearance.h"
#include "platform/Menus.h"
#include "platform/QuickDrawText.h"

#include <cstring>
#include <string>

namespace {

// Writes the length byte and then the characters into the caller's Str255, and returns that
// buffer.
const unsigned char* Pascal(const char* text, Str255 buffer)
{
    buffer[0] = UInt8(std::strlen(text));
    std::memcpy(buffer + 1, text, buffer[0]);
    return buffer;
}

std::string TitleOf(ControlRef control)
{
    Str255 title;
    GetControlTitle(control, title);
    return std::string(reinterpret_cast<const char*>(title + 1), title[0]);
}

} // namespace

DemoControls::DemoControls(const Rect& bounds, Report report) : fReport(std::move(report))
{
    Str255 buffer;
    fWindow = NewCWindow(nullptr, &bounds, Pascal("Controls", buffer), false, documentProc,
        kFirstWindowOfClass, true, nullptr);
    SetThemeWindowBackground(fWindow, kThemeBrushDialogBackgroundActive, false);
    ControlRef root = nullptr;
    // The root control must exist before any control is added, so that EmbedControl can nest
    // controls in the group box.
    CreateRootControl(fWindow, &root);

    // Add's last three numbers are value, min and max. The Start button is then marked as the
    // default button.
    fStart = Add(kControlPushButtonProc, {20, 20, 44, 120}, "Start", 0, 0, 1);
    const Boolean on = true;
    SetControlData(fStart, 0, kControlPushButtonDefaultTag, 1, &on);
    Add(kControlPushButtonProc, {20, 132, 44, 232}, "Stop", 0, 0, 1);
    ControlRef off = Add(kControlPushButtonProc, {20, 244, 44, 344}, "Disabled", 0, 0, 1);
    DisableControl(off);

    ControlRef group = Add(kControlGroupBoxTextTitleProc, {60, 20, 190, 250}, "Copy mode", 0, 0, 0);
    const char* modes[] = {"Copy changed files", "Copy and delete", "Archive replaced files"};
    for (int i = 0; i < 3; ++i) {
        const SInt16 top = SInt16(84 + i * 24);
        // Only the first mode starts selected (value 1).
        ControlRef radio = Add(kControlRadioButtonAutoToggleProc, {top, 34, SInt16(top + 20), 240},
            modes[i], i == 0, 0, 1);
        EmbedControl(radio, group);
    }
    // Value 2 with a maximum of 2 puts the checkbox in its mixed state.
    ControlRef mixed = Add(kControlCheckBoxAutoToggleProc, {160, 34, 180, 240}, "Some of both",
        2, 0, 2);
    EmbedControl(mixed, group);

    Add(kControlCheckBoxAutoToggleProc, {60, 270, 80, 470}, "Show report first", 1, 0, 1);
    Add(kControlCheckBoxAutoToggleProc, {84, 270, 104, 470}, "Run when opened", 0, 0, 1);

    ControlRef popup = Add(kControlPopupButtonProc, {116, 270, 140, 470}, "After run:", 0, 0, 70);
    MenuRef menu = NewMenu(200, Pascal("", buffer));
    AppendMenu(menu, Pascal("Nothing;Quit;Log out;Sleep;Shut down", buffer));
    SetControlPopupMenuHandle(popup, menu);
    // Selects the second item, "Quit".
    SetControlValue(popup, 2);

    Add(kControlClockTimeSecondsProc, {152, 270, 176, 370}, "", 0, 0, 0);
    Add(kControlClockDateProc, {152, 380, 176, 490}, "", 0, 0, 0);
    fArrows = Add(kControlLittleArrowsProc, {184, 270, 206, 283}, "", 5, 0, 10);

    fProgress = Add(kControlProgressBarProc, {210, 20, 226, 250}, "", 60, 0, 100);
    fBusy = Add(kControlProgressBarProc, {236, 20, 252, 250}, "", 0, 0, 100);
    // The second bar is switched to indeterminate, so its value is ignored.
    SetControlData(fBusy, 0, kControlProgressBarIndeterminateTag, 1, &on);

    Add(kControlScrollBarProc, {20, 500, 252, 516}, "", 30, 0, 100);
    ControlRef across = Add(kControlScrollBarProc, {262, 20, 278, 250}, "", 70, 0, 100);
    // The view size makes the thumb proportional: 40 of the 0-to-100 range.
    SetControlViewSize(across, 40);
    Add(kControlBevelButtonNormalBevelProc, {214, 270, 254, 370}, "Bevel", 0, 0, 0);
    Add(kControlSeparatorLineProc, {290, 20, 292, 516}, "", 0, 0, 0);
    ShowWindow(fWindow);
}

DemoControls::~DemoControls()
{
    DisposeWindow(fWindow);
}

ControlRef DemoControls::Add(SInt16 procID, Rect bounds, const char* title, SInt16 value,
    SInt16 min, SInt16 max)
{
    Str255 buffer;
    return NewControl(fWindow, &bounds, Pascal(title, buffer), true, value, min, max, procID,
        nullptr);
}

void DemoControls::Draw()
{
    SetPortWindowPort(fWindow);
    Rect bounds;
    GetWindowPortBounds(fWindow, &bounds);
    EraseRect(&bounds);
    DrawControls(fWindow);
    MoveTo(20, 310);
    const char* note = "Every kind of control, drawn by the desktop's style.";
    DrawText(note, 0, SInt16(std::strlen(note)));
}

void DemoControls::Click(Point global)
{
    SetPortWindowPort(fWindow);
    Point local = global;
    GlobalToLocal(&local);
    ControlRef control = nullptr;
    // A click on no control is ignored.
    if (FindControl(local, fWindow, &control) == kControlNoPart)
        return;
    const ControlPartCode part = TrackControl(control, local, kControlActionUseDefault);
    // TrackControl gives kControlNoPart when the button is released outside the control, so
    // nothing is reported.
    if (part != kControlNoPart)
        Hit(control, part);
}

void DemoControls::Hit(ControlRef control, ControlPartCode part)
{
    if (control == fArrows) {
        // The up part adds one and any other part subtracts one. The progress bar then shows ten
        // times the result, so 5 becomes 6 and the bar moves to 60.
        SetControlValue(fArrows, SInt16(GetControlValue(fArrows)
            + (part == kControlUpButtonPart ? 1 : -1)));
        SetControlValue(fProgress, SInt16(GetControlValue(fArrows) * 10));
    }
    // Untitled controls are reported by part number instead of by title.
    fReport("Hit " + (TitleOf(control).empty() ? std::to_string(part) : TitleOf(control)));
}

void DemoControls::Idle()
{
    IdleControls(fWindow);
}

Point DemoControls::StartButtonCenter() const
{
    Rect r;
    GetControlBounds(fStart, &r);
    // Point is {v, h}. The centre is computed in local coordinates and converted to global with
    // the window as the current port.
    Point p{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
    SetPortWindowPort(fWindow);
    LocalToGlobal(&p);
    return p;
}
