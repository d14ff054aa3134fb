/*
 * Keeps the shared lists of tracking and receive handlers. Each entry is a procedure, a window
 * (null meaning every window) and a refCon. Adding refuses a null procedure and a second entry
 * with the same procedure and window, whatever its refCon. Removal drops the first entry that
 * matches. A lookup returns a copy listing the window's own entries in install order, followed by
 * those installed for every window.
 */
#include "drag/DragHandlers.h"

#include "platform/Errors.h"

#include <algorithm>

namespace drag {
namespace {

template <typename Proc>
OSErr Add(std::vector<Installed<Proc>>& list, Proc proc, WindowRef window, void* refCon)
{
    if (!proc)
        return paramErr;
    for (const auto& h : list)
        if (h.fProc == proc && h.fWindow == window)
            return duplicateHandlerErr;
    list.push_back(Installed<Proc>{proc, window, refCon});
    return noErr;
}

template <typename Proc>
OSErr Remove(std::vector<Installed<Proc>>& list, Proc proc, WindowRef window)
{
    auto at = std::find_if(list.begin(), list.end(),
        [&](const auto& h) { return h.fProc == proc && h.fWindow == window; });
    if (at == list.end())
        return handlerNotFoundErr;
    list.erase(at);
    return noErr;
}

// Returns a copy, so later adds or removes do not change a list already handed out.
template <typename Proc>
std::vector<Installed<Proc>> For(const std::vector<Installed<Proc>>& list, WindowRef window)
{
    std::vector<Installed<Proc>> found;
    for (const auto& h : list)
        if (h.fWindow == window)
            found.push_back(h);
    for (const auto& h : list)
        if (!h.fWindow)
            found.push_back(h);
    return found;
}

} // namespace

// A function-local static, built on the first call and shared by every caller afterwards.
DragHandlers& DragHandlers::Shared()
{
    static DragHandlers handlers;
    return handlers;
}

OSErr DragHandlers::AddTracking(DragTrackingHandlerUPP proc, WindowRef window, void* refCon)
{
    return Add(fTracking, proc, window, refCon);
}

OSErr DragHandlers::AddReceive(DragReceiveHandlerUPP proc, WindowRef window, void* refCon)
{
    return Add(fReceive, proc, window, refCon);
}

OSErr DragHandlers::RemoveTracking(DragTrackingHandlerUPP proc, WindowRef window)
{
    return Remove(fTracking, proc, window);
}

OSErr DragHandlers::RemoveReceive(DragReceiveHandlerUPP proc, WindowRef window)
{
    return Remove(fReceive, proc, window);
}

std::vector<Installed<DragTrackingHandlerUPP>> DragHandlers::TrackingFor(WindowRef window) const
{
    return For(fTracking, window);
}

std::vector<Installed<DragReceiveHandlerUPP>> DragHandlers::ReceiveFor(WindowRef window) const
{
    return For(fReceive, window);
}

} // namespace drag
