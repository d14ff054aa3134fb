// The root control, embedding controls in containers, and the keyboard focus.
#include "platform/Controls.h"

#include "toolbox/controls/ControlAccess.h"
#include "toolbox/controls/ControlDefinition.h"
#include "toolbox/controls/ControlList.h"

#include <algorithm>

using namespace toolbox;

namespace {

// True when `container` is `control` itself or any ancestor of it, found by walking fParent to the
// top.
bool Holds(ControlRef container, ControlRef control)
{
    for (ControlRef c = control; c; c = c->fParent)
        if (c == container)
            return true;
    return false;
}

// Edges are inclusive, so equal rectangles enclose each other.
bool Encloses(const Rect& outer, const Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right
        && outer.bottom >= inner.bottom;
}

// Counts ancestors: a top-level control is 0 and a child of the root is 1.
int Depth(ControlRef control)
{
    int depth = 0;
    for (ControlRef c = control->fParent; c; c = c->fParent)
        ++depth;
    return depth;
}

// Skips records that are no longer live, so a redraw never touches a disposed control.
void RedrawFocus(ControlRef control)
{
    if (ControlRecord::IsLive(control))
        Redraw(control);
}

// The focusable controls of the window in drawing order.
std::vector<ControlRef> Focusable(const ControlList& list)
{
    // Keeps a control only if its definition takes focus, it and every container are shown, active
    // and enabled, and at least one part is reachable from no part going forward.
    std::vector<ControlRef> order = list.InDrawingOrder();
    order.erase(std::remove_if(order.begin(), order.end(), [](ControlRef c) {
        return !c->Definition().TakesFocus() || !c->IsLiveForInput()
            || c->Definition().NextFocusPart(c, kControlFocusNoPart, true) == kControlFocusNoPart;
    }), order.end());
    return order;
}

// First tries the next part inside the focused control; only when its definition has none left
// does focus move to another control.
OSErr MoveFocus(WindowRef window, bool forward)
{
    ControlList* list = ControlList::Of(window, false);
    if (!list)
        return errNoRootControl;
    ControlRef current = list->fFocus;
    if (current) {
        const ControlPartCode next = current->Definition().NextFocusPart(current,
            list->fFocusPart, forward);
        if (next != kControlFocusNoPart)
            return SetKeyboardFocus(window, current, next);
    }
    std::vector<ControlRef> order = Focusable(*list);
    if (order.empty())
        return ClearKeyboardFocus(window);
    // Reversing the order lets the same "the one after current" step also serve backward moves.
    if (!forward)
        std::reverse(order.begin(), order.end());
    auto at = std::find(order.begin(), order.end(), current);
    // If the current control is absent (null or no longer focusable) or last, focus wraps to the
    // first. Example: with order A,B,C, moving forward from C gives A; moving backward from A uses
    // C,B,A and gives C.
    ControlRef next = at == order.end() || ++at == order.end() ? order.front() : *at;
    return SetKeyboardFocus(window, next, forward ? kControlFocusNextPart : kControlFocusPrevPart);
}

} // namespace

// Refuses a window that already has a root or any controls, because existing controls would stay
// outside the root.
OSErr CreateRootControl(WindowRef inWindow, ControlRef* outControl)
{
    if (!IsValidWindowPtr(inWindow))
        return paramErr;
    ControlList* existing = ControlList::Of(inWindow, false);
    if (existing && existing->fRoot)
        return errRootAlreadyExists;
    if (existing && !existing->All().empty())
        return errControlsAlreadyExist;
    // Bounds span nearly the whole SInt16 range, so the root covers any control's rectangle.
    const Rect everywhere{-32767, -32767, 32767, 32767};
    ControlRef root = MakeControl(inWindow, everywhere, QByteArray(), true, 0, 0, 0,
        kControlUserPaneProc, nullptr);
    root->fIsRoot = true;
    // fRoot is set only after MakeControl, so the root is not parented to itself. MakeControl has
    // already created the list, so looking it up without creating it finds it.
    ControlList::Of(inWindow, false)->fRoot = root;
    if (outControl)
        *outControl = root;
    return noErr;
}

OSErr GetRootControl(WindowRef inWindow, ControlRef* outControl)
{
    ControlList* list = ControlList::Of(inWindow, false);
    if (outControl)
        *outControl = list ? list->fRoot : nullptr;
    return list && list->fRoot ? OSErr(noErr) : OSErr(errNoRootControl);
}

// Both controls must be live and in the same window, the window must have a root, and the root
// cannot be moved. The container must not lie inside `inControl`, since that would make a cycle.
OSErr EmbedControl(ControlRef inControl, ControlRef inContainer)
{
    ControlRecord* c = LiveControl(inControl);
    ControlRecord* container = LiveControl(inContainer);
    if (!c || !container)
        return controlHandleInvalidErr;
    ControlList* list = ControlList::Of(c->fWindow, false);
    if (!list || !list->fRoot)
        return errNoRootControl;
    if (c->fIsRoot)
        return errCantEmbedRoot;
    if (Holds(c, container))
        return errCantEmbedIntoSelf;
    if (!container->Definition().IsContainer() || container->fWindow != c->fWindow)
        return errControlIsNotEmbedder;
    // Detaching first keeps a control in only one container's child list. Re-embedding into the
    // same container moves it to the end, so it draws after its siblings.
    c->Unembed();
    c->fParent = container;
    container->fChildren.push_back(c);
    Redraw(c);
    return noErr;
}

OSErr AutoEmbedControl(ControlRef inControl, WindowRef inWindow)
{
    ControlRecord* c = LiveControl(inControl);
    if (!c)
        return controlHandleInvalidErr;
    ControlList* list = ControlList::Of(inWindow, false);
    if (!list || !list->fRoot || c->fWindow != inWindow)
        return errNoRootControl;
    // Picks the deepest non-root container whose bounds enclose the control's bounds. Ties go to
    // the later control in creation order because of `>=`; with no match the control goes to the
    // root.
    ControlRef best = list->fRoot;
    for (ControlRef candidate : list->All()) {
        // Skips the control itself and anything embedded in it, which EmbedControl would refuse as
        // a cycle.
        if (candidate == c || Holds(c, candidate) || !candidate->Definition().IsContainer())
            continue;
        if (Encloses(candidate->fBounds, c->fBounds) && Depth(candidate) >= Depth(best)
            && !candidate->fIsRoot)
            best = candidate;
    }
    return EmbedControl(c, best);
}

OSErr GetSuperControl(ControlRef inControl, ControlRef* outParent)
{
    ControlRecord* c = LiveControl(inControl);
    if (!c)
        return controlHandleInvalidErr;
    if (outParent)
        *outParent = c->fParent;
    // A control with no parent, such as the root, writes null and reports errNoRootControl.
    return c->fParent ? OSErr(noErr) : OSErr(errNoRootControl);
}

OSErr CountSubControls(ControlRef inControl, UInt16* outNumChildren)
{
    ControlRecord* c = LiveControl(inControl);
    if (!c)
        return controlHandleInvalidErr;
    if (!c->Definition().IsContainer())
        return errControlIsNotEmbedder;
    if (outNumChildren)
        *outNumChildren = UInt16(c->fChildren.size());
    return noErr;
}

OSErr GetIndexedSubControl(ControlRef inControl, UInt16 inIndex, ControlRef* outSubControl)
{
    ControlRecord* c = LiveControl(inControl);
    if (!c)
        return controlHandleInvalidErr;
    if (!c->Definition().IsContainer())
        return errControlIsNotEmbedder;
    // The index is 1-based: 1 is the first child, and 0 is refused.
    if (inIndex < 1 || inIndex > c->fChildren.size())
        return paramErr;
    if (outSubControl)
        *outSubControl = c->fChildren[inIndex - 1];
    return noErr;
}

OSErr SetKeyboardFocus(WindowRef inWindow, ControlRef inControl, ControlPartCode inPart)
{
    // A null control or kControlFocusNoPart means clearing the focus rather than failing.
    if (!inControl || inPart == kControlFocusNoPart)
        return ClearKeyboardFocus(inWindow);
    ControlRecord* c = LiveControl(inControl);
    if (!c || c->fWindow != inWindow)
        return controlHandleInvalidErr;
    if (!c->Definition().TakesFocus())
        return errControlDoesntSupportFocus;
    if (!c->IsLiveForInput())
        return errControlHiddenOrDisabled;
    ControlPartCode part = inPart;
    // The relative codes resolve to the first part that the definition gives when starting from no
    // part in that direction.
    if (part == kControlFocusNextPart || part == kControlFocusPrevPart)
        part = c->Definition().NextFocusPart(c, kControlFocusNoPart,
            inPart == kControlFocusNextPart);
    if (part == kControlFocusNoPart)
        return errCouldntSetFocus;
    ControlList* list = ControlList::Of(inWindow, true);
    ControlRef old = list->fFocus;
    list->fFocus = c;
    list->fFocusPart = part;
    // Redraws the old control first so it loses its focus look. Refocusing the same control
    // redraws it only once.
    if (old && old != c)
        RedrawFocus(old);
    RedrawFocus(c);
    return noErr;
}

OSErr GetKeyboardFocus(WindowRef inWindow, ControlRef* outControl)
{
    ControlList* list = ControlList::Of(inWindow, false);
    if (outControl)
        *outControl = list ? list->fFocus : nullptr;
    // The result depends only on whether the window is valid, not on whether anything has the
    // focus.
    return IsValidWindowPtr(inWindow) ? noErr : paramErr;
}

OSErr ClearKeyboardFocus(WindowRef inWindow)
{
    ControlList* list = ControlList::Of(inWindow, false);
    // Clearing when nothing is focused is a successful no-op.
    if (!list || !list->fFocus)
        return noErr;
    ControlRef old = list->fFocus;
    list->fFocus = nullptr;
    list->fFocusPart = kControlFocusNoPart;
    RedrawFocus(old);
    return noErr;
}

OSErr AdvanceKeyboardFocus(WindowRef inWindow)
{
    return MoveFocus(inWindow, true);
}

OSErr ReverseKeyboardFocus(WindowRef inWindow)
{
    return MoveFocus(inWindow, false);
}
