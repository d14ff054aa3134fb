#include "application/SetWindows.h"

#include "application/LifecycleState.h"
#include "windows/TWindow.h"
#include "windows/WindowLayering.h"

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
    if (window && gCalls.pressStart)
        gCalls.pressStart(window);
}

Boolean ConfirmCloseSet(TWindow* window, SInt16 reason)
{
    if (!window)
        return true;
    return gCalls.confirmClose ? gCalls.confirmClose(window, reason) : true;
}

TWindow* FrontSetWindow()
{
    return FindWindowObject(kSetWindowKind);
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
    if (window && gHaveDefaultSet && !ReadSetDocument(window, gDefaultSet)) {
        window->Free();
        window = CreateSetWindow();
    }
    ShowAndSelect(window);
    return window;
}
