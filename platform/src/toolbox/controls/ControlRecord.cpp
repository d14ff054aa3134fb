/*
 * Implements the control record and a process-wide registry of live control addresses. The
 * constructor registers each record and the destructor removes it, so IsLive can tell a current
 * record from a disposed or foreign pointer. The chain queries walk fParent to the top, and
 * Unembed detaches the record from its container.
 */
#include "toolbox/controls/ControlRecord.h"

#include "toolbox/controls/ControlDefinition.h"

#include <algorithm>
#include <unordered_set>

namespace {

std::unordered_set<const OpaqueControlRef*>& LiveControls()
{
    static std::unordered_set<const OpaqueControlRef*> controls;
    return controls;
}

} // namespace

OpaqueControlRef::OpaqueControlRef(WindowRef window, const Rect& bounds, SInt16 procID,
    std::unique_ptr<toolbox::ControlDefinition> definition)
    : fWindow(window), fBounds(bounds), fProcID(procID), fDefinition(std::move(definition))
{
    LiveControls().insert(this);
}

OpaqueControlRef::~OpaqueControlRef()
{
    LiveControls().erase(this);
}

bool OpaqueControlRef::IsLive(const OpaqueControlRef* control)
{
    // Null is never live; otherwise only addresses registered by a constructor and not yet erased
    // by the destructor count.
    return control && LiveControls().count(control) > 0;
}

bool OpaqueControlRef::IsShown() const
{
    for (const OpaqueControlRef* c = this; c; c = c->fParent)
        if (!c->fVisible)
            return false;
    return true;
}

bool OpaqueControlRef::IsActiveInChain() const
{
    for (const OpaqueControlRef* c = this; c; c = c->fParent)
        if (!c->fActive)
            return false;
    return true;
}

bool OpaqueControlRef::IsEnabledInChain() const
{
    for (const OpaqueControlRef* c = this; c; c = c->fParent)
        if (!c->fEnabled)
            return false;
    return true;
}

bool OpaqueControlRef::IsLiveForInput() const
{
    return IsShown() && IsActiveInChain() && IsEnabledInChain();
}

void OpaqueControlRef::ClampValue()
{
    // Raising the maximum first gives std::clamp a lower bound no greater than the upper one.
    // Example: minimum 5, maximum 2, value 9 ends as 5..5 with value 5.
    if (fMaximum < fMinimum)
        fMaximum = fMinimum;
    fValue = std::clamp(fValue, fMinimum, fMaximum);
}

void OpaqueControlRef::Unembed()
{
    if (!fParent)
        return;
    auto& siblings = fParent->fChildren;
    // Erases every occurrence of this control among the siblings.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    fParent = nullptr;
}
