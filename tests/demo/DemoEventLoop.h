// The demonstration's event loop: the library's loop (menu bar, command keys, the
// class-library window) with the toolbox windows that have no window object beside it: the
// controls window, the modeless dialog and the QuickDraw preview, which it draws and clicks
// itself. On its first idle moment it runs the start-up report.
#pragma once

#include "application/TEventLoop.h"

#include <functional>

class DemoControls;
class DemoDialog;

class DemoEventLoop : public TEventLoop {
public:
    void DispatchEvent(const EventRecord& event) override;
    void Idle() override;

    // The toolbox windows; `quit` ends the program (a close box was clicked).
    void SetToolboxWindows(DemoControls* controls, DemoDialog* dialog, WindowRef preview,
        std::function<void()> quit);
    // Runs once, at the first idle moment, when the windows have been shown.
    void SetFirstIdle(std::function<void()> firstIdle) { fFirstIdle = std::move(firstIdle); }

private:
    bool IsToolboxWindow(WindowRef window) const;
    // The dialog sits in the layer above document windows, so it is always the front window;
    // it gets the events that concern it, and the keys only after a click in it.
    bool IsDialogEvent(const EventRecord& event, WindowRef hit) const;
    // True when the event belonged to one of the toolbox windows.
    bool HandleToolboxWindowEvent(const EventRecord& event);

    DemoControls* fControls = nullptr;
    DemoDialog* fDialog = nullptr;
    WindowRef fPreview = nullptr;
    bool fDialogHasKeys = false;
    std::function<void()> fQuit;
    std::function<void()> fFirstIdle;
};
