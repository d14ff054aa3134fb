/*
 * Builds and runs a backup-set window. Init creates the document, the drop target and the
 * controls, and only then calls ComputeLayout, which reads the controls' bounds to derive the
 * boxes, the mode icon, the progress bar and the status rectangles that the drawing code uses.
 * Activate enables the editing controls only while no run is going, and RunSet sets the shared run
 * flag around DoBackup, reactivating before and after so the controls follow it. Free releases the
 * document and the controls, then brings the frontmost remaining backup-set window forward.
 */
#include "mainwindow/TMirrorlaneWindow.h"

#include "application/ApplicationGlobals.h"
#include "application/MainWindowCalls.h"
#include "controls/ControlLifetime.h"
#include "drawing/VersionResource.h"
#include "exclusion/FileExclusionDialog.h"
#include "mainwindow/TChooseDestButton.h"
#include "mainwindow/TChooseSourceButton.h"
#include "mainwindow/TExcludeFilesButton.h"
#include "mainwindow/TMLDragAndDrop.h"
#include "mainwindow/TMLWindCheckBox.h"
#include "mainwindow/TMLWindPopUpMenu.h"
#include "mainwindow/TMirrorlaneProgressBar.h"
#include "mainwindow/TStartButton.h"
#include "mainwindow/TStopButton.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "run/DebugLabel.h"
#include "run/DoBackup.h"
#include "run/RunState.h"
#include "run/RunWindow.h"
#include "settings/TMirrorlaneFile.h"
#include "windows/WindowLayering.h"

namespace {

constexpr UInt8 kReturnKey = 13;
constexpr UInt8 kEnterKey = 3;
constexpr UInt8 kEscapeKeyCode = 53;

Boolean RunInProgress()
{
    return gRunState.backupRunning;
}

} // namespace

void TMirrorlaneWindow::Init(SInt16 resourceId)
{
    DebugLabel("Start TMirrorlaneWindow->Init");
    // An untouched new set is replaced by the one being opened.
    if (TRunWindow* current = GetRunWindow()) {
        TMirrorlaneFile* file = current->Document();
        if (file && !file->isDirty && !file->onDisk && !RunInProgress())
            static_cast<TMirrorlaneWindow*>(current)->Close();
    }
    TWindow::Init(resourceId);
    fWindowKind = kBackupSetWindowKind;
    dropTarget = new TMLDragAndDrop;
    dropTarget->Init(this);
    document = new TMirrorlaneFile;
    document->Init();
    document->ownerWindow = this;
    // The controls must exist before ComputeLayout, which positions them and reads their bounds.
    modePopUp = MakeControl<TMLWindPopUpMenu>(kModePopUpId, this);
    reportCheckBox = MakeControl<TMLWindCheckBox>(kReportCheckBoxId, this);
    runWhenOpenedCheckBox = MakeControl<TMLWindCheckBox>(kRunWhenOpenedCheckBoxId, this);
    startButton = MakeControl<TStartButton>(kStartButtonId, this);
    chooseSourceButton = MakeControl<TChooseSourceButton>(kChooseSourceButtonId, this);
    chooseDestinationButton = MakeControl<TChooseDestButton>(kChooseDestButtonId, this);
    stopButton = MakeControl<TStopButton>(kStopButtonId, this);
    excludeFilesButton = MakeControl<TExcludeFilesButton>(kExcludeFilesButtonId, this);
    ComputeLayout();
    lastStatusTime = TickCount();
    ShowSource();
    ShowDestination();
    CentreWindow();
    // Cleared last so the new set starts clean whatever the setup steps did.
    document->isDirty = false;
    RegisterRunWindow(this);
    DebugLabel("Exit TMirrorlaneWindow->Init");
}

void TMirrorlaneWindow::Free()
{
    // The window is unregistered before the document goes, so it is no longer found as a run
    // window while it is being freed.
    SetWindowClosing(this);
    UnregisterRunWindow(this);
    if (document) {
        // The exclusion dialogs of this document are closed before the document is freed.
        CloseFileExclusionDialogsOf(document);
        document->Free();
        document = nullptr;
    }
    FreeControl(dropTarget);
    FreeControl(startButton);
    FreeControl(stopButton);
    FreeControl(chooseSourceButton);
    FreeControl(chooseDestinationButton);
    FreeControl(modePopUp);
    FreeControl(reportCheckBox);
    FreeControl(runWhenOpenedCheckBox);
    FreeControl(excludeFilesButton);
    FreeControl(progressBar);
    TWindow::Free();
    // The object is gone: only the window list is read from here on.
    for (WindowRef window = FrontDocumentWindow(); window; window = GetNextWindow(window)) {
        TWindow* object = WindowObjectOf(window);
        if (object && object->fWindowKind == kBackupSetWindowKind) {
            object->Select();
            break;
        }
    }
}

// Example: with a source button at right 202 and bottom 76, the source box is 10 to 76 tall before
// InsetRect(0, -6) widens it to 4 to 82. A destination button left of 298 puts the icon's middle
// at 250, so the 32-pixel icon spans 234 to 266. This method also creates the progress bar.
void TMirrorlaneWindow::ComputeLayout()
{
    Rect port{};
    GetWindowPortBounds(fWindowRef, &port);
    const SInt16 buttonTop = SInt16(port.bottom - 46);
    excludeFilesButton->MoveTo(SInt16(port.left + 36), buttonTop);
    startButton->MoveTo(SInt16(port.right - 78), buttonTop);
    stopButton->MoveTo(SInt16(port.right - 162), buttonTop);

    Rect source{};
    Rect dest{};
    GetControlBounds(chooseSourceButton->fControlRef, &source);
    GetControlBounds(chooseDestinationButton->fControlRef, &dest);
    sourceRect = Rect{10, SInt16(port.left + 10), source.bottom, SInt16(source.right - 36)};
    InsetRect(&sourceRect, 0, -6);
    destinationRect = Rect{10, SInt16(dest.left + 36), dest.bottom, SInt16(port.right - 10)};
    InsetRect(&destinationRect, 0, -6);
    const SInt16 middle = SInt16((source.right + dest.left) / 2);
    modeIconRect = Rect{SInt16(dest.top + 2), SInt16(middle - 16), SInt16(dest.top + 34), SInt16(middle + 16)};

    Rect bar{SInt16(sourceRect.bottom + 90), SInt16(port.right - 210), SInt16(sourceRect.bottom + 100),
             SInt16(port.right - 20)};
    progressBar = new TMirrorlaneProgressBar;
    progressBar->Init(bar, this);
    statusRect2 = bar;
    OffsetRect(&statusRect2, 0, -50);
    statusRect2.bottom += 3;
    statusRect1 = bar;
    OffsetRect(&statusRect1, 0, -30);
    statusRect1.bottom += 3;
}

void TMirrorlaneWindow::Activate()
{
    fActive = true;
    SetPort();
    const Boolean idle = !RunInProgress();
    chooseSourceButton->SetActive(idle);
    chooseDestinationButton->SetActive(idle);
    excludeFilesButton->SetActive(idle);
    modePopUp->SetActive(idle);
    reportCheckBox->SetActive(idle);
    runWhenOpenedCheckBox->SetActive(idle);
    // Start is enabled only when both aliases are set and no run is going; Stop only during a run.
    startButton->SetActive(CanStart());
    stopButton->SetActive(RunInProgress());
    progressBar->SetActive(true);
    InvalidateAll();
}

void TMirrorlaneWindow::Deactivate()
{
    ForgetRunWindow();
    TWindow::Deactivate();
    InvalidateAll();
}

// While another window is running, this one goes just behind it so the running window stays in
// front.
void TMirrorlaneWindow::Select()
{
    TRunWindow* runWindow = RunInProgress() ? GetRunWindow() : nullptr;
    if (runWindow && runWindow != this) {
        SendBehind(fWindowRef, runWindow->Window());
        return;
    }
    TWindow::Select();
}

void TMirrorlaneWindow::Close()
{
    // The running window refuses to close and beeps; otherwise the document may still cancel the
    // close through ConfirmClose.
    if (RunInProgress() && GetRunWindow() == this) {
        SysBeep(1);
        return;
    }
    if (document && !document->ConfirmClose(1))
        return;
    TWindow::Close();
}

Boolean TMirrorlaneWindow::HandleClick(Point local, const EventRecord& event)
{
    ControlRef control = nullptr;
    // A click on a control goes wholly to the base.
    if (FindControl(local, fWindowRef, &control) != kControlNoPart)
        return TWindow::HandleClick(local, event);
    if (!TWindow::HandleClick(local, event))
        return false;  // a contextual-menu click, handled
    if (PtInRect(local, &modeIconRect)) {
        if (!RunInProgress()) {
            const Boolean noWarning = (event.modifiers & cmdKey) != 0 || (gPreferences && gPreferences->noSwapWarning);
            // Option is passed as the first argument, and Command or the preference skips the
            // warning; during a run the click is swallowed.
            SwapSourceAndDestination((event.modifiers & optionKey) != 0, noWarning);
        }
        return true;
    }
    // The text areas stop 44 pixels short of the choose buttons, so a click near a button shows no
    // path.
    Rect sourceText = sourceRect;
    sourceText.right = SInt16(sourceText.right - 44);
    Rect destinationText = destinationRect;
    destinationText.left = SInt16(destinationText.left + 44);
    if (PtInRect(local, &sourceText))
        ShowSourcePath(local);
    else if (PtInRect(local, &destinationText))
        ShowDestinationPath(local);
    return true;
}

void TMirrorlaneWindow::HandleKey(const EventRecord& event, UInt16 character)
{
    // Auto-repeat keys are ignored, so holding Return does not press Start again and again.
    if (event.what == autoKey)
        return;
    const UInt8 keyCode = UInt8((event.message & keyCodeMask) >> 8);
    const Boolean command = (event.modifiers & cmdKey) != 0;
    if (command && (character == 'e' || character == 'E')) {
        if (IsVersionRegion15())
            excludeFilesButton->Press();
    } else if (character == kReturnKey || character == kEnterKey) {
        // Return or Enter presses Start; Escape or Command-period presses Stop.
        startButton->Press();
    } else if (keyCode == kEscapeKeyCode || (command && character == '.')) {
        stopButton->Press();
    }
}

// DoBackup returns only when the run ends. The flag is set before Activate so the editing controls
// are disabled for the run, then cleared and reactivated; Draw repaints the icons from disabled to
// normal.
void TMirrorlaneWindow::RunSet()
{
    ForgetRunWindow();
    gRunState.backupRunning = true;
    Activate();
    DoBackup();
    gRunState.backupRunning = false;
    ForgetRunWindow();
    Activate();
    Draw();
}

Boolean TMirrorlaneWindow::CanStart()
{
    return document && document->sourceAlias && document->destinationAlias && !RunInProgress();
}

void TMirrorlaneWindow::MarkDirty()
{
    if (document)
        document->MarkDirty();
}

SInt16 TMirrorlaneWindow::CopyMode()
{
    // Falls back to 1 when there is no pop-up yet.
    return modePopUp ? modePopUp->GetValue() : 1;
}

void TMirrorlaneWindow::SetCopyMode(SInt16 mode)
{
    // The control's own setting: Hit would mark the set dirty.
    SetControlValue(modePopUp->fControlRef, mode);
    InvalRect(modeIconRect);
}

Boolean TMirrorlaneWindow::ShowReportFirst()
{
    return reportCheckBox && reportCheckBox->GetValue() != 0;
}

Boolean TMirrorlaneWindow::RunWhenOpened()
{
    return runWhenOpenedCheckBox && runWhenOpenedCheckBox->GetValue() != 0;
}

void TMirrorlaneWindow::SetShowReportFirst(SInt16 show)
{
    // Any nonzero value sets the box on.
    SetControlValue(reportCheckBox->fControlRef, show ? 1 : 0);
}

void TMirrorlaneWindow::SetRunWhenOpened(SInt16 run)
{
    SetControlValue(runWhenOpenedCheckBox->fControlRef, run ? 1 : 0);
}

void TMirrorlaneWindow::SetPort()
{
    SetPortWindowPort(fWindowRef);
}
