// Finding the control under a point, following the mouse in it, and keys for controls.
#include "platform/Controls.h"

#include "toolbox/controls/ControlAccess.h"
#include "toolbox/controls/ControlDefinition.h"
#include "toolbox/controls/ControlList.h"

using namespace toolbox;

// Only a control that LiveControl resolves and that is live for input reaches its definition's
// HitTest; a missing, dead or inactive control answers kControlNoPart.
ControlPartCode TestControl(ControlRef control, Point testPoint)
{
    ControlRecord* c = LiveControl(control);
    if (!c || !c->IsLiveForInput())
        return kControlNoPart;
    return c->Definition().HitTest(c, testPoint);
}

// A control that is found but not live for input is reported as null with kControlNoPart, so to
// the caller it is the same as a miss; theControl may be null when only the part is wanted.
ControlPartCode FindControl(Point testPoint, WindowRef theWindow, ControlRef* theControl)
{
    ControlPartCode part = kControlNoPart;
    ControlRef found = FindControlUnderMouse(testPoint, theWindow, &part);
    if (found && !found->IsLiveForInput())
        found = nullptr;
    if (theControl)
        *theControl = found;
    return found ? part : ControlPartCode(kControlNoPart);
}

// Unlike FindControl, this returns a shown control even when it is not live for input, with
// outPart set to kControlNoPart in that case; outPart is reset first so every early return leaves
// it cleared.
ControlRef FindControlUnderMouse(Point inWhere, WindowRef inWindow, ControlPartCode* outPart)
{
    if (outPart)
        *outPart = kControlNoPart;
    // A window with no control list has no control under the point.
    ControlList* list = ControlList::Of(inWindow, false);
    if (!list)
        return nullptr;
    // The last drawn is in front: look from the end of the drawing order.
    const std::vector<ControlRef> order = list->InDrawingOrder();
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
        ControlRef c = *at;
        // Hidden controls are skipped, so they never hide a shown control behind them.
        if (!c->IsShown())
            continue;
        const ControlPartCode part = c->Definition().HitTest(c, inWhere);
        if (part == kControlNoPart)
            continue;
        if (outPart)
            *outPart = c->IsLiveForInput() ? part : ControlPartCode(kControlNoPart);
        return c;
    }
    return nullptr;
}

// The start point is tested through TestControl, so a miss or a control not live for input returns
// before any tracking starts.
ControlPartCode TrackControl(ControlRef control, Point startPoint, ControlActionUPP actionProc)
{
    const ControlPartCode part = TestControl(control, startPoint);
    if (part == kControlNoPart)
        return kControlNoPart;
    // kControlActionUseDefault is replaced by the control's own action routine before the
    // definition tracks.
    if (actionProc == kControlActionUseDefault)
        actionProc = control->fAction;
    return control->Definition().Track(control, startPoint, part, actionProc);
}

ControlPartCode HandleControlClick(ControlRef control, Point where, EventModifiers,
    ControlActionUPP actionProc)
{
    // The modifiers are not used; a click is tracked just as TrackControl would track it.
    return TrackControl(control, where, actionProc);
}

ControlPartCode HandleControlKey(ControlRef control, SInt16 keyCode, SInt16 charCode,
    EventModifiers modifiers)
{
    // Keys reach the definition only for a control that is live for input.
    ControlRecord* c = LiveControl(control);
    if (!c || !c->IsLiveForInput())
        return kControlNoPart;
    return c->Definition().Key(c, keyCode, charCode, modifiers);
}
