// Drawing controls, their highlighting and activation, and their animation.
#include "platform/Controls.h"

#include "toolbox/controls/ControlAccess.h"
#include "toolbox/controls/ControlDefinition.h"
#include "toolbox/controls/ControlList.h"
#include "toolbox/windows/WindowRecord.h"

using namespace toolbox;

namespace {

void DrawTree(ControlRef control)
{
    // A hidden control hides everything it holds, since its children are not visited.
    if (!control->IsShown())
        return;
    // The root control is never erased, so a window's root does not wipe out the background it
    // sits on.
    if (control->Definition().ErasesBackground() && !control->fIsRoot)
        EraseRect(&control->fBounds);
    control->Definition().Draw(control);
    // Children are drawn from a snapshot, so a Draw that changes fChildren does not disturb the
    // loop.
    const std::vector<ControlRef> children = control->fChildren;
    for (ControlRef child : children)
        DrawTree(child);
}

// Sets a state flag and redraws the control and what it holds when it changed.
OSErr SetFlag(ControlRef control, bool ControlRecord::*flag, bool value)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return controlHandleInvalidErr;
    if (c->*flag != value) {
        c->*flag = value;
        Redraw(c);
    }
    return noErr;
}

} // namespace

void Draw1Control(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    if (!c || !c->IsShown())
        return;
    // The window's port is made current for the drawing and restored afterwards.
    PortSaver saver(c->fWindow);
    DrawTree(c);
}

void DrawControlInCurrentPort(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    // Unlike Draw1Control, this leaves the current port as it is.
    if (c && c->IsShown())
        DrawTree(c);
}

void DrawControls(WindowRef window)
{
    // A null region means every top-level control is drawn.
    UpdateControls(window, nullptr);
}

void UpdateControls(WindowRef window, RgnHandle updateRegion)
{
    ControlList* list = ControlList::Of(window, false);
    if (!list)
        return;
    PortSaver saver(window);
    for (ControlRef c : list->All()) {
        // Only top-level controls start a draw, and DrawTree reaches their children.
        if (c->fParent)
            continue;
        // The root is drawn on every update. Other controls are drawn only when their bounds touch
        // the region.
        if (updateRegion && !RectInRgn(&c->fBounds, updateRegion) && !c->fIsRoot)
            continue;
        DrawTree(c);
    }
}

void IdleControls(WindowRef window)
{
    ControlList* list = ControlList::Of(window, false);
    if (!list)
        return;
    for (ControlRef c : list->InDrawingOrder())
        if (ControlRecord::IsLive(c) && c->IsShown() && c->Definition().Idle(c))
            Draw1Control(c);
}

void HiliteControl(ControlRef control, ControlPartCode hiliteState)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return;
    // Only the low byte of the state counts.
    const UInt8 state = UInt8(hiliteState);
    bool active = c->fActive;
    bool enabled = c->fEnabled;
    ControlPartCode part = c->fHilite;
    // The inactive and disabled states change only their own flag and keep the highlighted part.
    // Any other value activates and enables the control and becomes the part. For example, 0
    // clears the highlight and re-enables the control.
    if (state == kControlInactivePart) {
        active = false;
    } else if (state == kControlDisabledPart) {
        enabled = false;
    } else {
        active = true;
        enabled = true;
        part = state;
    }
    // The control is not redrawn when nothing changed.
    if (active == c->fActive && enabled == c->fEnabled && part == c->fHilite)
        return;
    c->fActive = active;
    c->fEnabled = enabled;
    c->fHilite = part;
    Redraw(c);
}

ControlPartCode GetControlHilite(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return kControlNoPart;
    // The state along the parent chain decides, and inactive is reported before disabled.
    if (!c->IsActiveInChain())
        return kControlInactivePart;
    if (!c->IsEnabledInChain())
        return kControlDisabledPart;
    return c->fHilite;
}

OSErr ActivateControl(ControlRef control)
{
    // SetFlag redraws only when the flag actually changes.
    return SetFlag(control, &ControlRecord::fActive, true);
}

OSErr DeactivateControl(ControlRef control)
{
    return SetFlag(control, &ControlRecord::fActive, false);
}

Boolean IsControlActive(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    return c && c->IsActiveInChain();
}

OSErr EnableControl(ControlRef control)
{
    return SetFlag(control, &ControlRecord::fEnabled, true);
}

OSErr DisableControl(ControlRef control)
{
    return SetFlag(control, &ControlRecord::fEnabled, false);
}

Boolean IsControlEnabled(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    return c && c->IsEnabledInChain();
}

Boolean IsControlHilited(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    // A control counts as highlighted only while it and its parents are active and enabled.
    return c && c->IsActiveInChain() && c->IsEnabledInChain() && c->fHilite != kControlNoPart;
}
