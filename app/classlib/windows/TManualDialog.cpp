/*
 * Sets up a library-drawn dialog in three steps: the base window set-up, then kind 10 so the
 * layering functions put it in the modal layer, then centring. It paints the dialog theme
 * background and ignores the zoom box.
 */
#include "windows/TManualDialog.h"

#include "errors/CheckError.h"
#include "platform/Appearance.h"
#include "windows/Screens.h"
#include "windows/WindowLayering.h"

void TManualDialog::Init(SInt16 resourceId)
{
    TWindow::Init(resourceId);
    SetWindowKind(fWindowRef, kManualDialogWindowKind);
    PositionWindow(fWindowRef, kPositionCentred);
}

void TManualDialog::SetBackground()
{
    CheckResult(OSErr(SetThemeWindowBackground(fWindowRef, kThemeBrushDialogBackgroundActive, false)));
}

void TManualDialog::Zoom(Point, WindowPartCode)
{
}
