/*
 * Finds the backup-set document behind a window by casting the window to the engine's run-window
 * interface, and carries out the commands that act on the front set or on every listed set. The
 * all-set commands work from a snapshot of the Window menu's list and check that a window is still
 * listed before each step, because running or closing a set can change the list under them.
 */
#include "menus/FrontSet.h"

#include "application/ApplicationGlobals.h"
#include "application/SetWindows.h"
#include "application/TApplicationScheduleHost.h"
#include "menus/TMirrorlaneMenuBar.h"
#include "menus/TMirrorlaneWindowMenu.h"
#include "run/RunState.h"
#include "run/RunWindow.h"
#include "run/TRunWindow.h"
#include "settings/TMirrorlaneFile.h"
#include "windows/TWindow.h"
#include "windows/TWindowObjectArray.h"

#include <vector>

namespace {

constexpr int kEventsBeforeStart = 10;

// The Window menu's list as it stands now: running or closing sets may change the list.
std::vector<TWindow*> ListedSets()
{
    std::vector<TWindow*> windows;
    TMirrorlaneWindowMenu* menu = WindowMenu();
    if (!menu || !menu->fWindows)
        return windows;
    for (UInt32 i = 0; i < menu->fWindows->Count(); ++i)
        windows.push_back(menu->fWindows->GetWindowObject(i));
    return windows;
}

Boolean StillListed(TWindow* window)
{
    for (TWindow* listed : ListedSets())
        if (listed == window)
            return true;
    return false;
}

} // namespace

TRunWindow* RunWindowOf(TWindow* window)
{
    return dynamic_cast<TRunWindow*>(window);
}

TMirrorlaneFile* DocumentOf(TWindow* window)
{
    TRunWindow* run = RunWindowOf(window);
    return run ? run->Document() : nullptr;
}

TMirrorlaneFile* FrontSetDocument()
{
    return DocumentOf(FrontSetWindow());
}

void OpenSetWithDialog()
{
    TWindow* window = CreateSetWindow();
    if (!window)
        return;
    TMirrorlaneFile* document = DocumentOf(window);
    if (document && document->OpenWithDialog())
        ShowAndSelect(window);
    else
        window->Free();
}

void CloseRunWindowSet()
{
    // While a run is in progress, Close is refused with no message.
    if (gRunState.backupRunning)
        return;
    TRunWindow* run = GetRunWindow();
    auto* window = dynamic_cast<TWindow*>(run);
    if (!window || !ConfirmCloseSet(window, kCloseReasonClosing))
        return;
    window->Free();
}

void BackUpAllOpenSets()
{
    for (TWindow* window : ListedSets()) {
        // A window freed by an earlier pass of this loop is skipped, not touched.
        if (!StillListed(window))
            continue;
        window->Select();
        // The flag stays raised through the nested event handling of this set's run. A run that
        // leaves runOK false stops the remaining sets.
        gRunState.inNestedEventLoop = true;
        HandleEvents(kEventsBeforeStart);
        PressStart(window);
        HandleEventsWhileDialogInFront();
        gRunState.inNestedEventLoop = false;
        if (!gRunState.runOK)
            break;
    }
}

void CloseAllSets()
{
    // Each pass frees the front set, so FrontSetWindow then yields the next one. A cancelled save
    // question ends the loop and leaves the remaining sets open.
    while (TWindow* window = FrontSetWindow()) {
        if (!ConfirmCloseSet(window, kCloseReasonQuitting))
            return;
        window->Free();
    }
}

void SaveAllSets()
{
    for (TWindow* window : ListedSets())
        if (TMirrorlaneFile* document = DocumentOf(window))
            document->Save();
}
