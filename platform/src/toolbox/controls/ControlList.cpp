/*
 * Keeps one ControlList per window in a process-wide map keyed by WindowRef. Of creates a list on
 * demand and Forget destroys it. Remove also clears the root and the focus when either is the
 * removed control. InDrawingOrder walks each top-level control's tree depth first.
 */
#include "toolbox/controls/ControlList.h"

#include "toolbox/controls/ControlRecord.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace toolbox {

namespace {

std::unordered_map<WindowRef, std::unique_ptr<ControlList>>& Lists()
{
    static std::unordered_map<WindowRef, std::unique_ptr<ControlList>> lists;
    return lists;
}

} // namespace

ControlList* ControlList::Of(WindowRef window, bool create)
{
    auto& lists = Lists();
    auto found = lists.find(window);
    if (found != lists.end())
        return found->second.get();
    // A null window never gets a list, even when `create` is true.
    if (!create || !window)
        return nullptr;
    return lists.emplace(window, std::make_unique<ControlList>()).first->second.get();
}

void ControlList::Forget(WindowRef window)
{
    Lists().erase(window);
}

void ControlList::Add(ControlRef control)
{
    fControls.push_back(control);
}

void ControlList::Remove(ControlRef control)
{
    fControls.erase(std::remove(fControls.begin(), fControls.end(), control), fControls.end());
    // The root and focus fields must not keep pointing at a record that is about to be deleted, so
    // they are reset here along with the list entry.
    if (fRoot == control)
        fRoot = nullptr;
    if (fFocus == control) {
        fFocus = nullptr;
        fFocusPart = kControlFocusNoPart;
    }
}

std::vector<ControlRef> ControlList::InDrawingOrder() const
{
    std::vector<ControlRef> order;
    // Only parentless controls start a walk; embedded controls are reached through their
    // ancestors, so each control is listed once.
    for (ControlRef c : fControls)
        if (!c->fParent)
            ForEachInTree(c, [&](ControlRef each) { order.push_back(each); });
    return order;
}

void ForEachInTree(ControlRef control, const std::function<void(ControlRef)>& visit)
{
    visit(control);
    // Iterates a copy so a visitor that re-embeds or disposes children does not invalidate the
    // loop.
    const std::vector<ControlRef> children = control->fChildren;
    for (ControlRef child : children)
        ForEachInTree(child, visit);
}

} // namespace toolbox
