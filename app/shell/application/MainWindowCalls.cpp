/*
 * Adapts the shell's generic set-window calls to TMirrorlaneWindow. Each callback casts the
 * shell's TWindow to the main window class and works on its document. It does nothing, or returns
 * false, when the cast fails or no document is attached. InstallMainWindowCalls must run before
 * the shell makes any set window, and SetWindowClosing keeps the Window menu's list free of closed
 * windows.
 */
#include "application/MainWindowCalls.h"

#include "application/SetWindows.h"
#include "mainwindow/TMirrorlaneWindow.h"
#include "menus/TMirrorlaneMenuBar.h"
#include "menus/TMirrorlaneWindowMenu.h"
#include "objects/ReportResult.h"
#include "settings/TMirrorlaneFile.h"

namespace {

TMirrorlaneWindow* MainWindowOf(TWindow* window)
{
    return dynamic_cast<TMirrorlaneWindow*>(window);
}

TWindow* Create()
{
    auto* window = new TMirrorlaneWindow;
    CheckMemError();
    if (!window)
        return nullptr;
    window->Init(kMainWindowId);
    // Init leaves fWindowRef null when the window could not be built; the half-made object is
    // freed so the caller sees a plain null.
    if (!window->fWindowRef) {
        window->Free();
        return nullptr;
    }
    // Adding the window to the Window menu is what lets ListedSetWindows and FindWindowForDocument
    // find it later.
    if (TMirrorlaneWindowMenu* menu = WindowMenu())
        menu->AddWindow(window);
    return window;
}

Boolean Read(TWindow* window, const FSSpec& spec)
{
    TMirrorlaneWindow* set = MainWindowOf(window);
    if (!set || !set->document)
        return false;
    set->document->fileSpec = spec;
    if (!set->document->ReadFromDisk())
        return false;
    // A set opened from a stationery pad becomes an untitled set of its own.
    set->document->CheckStationery();
    set->ShowSource();
    set->ShowDestination();
    return true;
}

Boolean RunWhenOpened(TWindow* window)
{
    TMirrorlaneWindow* set = MainWindowOf(window);
    return set && set->RunWhenOpened();
}

void PressStartOf(TWindow* window)
{
    if (TMirrorlaneWindow* set = MainWindowOf(window); set && set->CanStart())
        set->RunSet();
}

Boolean ConfirmClose(TWindow* window, SInt16 reason)
{
    TMirrorlaneWindow* set = MainWindowOf(window);
    // A window that is not a main window, or has no document, has nothing to save, so closing goes
    // ahead.
    return !set || !set->document || set->document->ConfirmClose(reason);
}

Boolean DocumentSpec(TWindow* window, FSSpec* spec)
{
    TMirrorlaneWindow* set = MainWindowOf(window);
    if (!set || !set->document || !spec)
        return false;
    *spec = set->document->fileSpec;
    return true;
}

} // namespace

void InstallMainWindowCalls()
{
    SetWindowCalls calls;
    calls.create = Create;
    calls.read = Read;
    calls.runWhenOpened = RunWhenOpened;
    calls.pressStart = PressStartOf;
    calls.confirmClose = ConfirmClose;
    calls.documentSpec = DocumentSpec;
    InstallSetWindowCalls(calls);
}

void SetWindowClosing(TWindow* window)
{
    if (TMirrorlaneWindowMenu* menu = WindowMenu())
        menu->RemoveWindow(window);
}
