/*
 * Keeps a floating window's entry in gFloatingWindows in step with whether it is shown. Show
 * re-registers it, and Hide and Close remove it. HideFloating and ShowFloating only toggle
 * visibility; ShowFloating highlights unless the front layer window is modal.
 */
#include "windows/TFloatWindow.h"

#include "application/ApplicationGlobals.h"
#include "windows/TFloatingWindowArray.h"
#include "windows/WindowLayering.h"

void TFloatWindow::Init(SInt16 resourceId)
{
    TWindow::Init(resourceId);
    MakeFloating(fWindowRef);
}

void TFloatWindow::Show()
{
    TWindow::Show();
    if (gFloatingWindows) {
        // The entry is removed before it is added, so showing twice leaves a single entry.
        gFloatingWindows->RemoveWindow(fWindowRef);
        gFloatingWindows->AddWindow(fWindowRef);
    }
}

void TFloatWindow::Hide()
{
    if (gFloatingWindows)
        gFloatingWindows->RemoveWindow(fWindowRef);
    TWindow::Hide();
}

void TFloatWindow::Close()
{
    Hide();
}

void TFloatWindow::HideFloating()
{
    ShowHide(fWindowRef, false);
}

void TFloatWindow::ShowFloating()
{
    ShowHide(fWindowRef, true);
    HiliteWindow(fWindowRef, !IsModalWindow(FrontLayerWindow()));
}
