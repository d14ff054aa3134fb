/*
 * Binds a platform control to a library object and a window. Init makes the platform control from
 * its resource. Attach stores the object in the control's reference constant, lists the control in
 * the window, and gives it the window port's font, size and face. Before drawing, tracking or
 * setting values, UseFont puts those settings back into the port. Each method does nothing when
 * fControlRef is null, so a control whose resource failed to load stays inert.
 */
#include "controls/TControl.h"

#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/QuickDrawText.h"
#include "platform/Resources.h"
#include "windows/TWindow.h"

#include <algorithm>

namespace {
constexpr ControlPartCode kFirstUnavailableHilite = 254;
}

void TControl::Init(SInt16 resourceId, TWindow* window)
{
    InitObject();
    ControlRef control = GetNewControl(resourceId, window ? window->fWindowRef : nullptr);
    OSErr result = ResError();
    // GetNewControl can fail without setting ResError. resNotFound is used then, so the failure
    // still reaches CheckResult.
    if (!control && result == noErr)
        result = resNotFound;
    CheckResult(control ? OSErr(noErr) : result);
    // Attach runs even with a null control, so fWindow is still recorded.
    Attach(control, window);
}

void TControl::Attach(ControlRef control, TWindow* window, Boolean show)
{
    fControlRef = control;
    fWindow = window;
    if (!fControlRef || !fWindow)
        return;
    // The reference constant links the platform control back to this object, which is how the
    // window finds the object for clicks and drawing.
    SetControlReference(fControlRef, this);
    fWindow->AddControl(fControlRef);
    CGrafPtr port = GetWindowPort(fWindow->fWindowRef);
    fFont = GetPortTextFont(port);
    fSize = GetPortTextSize(port);
    fFace = SInt16(GetPortTextFace(port));
    // The control draws with the window port's font settings as they are when it is attached, not
    // with the system font.
    ControlFontStyleRec style{};
    style.flags = kControlUseFontMask | kControlUseSizeMask | kControlUseFaceMask;
    style.font = fFont;
    style.size = fSize;
    style.style = fFace;
    SetControlFontStyle(fControlRef, &style);
    AutoEmbedControl(fControlRef, fWindow->fWindowRef);
    if (show)
        Show();
}

void TControl::Free()
{
    if (fControlRef) {
        if (fWindow && fWindow->IsValid())
            fWindow->RemoveControl(fControlRef);
        // The platform control is gone already when its window was disposed of first.
        if (IsValidControlHandle(fControlRef)) {
            // The reference constant is cleared before disposal, so the platform control no longer
            // points at this object.
            SetControlReference(fControlRef, nullptr);
            DisposeControl(fControlRef);
        }
        fControlRef = nullptr;
    }
    TObject::Free();
}

void TControl::UseFont()
{
    if (fWindow)
        SetPortWindowPort(fWindow->fWindowRef);
    TextFont(fFont);
    TextSize(fSize);
    TextFace(StyleParameter(fFace));
}

Rect TControl::Bounds() const
{
    Rect bounds{};
    if (fControlRef)
        GetControlBounds(fControlRef, &bounds);
    return bounds;
}

void TControl::Draw()
{
    if (!fControlRef)
        return;
    UseFont();
    Draw1Control(fControlRef);
}

Boolean TControl::Click(Point local)
{
    if (!fControlRef)
        return false;
    UseFont();
    if (TrackControl(fControlRef, local, nullptr) == kControlNoPart)
        return false;
    Hit();
    return true;
}

void TControl::HandleKey(const EventRecord& event, UInt16 character, EventModifiers modifiers)
{
    // The key code is taken from bits 8 to 15 of the event message.
    if (fControlRef)
        HandleControlKey(fControlRef, SInt16((event.message & keyCodeMask) >> 8),
            SInt16(character), modifiers);
}

void TControl::Hit()
{
}

SInt16 TControl::GetValue()
{
    return fControlRef ? GetControlValue(fControlRef) : SInt16(0);
}

SInt16 TControl::GetMinimum()
{
    return fControlRef ? GetControlMinimum(fControlRef) : SInt16(0);
}

SInt16 TControl::GetMaximum()
{
    return fControlRef ? GetControlMaximum(fControlRef) : SInt16(0);
}

void TControl::SetValue(SInt16 value)
{
    if (!fControlRef)
        return;
    UseFont();
    SetControlValue(fControlRef, value);
    Hit();
}

void TControl::SetMinimum(SInt16 value)
{
    if (fControlRef)
        SetControlMinimum(fControlRef, value);
}

void TControl::SetMaximum(SInt16 value)
{
    // Example: with a minimum of 5, SetMaximum(3) sets the maximum to 5.
    if (fControlRef)
        SetControlMaximum(fControlRef, std::max(value, GetMinimum()));
}

void TControl::Hilite(ControlPartCode part)
{
    if (fControlRef)
        HiliteControl(fControlRef, part);
}

void TControl::SetTitle(ConstStr255Param title)
{
    if (fControlRef)
        SetControlTitle(fControlRef, title);
}

void TControl::GetTitle(StringPtr title)
{
    // The title is an empty string when there is no control.
    title[0] = 0;
    if (fControlRef)
        GetControlTitle(fControlRef, title);
}

void TControl::SetActive(Boolean active)
{
    if (!fControlRef)
        return;
    UseFont();
    // The window background is set before the control is redrawn, so the erase during Draw uses
    // the window's background.
    if (fWindow)
        fWindow->SetBackground();
    CheckResult(active ? ActivateControl(fControlRef) : DeactivateControl(fControlRef));
    Draw();
}

Boolean TControl::IsEnabled()
{
    // Hilite values 254 and up mean the control cannot be used.
    return fControlRef && GetControlHilite(fControlRef) < kFirstUnavailableHilite;
}

void TControl::MoveTo(SInt16 h, SInt16 v)
{
    if (fControlRef)
        MoveControl(fControlRef, h, v);
}

void TControl::MoveBy(SInt16 dh, SInt16 dv)
{
    // Bounds are in window coordinates. Example: left 10, top 20, moved by 5 and -3, goes to h 15,
    // v 17.
    const Rect bounds = Bounds();
    MoveTo(SInt16(bounds.left + dh), SInt16(bounds.top + dv));
}

void TControl::SizeTo(SInt16 width, SInt16 height)
{
    if (fControlRef)
        SizeControl(fControlRef, width, height);
}

void TControl::SizeBy(SInt16 dw, SInt16 dh)
{
    const Rect bounds = Bounds();
    // Example: an 80 x 20 control sized by 10 and 0 becomes 90 x 20.
    SizeTo(SInt16(bounds.right - bounds.left + dw), SInt16(bounds.bottom - bounds.top + dh));
}

void TControl::Show()
{
    if (fControlRef)
        ShowControl(fControlRef);
}

void TControl::Hide()
{
    if (fControlRef)
        HideControl(fControlRef);
}

Boolean TControl::Contains(Point local)
{
    const Rect bounds = Bounds();
    return PtInRect(local, &bounds);
}
