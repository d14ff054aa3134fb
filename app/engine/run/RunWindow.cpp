/*
 * Keeps a registry of backup-set windows and a cache of the one a run reports to. GetRunWindow
 * fills the cache by walking the platform's window list from the front and taking the first
 * registered window. Only UnregisterRunWindow, for the cached window, and ForgetRunWindow, while
 * backupRunning is clear, empty the cache.
 */
#include "run/RunWindow.h"

#include "run/RunState.h"
#include "run/TRunWindow.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TRunWindow*>& Registered()
{
    static std::vector<TRunWindow*> windows;
    return windows;
}

TRunWindow* gCachedRunWindow = nullptr;

TRunWindow* RegisteredFor(WindowRef window)
{
    for (TRunWindow* candidate : Registered()) {
        if (candidate->Window() == window)
            return candidate;
    }
    return nullptr;
}

} // namespace

void RegisterRunWindow(TRunWindow* window)
{
    // Null and duplicates are ignored, so one unregister always removes a window however often it
    // was registered.
    if (window && std::find(Registered().begin(), Registered().end(), window) == Registered().end())
        Registered().push_back(window);
}

void UnregisterRunWindow(TRunWindow* window)
{
    auto& windows = Registered();
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
    if (gCachedRunWindow == window)
        gCachedRunWindow = nullptr;
}

TRunWindow* GetRunWindow()
{
    if (gCachedRunWindow)
        return gCachedRunWindow;
    for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window)) {
        if (TRunWindow* found = RegisteredFor(window)) {
            gCachedRunWindow = found;
            return found;
        }
    }
    return nullptr;
}

void ForgetRunWindow()
{
    if (!gRunState.backupRunning)
        gCachedRunWindow = nullptr;
}
