/*
 * Puts the toolbox windows in front of the library's event loop. DispatchEvent keeps the event in
 * fEvent and offers it to HandleToolboxWindowEvent; only events that no toolbox window claims
 * reach TEventLoop. fDialogHasKeys is recomputed on every mouse-down and decides whether key and
 * null events go to the dialog. Idle runs the one-time start-up callback, then lets the controls
 * and the dialog idle. SetToolboxWindows must be called before events arrive for those windows to
 * be recognised.
 */
#include "DemoEventLoop.h"

#include "DemoControls.h"
#include "DemoDialog.h"
#include "QuickDrawPreview.h"

#include "platform/Windows.h"

void DemoEventLoop::SetToolboxWindows(DemoControls* controls, DemoDialog* dialog,
    WindowRef preview, std::function<void()> quit)
{
    fControls = controls;
    fDialog = dialog;
    fPreview = preview;
    fQuit = std::move(quit);
}

void DemoEventLoop::DispatchEvent(const EventRecord& event)
{
    // Skips the copy when the caller passes fEvent itself.
    if (&event != &fEvent)
        fEvent = event;
    if (!HandleToolboxWindowEvent(fEvent))
        TEventLoop::DispatchEvent(fEvent);
}

bool DemoEventLoop::IsToolboxWindow(WindowRef window) const
{
    return window
        && ((fControls && window == fControls->Window()) || window == fPreview
            || (fDialog && window == GetDialogWindow(fDialog->Dialog())));
}

bool DemoEventLoop::IsDialogEvent(const EventRecord& event, WindowRef hit) const
{
    if (!fDialog)
        return false;
    const WindowRef dialog = GetDialogWindow(fDialog->Dialog());
    switch (event.what) {
    case mouseDown:
        return hit == dialog;
    case updateEvt:
    case activateEvt:
        return reinterpret_cast<WindowRef>(event.message) == dialog;
    case keyDown:
    case autoKey:
        // Command-key presses stay with the library so that menus still work while the dialog
        // holds the keys.
        return fDialogHasKeys && !(event.modifiers & cmdKey);
    case keyUp:
    case nullEvent:
        return fDialogHasKeys;
    default:
        return false;
    }
}

bool DemoEventLoop::HandleToolboxWindowEvent(const EventRecord& event)
{
    WindowRef hit = nullptr;
    WindowPartCode part = inDesk;
    if (event.what == mouseDown) {
        part = FindWindow(event.where, &hit);
        // Clicks in other windows clear hit, so the library handles them and they also take the
        // keys away from the dialog.
        if (!IsToolboxWindow(hit))
            hit = nullptr;
        // The dialog takes the keys from a click in it until a click elsewhere.
        fDialogHasKeys = fDialog && hit && hit == GetDialogWindow(fDialog->Dialog());
        if (hit && part == inGoAway) {
            // Quits only when the mouse is released inside the close box; the click is consumed
            // either way.
            if (TrackGoAway(hit, event.where) && fQuit)
                fQuit();
            return true;
        }
        if (hit && hit != FrontWindow())
            SelectWindow(hit);
    }
    if (IsDialogEvent(event, hit) && fDialog->Handle(event))
        return true;
    // The message holds a window only for update and activate events; it is compared only under
    // the updateEvt test below.
    auto window = reinterpret_cast<WindowRef>(event.message);
    const bool controls = fControls && window == fControls->Window();
    if (event.what == updateEvt && (controls || (fPreview && window == fPreview))) {
        // BeginUpdate and EndUpdate bracket the drawing so that the update region is cleared and
        // the event is not sent again.
        BeginUpdate(window);
        controls ? fControls->Draw() : DrawQuickDrawPreview(window);
        EndUpdate(window);
        return true;
    }
    if (!hit)
        return false;
    if (part == inContent && fControls && hit == fControls->Window())
        fControls->Click(event.where);
    // Clicks in other parts of a toolbox window, such as the title bar, are consumed without
    // further action.
    return true;
}

void DemoEventLoop::Idle()
{
    if (fFirstIdle) {
        // The callback is moved out and cleared before it runs, so it runs once even if it
        // re-enters Idle.
        auto firstIdle = std::move(fFirstIdle);
        fFirstIdle = nullptr;
        firstIdle();
    }
    if (fControls)
        fControls->Idle();
    // Passes the last dispatched event to the dialog again while it holds the keys.
    if (IsDialogEvent(fEvent, nullptr))
        fDialog->Handle(fEvent);
    TEventLoop::Idle();
}
