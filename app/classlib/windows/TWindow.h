// A window of the library, bound to a platform window whose reference constant holds the
// object, so that the event loop can hand each event to it. Subclasses set fWindowKind to tell
// their windows apart and replace the operations they need (drawing, clicks, keys, idle time).
#pragma once

#include "objects/TLongIntArray.h"
#include "platform/Controls.h"

class TTextService;

// The platform controls of a window (ControlRef elements), not owned.
using TWindowControlArray = TLongIntArray;

class TWindow : public TObject {
public:
    void Free() override;
    // A window from the 'WIND' resource, or with id 0 an invisible untitled one.
    virtual void Init(SInt16 resourceId);
    virtual void OpenTextService();
    virtual void AddControl(ControlRef control);
    virtual void RemoveControl(ControlRef control);
    virtual void SetBackground();
    virtual void SetDocumentBackground();
    virtual void Draw();
    virtual void InvalidateAll();
    virtual void InvalRect(const Rect& rect);
    virtual void ValidRect(const Rect& rect);
    virtual void Activate();
    virtual void Deactivate();
    virtual void Show();
    virtual void Hide();
    virtual void Select();
    virtual void Drag(Point global);
    virtual void Grow(Point global);
    virtual void Zoom(Point global, WindowPartCode part);
    virtual void Close();
    // Passes a click to the control under it; false when it was a contextual-menu click.
    virtual Boolean HandleClick(Point local, const EventRecord& event);
    virtual void HandleContextualClick(Point local);
    virtual void HandleKey(const EventRecord& event, UInt16 character);
    virtual void GetTitle(StringPtr title);
    virtual void SetTitle(ConstStr255Param title);
    virtual void Idle();
    virtual void AdjustCursor();
    virtual void Resized();
    virtual void HiliteControls(Boolean inactive);
    virtual void MoveControlsBy(SInt16 dh, SInt16 dv);
    virtual void ShowControls();
    virtual void HideControls();

    SInt16 fWindowKind = 0;
    WindowRef fWindowRef = nullptr;
    Rect fSizeLimits{};
    SInt16 fDepth = 0;
    Boolean fInitialised = false;
    Boolean fActive = false;
    TTextService* fTextService = nullptr;
    TWindowControlArray* fControls = nullptr;

protected:
    // Steps of Init that subclasses place differently.
    WindowRef MakePlatformWindow(SInt16 resourceId, WindowRef behind);
    void PreparePort();
    // The control object of one of this window's platform controls, or null.
    class TControl* ControlObjectOf(ControlRef control) const;
};

enum : SInt16 {
    kMinimumWindowHeight = 100,
    kMinimumWindowWidth = 100,
    kGrowBoxSize = 15,
};
