// A control of one of the library's windows, bound to a platform control made from a 'CNTL'
// resource: the control's reference constant holds the object and the window lists the
// control, so that the window can pass it clicks and drawing. A control does its work in Hit,
// which subclasses replace.
#pragma once

#include "objects/TObject.h"
#include "platform/Controls.h"

class TWindow;

class TControl : public TObject {
public:
    void Free() override;
    virtual void Init(SInt16 resourceId, TWindow* window);
    virtual void Draw();
    // Tracks a click at the local point; true (after Hit) when released inside.
    virtual Boolean Click(Point local);
    virtual void HandleKey(const EventRecord& event, UInt16 character, EventModifiers modifiers);
    // The control's action; nothing in the library.
    virtual void Hit();
    virtual SInt16 GetValue();
    virtual SInt16 GetMinimum();
    virtual SInt16 GetMaximum();
    // Sets the value (kept within the range by the platform) and runs Hit, as a click would.
    virtual void SetValue(SInt16 value);
    virtual void SetMinimum(SInt16 value);
    // Never below the minimum.
    virtual void SetMaximum(SInt16 value);
    virtual void Hilite(ControlPartCode part);
    virtual void SetTitle(ConstStr255Param title);
    virtual void GetTitle(StringPtr title);
    virtual void SetActive(Boolean active);
    // Neither disabled nor inactive.
    virtual Boolean IsEnabled();
    virtual void MoveTo(SInt16 h, SInt16 v);
    virtual void MoveBy(SInt16 dh, SInt16 dv);
    virtual void SizeTo(SInt16 width, SInt16 height);
    virtual void SizeBy(SInt16 dw, SInt16 dh);
    virtual void Show();
    virtual void Hide();
    virtual Boolean Contains(Point local);

    SInt16 fFont = 0;
    SInt16 fSize = 0;
    SInt16 fFace = 0;
    ControlRef fControlRef = nullptr;
    TWindow* fWindow = nullptr;

protected:
    // Binds an already made platform control to the object and the window, and shows it
    // unless show is false.
    void Attach(ControlRef control, TWindow* window, Boolean show = true);
    // The port's text settings from the fields.
    void UseFont();
    Rect Bounds() const;
};
