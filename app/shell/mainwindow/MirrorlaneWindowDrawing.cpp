// TMirrorlaneWindow: drawing, the status lines, the boxes' texts and the progress display.
#include "mainwindow/TMirrorlaneWindow.h"

#include "drawing/PenColors.h"
#include "drawing/TextDrawing.h"
#include "mainwindow/TMLWindCheckBox.h"
#include "mainwindow/TMLWindPopUpMenu.h"
#include "mainwindow/TMirrorlaneProgressBar.h"
#include "platform/Appearance.h"
#include "platform/DateStrings.h"
#include "platform/Fonts.h"
#include "platform/Icons.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "run/RunState.h"
#include "run/RunWindow.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/DateTimeStrings.h"
#include "strings/IndexedStrings.h"
#include "strings/PascalStrings.h"
#include "strings/TruncateString.h"

namespace {

// String list and item indexes that ShowLastRun uses to build the last-run status lines.
constexpr SInt16 kLastRunStringsId = 130;
constexpr SInt16 kLastRunItem = 28;
constexpr SInt16 kNeverRunItem = 29;
constexpr SInt16 kActivityStringsId = 139;
constexpr SInt16 kAtItem = 5;
// SetStatusLine1Short keeps 22 characters and then adds the ellipsis, so a shortened line is 23
// characters long.
constexpr UInt8 kShortStatusLength = 22;
constexpr UInt8 kEllipsis = 0xC9;  // "…" in the program's character set
constexpr SInt16 kFramePreset = 5;
constexpr SInt16 kSmallIcon = 16;
constexpr SInt16 kBoxTitleIconId = 128;  // the application's icon

// Reads the shared run flag; while it is set, the mode and title icons are drawn with the disabled
// transform.
Boolean RunInProgress()
{
    return gRunState.backupRunning;
}

IconTransformType RunTransform()
{
    return RunInProgress() ? kTransformDisabled : kTransformNone;
}

} // namespace

// The progress bar is drawn bare, and UpdateProgress then redraws the running window's current
// fraction. The separator lies 16 to 18 pixels below the source box, from x 20 to 19 pixels short
// of the port's right, so a port right of 500 gives 481.
void TMirrorlaneWindow::Draw()
{
    SetPort();
    TWindow::Draw();
    DrawModeIcon();
    DrawBoxTitle(sourceRect, kSourceTitleItem);
    DrawBoxTitle(destinationRect, kDestinationTitleItem);
    DrawSourceLines();
    DrawDestinationLines();

    Rect separator{SInt16(sourceRect.bottom + 16), 20, SInt16(sourceRect.bottom + 18), 0};
    Rect port{};
    GetWindowPortBounds(fWindowRef, &port);
    separator.right = SInt16(port.right - 19);
    DrawThemeSeparator(&separator, fActive ? kThemeStateActive : kThemeStateInactive);
    DrawCheckBoxFrame();

    DrawStatusLine(kStatus2Text, statusRect2);
    DrawStatusLine(kStatus1Text, statusRect1);
    progressBar->Draw();
    UpdateProgress();
}

void TMirrorlaneWindow::DrawModeIcon()
{
    // Erasing first clears the wider two-way icon before the narrower one-way arrow is plotted.
    EraseRect(&modeIconRect);
    const SInt16 icon = CopyMode() == kTwoWayMode ? kTwoWayIconId : kOneWayIconId;
    PlotIconID(&modeIconRect, kAlignAbsoluteCenter, RunTransform(), icon);
}

// The 16-pixel icon sits 2 below and 8 in from the box's corner, and the bold title starts at left
// + 30 on a baseline 14 below the top. The face goes back to normal so later text is not bold.
void TMirrorlaneWindow::DrawBoxTitle(const Rect& box, SInt16 titleItem)
{
    Str255 title;
    GetIndexedString(kWindowStringsId, titleItem, title);
    Rect icon{SInt16(box.top + 2), SInt16(box.left + 8), SInt16(box.top + 2 + kSmallIcon),
              SInt16(box.left + 8 + kSmallIcon)};
    PlotIconID(&icon, kAlignAbsoluteCenter, RunTransform(), kBoxTitleIconId);
    UseSystemFont();
    TextFace(bold);
    DrawStringAligned(title, SInt16(box.left + 30), SInt16(box.top + 14), 0);
    TextFace(normal);
}

void TMirrorlaneWindow::DrawCheckBoxFrame()
{
    Rect report{};
    Rect run{};
    GetControlBounds(reportCheckBox->fControlRef, &report);
    GetControlBounds(runWhenOpenedCheckBox->fControlRef, &run);
    Rect frame{};
    UnionRect(&report, &run, &frame);
    // A negative inset grows the union by 12 on each side and 10 above and below. Example:
    // {100,20,140,200} becomes {90,8,150,212}.
    InsetRect(&frame, -12, -10);
    SetPresetColor(kFramePreset);
    PenSize(2, 2);
    FrameRoundRect(&frame, 12, 12);
    ResetPen();
    PenSize(1, 1);
}

void TMirrorlaneWindow::DrawStatusLine(SInt16 index, const Rect& box)
{
    SetPort();
    // Erasing first keeps a shorter new text from showing the tail of the old one.
    EraseRect(&box);
    UseSystemFont();
    ResetPen();
    DrawTextInBox(texts[index], &box, 0);
}

void TMirrorlaneWindow::SetStatusLine1(ConstStr255Param text)
{
    CopyString(text, texts[kStatus1Text]);
    DrawStatusLine(kStatus1Text, statusRect1);
    lastStatusTime = TickCount();
}

void TMirrorlaneWindow::SetStatusLine1Short(ConstStr255Param text)
{
    Str255 shortened;
    CopyString(text, shortened);
    // Example: a 30-character text has its length byte cut to 22 and gets the ellipsis appended;
    // 22 characters or fewer stay unchanged.
    if (shortened[0] > kShortStatusLength) {
        shortened[0] = kShortStatusLength;
        AppendChar(shortened, kEllipsis);
    }
    SetStatusLine1(shortened);
}

void TMirrorlaneWindow::SetStatusLine2(ConstStr255Param text)
{
    CopyString(text, texts[kStatus2Text]);
    DrawStatusLine(kStatus2Text, statusRect2);
}

void TMirrorlaneWindow::GetStatusLine2(StringPtr text)
{
    CopyString(texts[kStatus2Text], text);
}

void TMirrorlaneWindow::ShowLastRun()
{
    Str255 text;
    // A lastBackupDate of 0, or no document at all, means the set has never run.
    if (document && document->lastBackupDate != 0) {
        SetStatusLine2(GetIndexedString(kLastRunStringsId, kLastRunItem, text));
        Str255 date;
        Str255 at;
        Str255 time;
        DateStringOf(document->lastBackupDate, abbrevDate, date);
        GetIndexedString(kActivityStringsId, kAtItem, at);
        TimeStringOf(document->lastBackupDate, false, time);
        ConcatStrings(3, date, at, time);
        SetStatusLine1(date);
    } else {
        SetStatusLine2(GetIndexedString(kLastRunStringsId, kNeverRunItem, text));
        text[0] = 0;
        SetStatusLine1(text);
    }
}

void TMirrorlaneWindow::UpdateProgress()
{
    // Only the window whose set is running shows progress.
    if (!RunInProgress() || GetRunWindow() != this)
        return;
    SetPort();
    // While items are still being collected there is no total, so the bar only animates. Otherwise
    // the fraction is done over total, for example 25 of 200 giving 0.125, and 0 when the total is
    // below 1 to avoid dividing by zero.
    if (gRunState.collecting)
        progressBar->Animate();
    else
        UpdateProgressFraction(gRunState.itemsTotal < 1 ? 0.0 : double(gRunState.itemsDone) / double(gRunState.itemsTotal));
    if (TickCount() - lastStatusTime > kStatusClearTicks && texts[kStatus1Text][0] != 0) {
        texts[kStatus1Text][0] = 0;
        DrawStatusLine(kStatus1Text, statusRect1);
    }
}

void TMirrorlaneWindow::UpdateProgressFraction(double fraction)
{
    SetPort();
    progressBar->SetProgress(fraction);
}

void TMirrorlaneWindow::ResetProgressClock()
{
    progressBar->ResetClock();
    // Restarts the rate timer too, so the first rate after a reset waits the full quiet period.
    progressBar->lastRateTime = progressBar->fStartTime;
}

void TMirrorlaneWindow::SetProgressText(ConstStr255Param text)
{
    progressBar->SetRateText(text);
}

void TMirrorlaneWindow::DrawBoxLines(SInt16 first, const Rect& box, SInt16 leftInset, SInt16 rightInset)
{
    SetPort();
    UseSystemFont();
    for (SInt16 line = 0; line < 3; ++line) {
        // Three lines, each 12 pixels tall and 20 apart, starting 23 below the box top: 23 to 35,
        // 43 to 55 and 63 to 75.
        Rect area{SInt16(box.top + 23 + line * 20), SInt16(box.left + leftInset),
                  SInt16(box.top + 35 + line * 20), SInt16(box.right - rightInset)};
        Str255 text;
        // Truncation works on a copy, so texts keeps the full string for later redraws at another
        // width.
        CopyString(texts[first + line], text);
        TruncateStringToWidth(text, SInt16(area.right - area.left), kTruncateEnd);
        EraseRect(&area);
        if (!fActive)
            SetGrayTextColor();
        DrawTextInBox(text, &area, 0);
        // Restores the pen after the gray used while the window is inactive.
        ResetPen();
    }
}

void TMirrorlaneWindow::DrawSourceLines()
{
    DrawBoxLines(kSourceLine1Text, sourceRect, 30, 30);
}

void TMirrorlaneWindow::DrawDestinationLines()
{
    DrawBoxLines(kDestinationLine1Text, destinationRect, 34, 10);
}

void TMirrorlaneWindow::ShowAliasLines(AliasHandle alias, SInt16 first)
{
    // All three lines are cleared first so no text is left over from an earlier folder.
    for (SInt16 line = 0; line < 3; ++line)
        texts[first + line][0] = 0;
    if (!alias) {
        // With no alias, only the first line shows the no-folder text and the other two stay
        // empty.
        GetIndexedString(kWindowStringsId, kNoFolderItem, texts[first]);
        return;
    }
    GetAliasInfo(alias, asiAliasName, texts[first]);
    GetAliasInfo(alias, asiVolumeName, texts[first + 1]);
    GetAliasInfo(alias, asiServerName, texts[first + 2]);
    // An alias without a server name shows the no-server text in the third line.
    if (texts[first + 2][0] == 0)
        GetIndexedString(kWindowStringsId, kNoServerItem, texts[first + 2]);
}

void TMirrorlaneWindow::ShowSource()
{
    // A window without a document is shown as having no folder.
    ShowAliasLines(document ? document->sourceAlias : nullptr, kSourceLine1Text);
    DrawSourceLines();
}

void TMirrorlaneWindow::ShowDestination()
{
    ShowAliasLines(document ? document->destinationAlias : nullptr, kDestinationLine1Text);
    DrawDestinationLines();
}
