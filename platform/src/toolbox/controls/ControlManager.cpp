// Making and disposing of controls, their visibility, place, values, titles and references.
#include "platform/Controls.h"

#include "toolbox/controls/ControlAccess.h"
#include "toolbox/controls/ControlDefinition.h"
#include "toolbox/controls/ControlList.h"
#include "toolbox/menus/MenuRecord.h"
#include "toolbox/windows/WindowRecord.h"

#include <algorithm>
#include <limits>

using namespace toolbox;

namespace toolbox {

// Every public entry point goes through this, so disposed or foreign pointers become null and the
// call does nothing.
ControlRecord* LiveControl(ControlRef control)
{
    return ControlRecord::IsLive(control) ? control : nullptr;
}

// Switches to the window's port for the saver's lifetime; the destructor restores the previous
// port.
PortSaver::PortSaver(WindowRef window)
{
    GetPort(&fSaved);
    SetPortWindowPort(window);
}

PortSaver::~PortSaver()
{
    SetPort(fSaved);
}

void Redraw(ControlRef control)
{
    // Draws only when the control and every container are visible.
    if (control->IsShown())
        Draw1Control(control);
}

void EraseAndInvalidate(ControlRef control)
{
    // Erases the control's area in its window's port and invalidates it, so whatever lies beneath
    // is redrawn at the next update.
    PortSaver saver(control->fWindow);
    EraseRect(&control->fBounds);
    InvalWindowRect(control->fWindow, &control->fBounds);
}

// Returns null for an invalid window or a procID with no definition.
ControlRef MakeControl(WindowRef window, const Rect& bounds, const QByteArray& title,
    bool visible, SInt32 value, SInt32 minimum, SInt32 maximum, SInt16 procID, SRefCon refCon)
{
    if (!IsValidWindowPtr(window))
        return nullptr;
    std::unique_ptr<ControlDefinition> definition = ControlDefinition::Make(procID);
    if (!definition)
        return nullptr;
    auto* control = new ControlRecord(window, bounds, procID, std::move(definition));
    control->fTitle = title;
    control->fValue = value;
    control->fMinimum = minimum;
    control->fMaximum = maximum;
    control->fRefCon = refCon;
    control->fVisible = visible;
    // Fields are set before Initialize so the definition sees them. ClampValue runs afterwards to
    // bound whatever Initialize leaves. Example: value 50, minimum 0, maximum 10 ends with value
    // 10.
    control->Definition().Initialize(control);
    control->ClampValue();
    ControlList* list = ControlList::Of(window, true);
    list->Add(control);
    // Once a window has a root, each new control becomes the root's last child.
    if (list->fRoot) {
        control->fParent = list->fRoot;
        list->fRoot->fChildren.push_back(control);
    }
    Redraw(control);
    return control;
}

} // namespace toolbox

namespace {

// Saturates rather than truncates: 40000 gives 32767.
SInt16 Short(SInt32 value)
{
    return SInt16(std::clamp<SInt32>(value, std::numeric_limits<SInt16>::min(),
        std::numeric_limits<SInt16>::max()));
}

void Dispose(ControlRef control)
{
    // Children go first, depth first, from a copy, because each child's Unembed erases it from
    // this vector.
    const std::vector<ControlRef> children = control->fChildren;
    for (ControlRef child : children)
        Dispose(child);
    control->Unembed();
    // Removing the control from the list also clears the root or focus field when it held this
    // control.
    if (ControlList* list = ControlList::Of(control->fWindow, false))
        list->Remove(control);
    delete control;
}

// Sets the value, minimum or maximum, keeps the three in order and redraws.
void SetRange(ControlRef control, SInt32 ControlRecord::*field, SInt32 value)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return;
    // Raising the minimum above the maximum pulls the maximum up. A maximum set below the minimum
    // is raised back to the minimum by ClampValue. Example: range 0..10 with SetMaximum(-5)
    // becomes 0..0, and SetMinimum(20) on 0..10 gives 20..20 with the value 20.
    c->*field = value;
    if (field == &ControlRecord::fMinimum && c->fMaximum < c->fMinimum)
        c->fMaximum = c->fMinimum;
    c->ClampValue();
    Redraw(c);
}

} // namespace

ControlActionUPP NewControlActionUPP(ControlActionProcPtr proc)
{
    // The procedure pointer itself serves as the UPP, so disposing of it does nothing.
    return proc;
}

void DisposeControlActionUPP(ControlActionUPP) {}

ControlRef NewControl(WindowRef owningWindow, const Rect* boundsRect, ConstStr255Param title,
    Boolean visible, SInt16 initialValue, SInt16 minimumValue, SInt16 maximumValue,
    SInt16 procID, SRefCon refCon)
{
    if (!boundsRect)
        return nullptr;
    return MakeControl(owningWindow, *boundsRect, PascalBytes(title), visible, initialValue,
        minimumValue, maximumValue, procID, refCon);
}

void DisposeControl(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return;
    // Hidden controls have nothing on screen to erase. The root is skipped because its bounds span
    // the whole coordinate space.
    if (c->IsShown() && !c->fIsRoot)
        EraseAndInvalidate(c);
    Dispose(c);
}

void KillControls(WindowRef window)
{
    ControlList* list = ControlList::Of(window, false);
    if (!list)
        return;
    // Each pass climbs from the first listed control to its top ancestor and disposes that whole
    // tree. Dispose removes each record from the list, so the loop ends when the list is empty.
    while (!list->All().empty()) {
        ControlRef top = list->All().front();
        while (top->fParent)
            top = top->fParent;
        Dispose(top);
    }
    ControlList::Forget(window);
}

Boolean IsValidControlHandle(ControlRef control)
{
    return LiveControl(control) != nullptr;
}

void ShowControl(ControlRef control)
{
    SetControlVisibility(control, true, true);
}

void HideControl(ControlRef control)
{
    SetControlVisibility(control, false, true);
}

OSErr SetControlVisibility(ControlRef control, Boolean visible, Boolean draw)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return controlHandleInvalidErr;
    // Setting the visibility it already has draws nothing.
    if (bool(c->fVisible) == bool(visible))
        return noErr;
    const bool wasShown = c->IsShown();
    c->fVisible = visible;
    // Erases only if the control was actually on screen, meaning its containers were visible too.
    // Redraw itself skips a control whose container is hidden.
    if (draw && wasShown && !visible)
        EraseAndInvalidate(c);
    else if (draw && visible)
        Redraw(c);
    return noErr;
}

Boolean IsControlVisible(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    return c && c->IsShown();
}

void MoveControl(ControlRef control, SInt16 h, SInt16 v)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return;
    // The offset is measured from the top-left corner, and every embedded control moves by it.
    // Example: left 10, top 20 moved to (30, 20) gives dh 20, dv 0.
    const SInt16 dh = SInt16(h - c->fBounds.left);
    const SInt16 dv = SInt16(v - c->fBounds.top);
    if (!dh && !dv)
        return;
    const bool shown = c->IsShown();
    if (shown)
        EraseAndInvalidate(c);
    ForEachInTree(c, [&](ControlRef each) { OffsetRect(&each->fBounds, dh, dv); });
    if (shown)
        Redraw(c);
}

void SizeControl(ControlRef control, SInt16 w, SInt16 h)
{
    ControlRecord* c = LiveControl(control);
    if (!c)
        return;
    Rect bounds = c->fBounds;
    // Keeps the top-left corner and resizes through SetControlBounds.
    bounds.right = SInt16(bounds.left + w);
    bounds.bottom = SInt16(bounds.top + h);
    SetControlBounds(c, &bounds);
}

Rect* GetControlBounds(ControlRef control, Rect* bounds)
{
    ControlRecord* c = LiveControl(control);
    if (bounds)
        *bounds = c ? c->fBounds : Rect{0, 0, 0, 0};
    return bounds;
}

void SetControlBounds(ControlRef control, const Rect* bounds)
{
    ControlRecord* c = LiveControl(control);
    if (!c || !bounds)
        return;
    const bool shown = c->IsShown();
    if (shown)
        EraseAndInvalidate(c);
    // Unlike MoveControl, only this control's rectangle changes; embedded controls keep their
    // bounds.
    c->fBounds = *bounds;
    if (shown) {
        // The old area was invalidated above, and the new one is invalidated too, so both get
        // updated.
        InvalWindowRect(c->fWindow, bounds);
        Redraw(c);
    }
}

// The 16-bit getters saturate the 32-bit fields through Short.
SInt16 GetControlValue(ControlRef control) { return Short(GetControl32BitValue(control)); }
SInt16 GetControlMinimum(ControlRef control) { return Short(GetControl32BitMinimum(control)); }
SInt16 GetControlMaximum(ControlRef control) { return Short(GetControl32BitMaximum(control)); }
void SetControlValue(ControlRef control, SInt16 v) { SetControl32BitValue(control, v); }
void SetControlMinimum(ControlRef control, SInt16 v) { SetControl32BitMinimum(control, v); }
void SetControlMaximum(ControlRef control, SInt16 v) { SetControl32BitMaximum(control, v); }

SInt32 GetControl32BitValue(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    return c ? c->fValue : 0;
}

void SetControl32BitValue(ControlRef control, SInt32 newValue)
{
    SetRange(control, &ControlRecord::fValue, newValue);
}

SInt32 GetControl32BitMinimum(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    return c ? c->fMinimum : 0;
}

void SetControl32BitMinimum(ControlRef control, SInt32 newMinimum)
{
    SetRange(control, &ControlRecord::fMinimum, newMinimum);
}

SInt32 GetControl32BitMaximum(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    return c ? c->fMaximum : 0;
}

void SetControl32BitMaximum(ControlRef control, SInt32 newMaximum)
{
    SetRange(control, &ControlRecord::fMaximum, newMaximum);
}

SInt32 GetControlViewSize(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    return c ? c->fViewSize : 0;
}

void SetControlViewSize(ControlRef control, SInt32 newViewSize)
{
    if (ControlRecord* c = LiveControl(control)) {
        // Negative view sizes are stored as 0.
        c->fViewSize = std::max<SInt32>(newViewSize, 0);
        Redraw(c);
    }
}

void SetControlTitle(ControlRef control, ConstStr255Param title)
{
    if (ControlRecord* c = LiveControl(control)) {
        c->fTitle = PascalBytes(title);
        Redraw(c);
    }
}

void GetControlTitle(ControlRef control, Str255 title)
{
    ControlRecord* c = LiveControl(control);
    CopyToPascal(c ? c->fTitle : QByteArray(), title);
}

void SetControlReference(ControlRef control, SRefCon data)
{
    if (ControlRecord* c = LiveControl(control))
        c->fRefCon = data;
}

SRefCon GetControlReference(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    return c ? c->fRefCon : nullptr;
}

WindowRef GetControlOwner(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    return c ? c->fWindow : nullptr;
}

void SetControlAction(ControlRef control, ControlActionUPP actionProc)
{
    if (ControlRecord* c = LiveControl(control))
        c->fAction = actionProc == kControlActionUseDefault ? nullptr : actionProc;
}

ControlActionUPP GetControlAction(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    return c ? c->fAction : nullptr;
}

SInt16 GetControlVariant(ControlRef control)
{
    ControlRecord* c = LiveControl(control);
    // The variant is the low four bits of the procID: 17 gives 1.
    return c ? SInt16(c->fProcID & 0x0F) : 0;
}
