/*
 * Forwards the shell's backup-set window requests through one table of function pointers, copied
 * in at start-up. Each wrapper first checks for a missing entry or a null window and then gives a
 * neutral answer: null, false, or true for the close question. The Window menu's list serves as
 * the registry of open set windows. It is used to find the window holding a document and to check
 * whether a window is still open.
 */
#include "application/SetWindows.h"

#include "application/LifecycleState.h"
#include "menus/TMirrorlaneMenuBar.h"
#include "menus/TMirrorlaneWindowMenu.h"
#include "platform/StringComparison.h"
#include "run/RunState.h"
#include "windows/TWindow.h"
#include "windows/TWindowObjectArray.h"
#include "windows/WindowLayering.h"

#include <algorithm>

namespace {

SetWindowCalls gCalls;

} // namespace

void InstallSetWindowCalls(const SetWindowCalls& calls)
{
    gCalls = calls;
}

TWindow* CreateSetWindow()
{
    return gCalls.create ? gCalls.create() : nullptr;
}

Boolean ReadSetDocument(TWindow* window, const FSSpec& document)
{
    return window && gCalls.read && gCalls.read(window, document);
}

Boolean SetRunsWhenOpened(TWindow* window)
{
    return window && gCalls.runWhenOpened && gCalls.runWhenOpened(window);
}

void PressStart(TWindow* window)
{
    // A set that cannot start (a folder never chosen) has not run well: the steps that follow a
    // successful run must not follow it on the strength of an earlier run.
    if (!gRunState.backupRunning)
        gRunState.runOK = false;
    if (window && gCalls.pressStart)
        gCalls.pressStart(window);
}

Boolean ConfirmCloseSet(TWindow* window, SInt16 reason)
{
    if (!window)
        return true;
    // With no confirm call installed, every close is allowed without a question.
    return gCalls.confirmClose ? gCalls.confirmClose(window, reason) : true;
}

TWindow* FrontSetWindow()
{
    return FindWindowObject(kSetWindowKind);
}

std::vector<TWindow*> ListedSetWindows()
{
    std::vector<TWindow*> windows;
    TMirrorlaneWindowMenu* menu = WindowMenu();
    if (!menu || !menu->fWindows)
        return windows;
    // The menu's list can hold other window kinds; only kind 1 counts here.
    for (UInt32 i = 0; i < menu->fWindows->Count(); ++i)
        if (TWindow* window = menu->fWindows->GetWindowObject(i);
            window && window->fWindowKind == kSetWindowKind)
            windows.push_back(window);
    return windows;
}

Boolean SetWindowIsListed(TWindow* window)
{
    const std::vector<TWindow*> windows = ListedSetWindows();
    return window && std::find(windows.begin(), windows.end(), window) != windows.end();
}

Boolean SameDocument(const FSSpec& a, const FSSpec& b)
{
    // Both flags of EqualString make the name comparison case- and diacritical-sensitive, so a
    // file named "Set" and one named "set" are different documents here.
    return a.vRefNum == b.vRefNum && a.parID == b.parID && EqualString(a.name, b.name, true, true);
}

TWindow* FindWindowForDocument(const FSSpec& document)
{
    if (!gCalls.documentSpec)
        return nullptr;
    for (TWindow* window : ListedSetWindows()) {
        FSSpec spec{};
        if (gCalls.documentSpec(window, &spec) && SameDocument(spec, document))
            return window;
    }
    return nullptr;
}

void ShowAndSelect(TWindow* window)
{
    if (!window)
        return;
    window->Show();
    window->Select();
}

TWindow* NewSet()
{
    TWindow* window = CreateSetWindow();
    // When the stationery cannot be read, the spoiled window is freed and a blank one made
    // instead. If that second creation fails, ShowAndSelect ignores the null and the caller gets
    // null.
    if (window && gHaveDefaultSet && !ReadSetDocument(window, gDefaultSet)) {
        window->Free();
        window = CreateSetWindow();
    }
    ShowAndSelect(window);
    return window;
}
