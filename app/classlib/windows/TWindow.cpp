/*
 * Binds a library window object to a platform window. Init builds the platform window behind the
 * front document window, points its reference constant at the object, sets port, size limits and
 * background, then selects it. The object lists its platform controls, and every control loop
 * reaches each control's object through ControlObjectOf, skipping controls without one. Showing,
 * hiding, selecting and dragging go through the WindowLayering functions so palettes and dialogs
 * stay in their layers. Free undoes Init in reverse order, and Close is Free.
 */
#include "windows/TWindow.h"

#include "application/ApplicationGlobals.h"
#include "application/PendingToolboxCalls.h"
#include "application/TEventLoop.h"
#include "application/TTextServiceArray.h"
#include "controls/TControl.h"
#include "drawing/TextDrawing.h"
#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "objects/ReportResult.h"
#include "platform/Appearance.h"
#include "platform/Errors.h"
#include "platform/QuickDrawText.h"
#include "text/TTextService.h"
#include "windows/Screens.h"
#include "windows/WindowLayering.h"

namespace {

constexpr SInt16 kDefaultWindowProc = 1;

Rect PortBounds(WindowRef window)
{
    Rect bounds{};
    GetWindowPortBounds(window, &bounds);
    return bounds;
}

} // namespace

void TWindow::Init(SInt16 resourceId)
{
    InitObject();
    // Kept false until Select below has run, so SelectWindowLayered does not call Activate on an
    // object that is still being built.
    fInitialised = false;
    fActive = false;
    fWindowKind = 0;
    OpenTextService();
    fControls = new TWindowControlArray;
    CheckMemError();
    // When allocation fails fControls stays null, and every control method below checks for that
    // and then does nothing.
    if (fControls)
        fControls->Init();
    // A new window goes behind the front document window, so it does not cover palettes or a modal
    // dialog; with no document window it is placed first of its class.
    WindowRef front = FrontDocumentWindow();
    fWindowRef = MakePlatformWindow(resourceId, front ? front : kFirstWindowOfClass);
    PreparePort();
    Select();
    fInitialised = true;
}

WindowRef TWindow::MakePlatformWindow(SInt16 resourceId, WindowRef behind)
{
    if (resourceId != 0) {
        WindowRef window = GetNewCWindow(resourceId, nullptr, behind);
        OSErr result = window ? OSErr(noErr) : QDError();
        // A null window with no QuickDraw error is still reported, as resNotFound, so a failure is
        // never silent.
        if (!window && result == noErr)
            result = resNotFound;
        CheckResult(result);
        if (window)
            return window;
        // Without its resource the window is made plain, so that the object stays usable.
    }
    // A one-pixel rectangle at negative global coordinates, made invisible and without a close
    // box.
    const Rect bounds{-2, -2, -1, -1};
    const unsigned char noTitle[] = {0};
    WindowRef window = NewCWindow(nullptr, &bounds, noTitle, false, kDefaultWindowProc, behind,
        false, nullptr);
    CheckMemError();
    return window;
}

// Must follow MakePlatformWindow. The reference constant set here is what WindowObjectOf reads.
// Size limits run from 100 by 100 up to the height and width of ScreenRect: a 1024 by 768
// rectangle gives {100, 100, 768, 1024}, which Grow hands to GrowWindow.
void TWindow::PreparePort()
{
    SetPortWindowPort(fWindowRef);
    const Rect bounds = PortBounds(fWindowRef);
    ClipRect(&bounds);
    SetWRefCon(fWindowRef, this);
    Rect usable{};
    ScreenRect(&usable);
    fSizeLimits = Rect{kMinimumWindowHeight, kMinimumWindowWidth,
        SInt16(usable.bottom - usable.top), SInt16(usable.right - usable.left)};
    // Depth of the shallowest screen the window touches; Drag compares against it to know when to
    // redraw.
    fDepth = ScreenDepth(ShallowestScreenOfWindow(fWindowRef));
    UseSystemFont();
    TextFace(normal);
    SetBackground();
    ControlRef root = nullptr;
    CheckResult(CreateRootControl(fWindowRef, &root));
}

void TWindow::Free()
{
    if (fControls) {
        fControls->Free();
        fControls = nullptr;
    }
    ControlRef root = nullptr;
    if (fWindowRef && GetRootControl(fWindowRef, &root) == noErr && root)
        DisposeControl(root);
    if (fTextService) {
        // The service leaves gTextServices before it is freed, so the global list never holds a
        // freed service.
        if (gTextServices)
            gTextServices->Remove(AsElement(fTextService));
        fTextService->Free();
        fTextService = nullptr;
    }
    if (fWindowRef) {
        // Hidden through Hide first so the layering code can pass activation to the next window,
        // and the reference constant is cleared so WindowObjectOf cannot reach this object through
        // the window.
        Hide();
        SetWRefCon(fWindowRef, nullptr);
        DisposeWindow(fWindowRef);
        fWindowRef = nullptr;
    }
    TObject::Free();
}

// Only on systems with text services; the new service is registered in gTextServices, from which
// Free removes it.
void TWindow::OpenTextService()
{
    if (!SystemInfoHasTextServices())
        return;
    fTextService = new TTextService;
    CheckMemError();
    if (!fTextService)
        return;
    fTextService->Init(fWindowRef);
    if (gTextServices)
        gTextServices->AddService(fTextService);
}

void TWindow::AddControl(ControlRef control)
{
    if (fControls)
        fControls->Add(AsElement(control));
}

// Removes only the first matching element; a control that is not listed is ignored.
void TWindow::RemoveControl(ControlRef control)
{
    if (!fControls)
        return;
    UInt32 index = kNoArrayIndex;
    for (UInt32 i = 0; i < fControls->Count(); ++i)
        if (fControls->Get(i) == AsElement(control)) {
            index = i;
            break;
        }
    if (index != kNoArrayIndex)
        fControls->Delete(index);
}

TControl* TWindow::ControlObjectOf(ControlRef control) const
{
    // Only the controls this window lists were made by control objects.
    UInt32 index = 0;
    // Three checks come before the reference constant is cast: the control is listed, its handle
    // is valid, and the object then reports IsValid.
    if (!control || !fControls || !fControls->Find(AsElement(control), index)
        || !IsValidControlHandle(control))
        return nullptr;
    auto* object = static_cast<TControl*>(GetControlReference(control));
    return object && object->IsValid() ? object : nullptr;
}

// Default brush for every window; TManualDialog overrides it, and Init reaches the override
// through PreparePort because the call is virtual.
void TWindow::SetBackground()
{
    CheckResult(OSErr(SetThemeWindowBackground(fWindowRef, kThemeBrushUtilityWindowBackgroundActive, false)));
}

void TWindow::SetDocumentBackground()
{
    CheckResult(OSErr(SetThemeWindowBackground(fWindowRef, kThemeBrushDocumentWindowBackground, false)));
}

// Sets the port before drawing, even when there are no controls to draw.
void TWindow::Draw()
{
    SetPortWindowPort(fWindowRef);
    if (!fControls)
        return;
    for (UInt32 i = 0; i < fControls->Count(); ++i)
        if (TControl* control = ControlObjectOf(ElementAs<ControlRef>(fControls->Get(i))))
            control->Draw();
}

void TWindow::InvalidateAll()
{
    InvalRect(PortBounds(fWindowRef));
}

void TWindow::InvalRect(const Rect& rect)
{
    InvalWindowRect(fWindowRef, &rect);
}

void TWindow::ValidRect(const Rect& rect)
{
    ValidWindowRect(fWindowRef, &rect);
}

// The text service is activated on every call, but controls are rehilited only on a change from
// inactive.
void TWindow::Activate()
{
    if (fTextService)
        fTextService->ActivateService();
    if (fActive)
        return;
    fActive = true;
    SetPortWindowPort(fWindowRef);
    HiliteControls(false);
}

void TWindow::Deactivate()
{
    if (fTextService)
        fTextService->DeactivateService();
    if (!fActive)
        return;
    fActive = false;
    SetPortWindowPort(fWindowRef);
    HiliteControls(true);
}

void TWindow::Show()
{
    ShowWindowLayered(fWindowRef);
}

// The front document window and the next window are read before hiding, because hiding changes
// both. If this window was the front document window, its visible successor is selected in its
// place.
void TWindow::Hide()
{
    WindowRef frontDocument = FrontDocumentWindow();
    WindowRef next = GetNextWindow(fWindowRef);
    HideWindowLayered(fWindowRef);
    if (next) {
        SendBehind(fWindowRef, next);
        if (frontDocument == fWindowRef && IsWindowVisible(next))
            SelectWindowLayered(next);
    }
}

void TWindow::Select()
{
    SelectWindowLayered(fWindowRef);
}

void TWindow::Drag(Point global)
{
    StopBusyCursor();
    DragWindowLayered(fWindowRef, global, gDesktopRect);
    // Moving onto a screen of another depth, for example from 8 to 32 bits, invalidates the whole
    // window so it redraws for the new depth.
    const SInt16 depth = ScreenDepth(ShallowestScreenOfWindow(fWindowRef));
    if (depth != fDepth) {
        SetPortWindowPort(fWindowRef);
        InvalidateAll();
        fDepth = depth;
    }
}

void TWindow::Grow(Point global)
{
    // GrowWindow returns 0 when the size is unchanged; otherwise the height is in the high word
    // and the width in the low word. Example: 0x012C0190 gives width 400 and height 300.
    const SInt32 size = GrowWindow(fWindowRef, global, &fSizeLimits);
    if (size == 0)
        return;
    SetPortWindowPort(fWindowRef);
    const Rect old = PortBounds(fWindowRef);
    EraseRect(&old);
    SizeWindow(fWindowRef, SInt16(size & 0xFFFF), SInt16(UInt32(size) >> 16), false);
    InvalidateAll();
    const Rect bounds = PortBounds(fWindowRef);
    ClipRect(&bounds);
    Resized();
}

// Acts only when TrackBox reports the mouse released in the zoom box; then the same erase,
// invalidate and reclip steps as Grow follow, ending in Resized.
void TWindow::Zoom(Point global, WindowPartCode part)
{
    if (!TrackBox(fWindowRef, global, part))
        return;
    SetZoomStandardState(fWindowRef);
    SetPortWindowPort(fWindowRef);
    const Rect old = PortBounds(fWindowRef);
    EraseRect(&old);
    ZoomWindow(fWindowRef, part, false);
    InvalidateAll();
    const Rect bounds = PortBounds(fWindowRef);
    ClipRect(&bounds);
    Resized();
}

// Frees the object and its platform window, so the object must not be used after Close.
void TWindow::Close()
{
    Free();
}

Boolean TWindow::HandleClick(Point local, const EventRecord& event)
{
    // A contextual-menu click goes only to HandleContextualClick. Any other click returns true,
    // and reaches a control object only when it lands on a listed control.
    if (SystemInfoHasContextualMenus() && CallIsShowContextualMenuClick(event)) {
        HandleContextualClick(local);
        return false;
    }
    ControlRef control = nullptr;
    if (FindControl(local, fWindowRef, &control) == kControlNoPart)
        return true;
    if (TControl* object = ControlObjectOf(control))
        object->Click(local);
    return true;
}

void TWindow::HandleContextualClick(Point)
{
}

void TWindow::HandleKey(const EventRecord&, UInt16)
{
}

void TWindow::GetTitle(StringPtr title)
{
    GetWTitle(fWindowRef, title);
}

void TWindow::SetTitle(ConstStr255Param title)
{
    SetWTitle(fWindowRef, title);
}

void TWindow::Idle()
{
    IdleControls(fWindowRef);
}

void TWindow::AdjustCursor()
{
    StopBusyCursor();
    if (gEventLoop)
        gEventLoop->SetMouseRegionToPoint();
}

void TWindow::Resized()
{
}

// Each control object becomes active when inactive is false. For windows with
// kWindowCanGetWindowRegion, the 15-pixel square at the bottom right is invalidated so the grow
// box redraws: port bounds {0, 0, 200, 300} give {185, 285, 200, 300}.
void TWindow::HiliteControls(Boolean inactive)
{
    SetPortWindowPort(fWindowRef);
    if (fControls)
        for (UInt32 i = 0; i < fControls->Count(); ++i)
            if (TControl* control = ControlObjectOf(ElementAs<ControlRef>(fControls->Get(i))))
                control->SetActive(!inactive);
    UInt32 features = 0;
    GetWindowFeatures(fWindowRef, &features);
    if (features & kWindowCanGetWindowRegion) {
        const Rect bounds = PortBounds(fWindowRef);
        const Rect growBox{SInt16(bounds.bottom - kGrowBoxSize), SInt16(bounds.right - kGrowBoxSize),
            bounds.bottom, bounds.right};
        InvalRect(growBox);
    }
}

// Only controls with a control object move; any other platform control stays where it is.
void TWindow::MoveControlsBy(SInt16 dh, SInt16 dv)
{
    if (fControls)
        for (UInt32 i = 0; i < fControls->Count(); ++i)
            if (TControl* control = ControlObjectOf(ElementAs<ControlRef>(fControls->Get(i))))
                control->MoveBy(dh, dv);
}

void TWindow::ShowControls()
{
    if (fControls)
        for (UInt32 i = 0; i < fControls->Count(); ++i)
            if (TControl* control = ControlObjectOf(ElementAs<ControlRef>(fControls->Get(i))))
                control->Show();
}

void TWindow::HideControls()
{
    if (fControls)
        for (UInt32 i = 0; i < fControls->Count(); ++i)
            if (TControl* control = ControlObjectOf(ElementAs<ControlRef>(fControls->Get(i))))
                control->Hide();
}
