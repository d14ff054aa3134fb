// TTextEdit: the record, drawing, activation, clicks, rectangles and scrolling.
#include "textedit/TTextEdit.h"

#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "drawing/SystemValues.h"
#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "textedit/TextEditKey.h"
#include "textedit/TTextEditHScrollBar.h"
#include "textedit/TTextEditVScrollBar.h"
#include "windows/TWindow.h"

#include <algorithm>

namespace {

constexpr UInt16 kHomeKey = 115;
constexpr UInt16 kEndKey = 119;
constexpr UInt16 kPageUpKey = 116;
constexpr UInt16 kPageDownKey = 121;
constexpr RGBColor kInactiveTextColor{0x7777, 0x7777, 0x7777};
constexpr RGBColor kBlack{0, 0, 0};

} // namespace

TEHandle TTextEdit::NewRecord(const Rect& rect)
{
    return TENew(&rect, &rect);
}

// The window's port is set first because TENew builds the record in the current port. If
// allocation fails, memFullErr is reported and InitObject is skipped; IsValid stays false because
// it also requires fTE.
void TTextEdit::Init(const Rect& rect, TWindow* window, Boolean editable)
{
    fWindow = window;
    fEditable = editable;
    if (window)
        SetPortWindowPort(window->fWindowRef);
    fTE = NewRecord(rect);
    if (!fTE) {
        CheckError(memFullErr);
        return;
    }
    // Auto-view scrolls the record so the selection stays visible.
    TEAutoView(true, fTE);
    InitObject();
}

void TTextEdit::Free()
{
    if (fHScrollBar) {
        fHScrollBar->Free();
        fHScrollBar = nullptr;
    }
    if (fVScrollBar) {
        fVScrollBar->Free();
        fVScrollBar = nullptr;
    }
    if (fTE) {
        TEDispose(fTE);
        fTE = nullptr;
    }
    TObject::Free();
}

Boolean TTextEdit::IsValid() const
{
    return TObject::IsValid() && fTE;
}

void TTextEdit::BeginDrawing()
{
    if (!fWindow)
        return;
    SetPortWindowPort(fWindow->fWindowRef);
    // Editable fields draw on the document background when IsAquaMenuLayout holds. Every other
    // case uses the window's ordinary background, which EndDrawing restores.
    if (fEditable && IsAquaMenuLayout())
        fWindow->SetDocumentBackground();
    else
        fWindow->SetBackground();
}

void TTextEdit::EndDrawing()
{
    if (fWindow)
        fWindow->SetBackground();
}

void TTextEdit::Draw()
{
    if (!fTE)
        return;
    BeginDrawing();
    // Gray text when the window is inactive, black otherwise. Black is restored before the frame
    // is drawn.
    RGBForeColor(fWindow && !fWindow->fActive ? &kInactiveTextColor : &kBlack);
    Rect view = (*fTE)->viewRect;
    EraseRect(&view);
    TEUpdate(&view, fTE);
    RGBForeColor(&kBlack);
    // The frame lies 3 pixels outside the view, which is why SetRects places the scroll bars 3
    // pixels out as well.
    InsetRect(&view, -3, -3);
    FrameRect(&view);
    PenNormal();
    EndDrawing();
}

void TTextEdit::Invalidate()
{
    if (!fTE)
        return;
    BeginDrawing();
    const Rect view = (*fTE)->viewRect;
    EraseRect(&view);
    // Marking the view invalid makes the window's next update redraw the field.
    if (fWindow)
        fWindow->InvalRect(view);
    EndDrawing();
}

void TTextEdit::Activate()
{
    if (fTE)
        TEActivate(fTE);
    Invalidate();
}

void TTextEdit::Deactivate()
{
    if (fTE)
        TEDeactivate(fTE);
    Invalidate();
}

void TTextEdit::KeyDown(const EventRecord& event, UInt16 character)
{
    if (!fTE)
        return;
    // The virtual key code is held in bits 8 to 15 of the event message.
    const UInt16 keyCode = UInt16((event.message & keyCodeMask) >> 8);
    const bool scrollKey = keyCode == kHomeKey || keyCode == kEndKey || keyCode == kPageUpKey
        || keyCode == kPageDownKey;
    if (fVScrollBar) {
        switch (keyCode) {
        case kHomeKey:
            // Home and End move the bar to an extreme, and Hit then scrolls the text to match.
            fVScrollBar->SetValue(fVScrollBar->GetMinimum());
            fVScrollBar->Hit();
            break;
        case kEndKey:
            fVScrollBar->SetValue(fVScrollBar->GetMaximum());
            fVScrollBar->Hit();
            break;
        case kPageUpKey:
            fVScrollBar->PageUp();
            break;
        case kPageDownKey:
            fVScrollBar->PageDown();
            break;
        default:
            break;
        }
    }
    // The scrolling keys only scroll: their control characters are not typed.
    if (!fEditable || scrollKey)
        return;
    BeginDrawing();
    TextEditKey(event, character, fTE);
    EndDrawing();
    SyncScrollBars();
}

Boolean TTextEdit::Contains(Point local)
{
    return fTE && fEditable && PtInRect(local, &(*fTE)->viewRect);
}

void TTextEdit::Click(Point local, EventModifiers modifiers)
{
    if (!fTE)
        return;
    BeginDrawing();
    // Shift extends the selection.
    TEClick(local, (modifiers & shiftKey) != 0, fTE);
    EndDrawing();
    SyncScrollBars();
}

void TTextEdit::SetRects(const Rect& destination, const Rect& view)
{
    if (!fTE)
        return;
    (*fTE)->destRect = destination;
    (*fTE)->viewRect = view;
    // Line breaks depend on the destination width, so the text is rewrapped before the bars are
    // resynced.
    TECalText(fTE);
    const SInt16 width = SInt16(view.right - view.left);
    const SInt16 height = SInt16(view.bottom - view.top);
    if (fHScrollBar) {
        // Example: a view with left 20, right 220 and bottom 120 puts the horizontal bar at (17,
        // 122), 206 by 16 pixels, just below the frame.
        fHScrollBar->MoveTo(SInt16(view.left - 3), SInt16(view.bottom + 2));
        fHScrollBar->SizeTo(SInt16(width + 6), 16);
    }
    if (fVScrollBar) {
        fVScrollBar->MoveTo(SInt16(view.right + 2), SInt16(view.top - 3));
        fVScrollBar->SizeTo(16, SInt16(height + 6));
    }
    SyncScrollBars();
}

void TTextEdit::SetEditable(Boolean editable)
{
    fEditable = editable;
    if (!fTE)
        return;
    if (editable)
        TEActivate(fTE);
    else
        TEDeactivate(fTE);
}

void TTextEdit::SetJustification(SInt16 just)
{
    if (fTE)
        TESetAlignment(just, fTE);
}

void TTextEdit::SetCarriageReturnOnly(Boolean crOnly)
{
    if (!fTE)
        return;
    (*fTE)->crOnly = crOnly ? -1 : 0;
    // A negative crOnly makes lines break only at carriage returns, so the text is rewrapped.
    TECalText(fTE);
}

void TTextEdit::Scroll(SInt16 dh, SInt16 dv)
{
    if (!fTE)
        return;
    BeginDrawing();
    TEScroll(dh, dv, fTE);
    EndDrawing();
}

void TTextEdit::Idle()
{
    // Only editable fields blink a caret.
    if (fTE && fEditable) {
        BeginDrawing();
        TEIdle(fTE);
        EndDrawing();
    }
}

void TTextEdit::AdjustCursor()
{
    if (CursHandle cursor = GetCursor(iBeamCursor))
        SetCursor(*cursor);
    if (gEventLoop && fTE)
        gEventLoop->SetMouseRegionToRect((*fTE)->viewRect);
}

SInt16 TTextEdit::LineHeight() const
{
    if (!fTE)
        return 1;
    SInt16 height = (*fTE)->lineHeight;
    // A negative record height marks variable line heights, so the height of the style at offset 0
    // is used instead.
    if (height < 0) {
        TextStyle style{};
        SInt16 ascent = 0;
        TEGetStyle(0, &style, &height, &ascent, fTE);
    }
    // Kept at 1 or more so that WholeLinesInView never divides by zero.
    return std::max<SInt16>(height, 1);
}

SInt16 TTextEdit::WholeLinesInView() const
{
    if (!fTE)
        return 0;
    const Rect& view = (*fTE)->viewRect;
    // Example: a view 100 pixels tall with 12-pixel lines holds 8 whole lines; the partial ninth
    // line is dropped.
    return SInt16((view.bottom - view.top) / LineHeight());
}

void TTextEdit::SyncScrollBars()
{
    // The vertical bar recomputes its range through SetTextEdit, while the horizontal bar only
    // updates its value.
    if (fVScrollBar)
        fVScrollBar->SetTextEdit(this);
    if (fHScrollBar)
        fHScrollBar->SyncToText();
}

void TTextEdit::AddHScrollBar(SInt16 resourceId)
{
    auto* bar = new TTextEditHScrollBar;
    CheckError(MemError());
    if (!bar)
        return;
    // The bar is bound after Init, so SetTextEdit sets its maximum and value from the current
    // rectangles.
    bar->Init(resourceId, fWindow);
    fHScrollBar = bar;
    bar->SetTextEdit(this);
}

void TTextEdit::AddVScrollBar(SInt16 resourceId)
{
    auto* bar = new TTextEditVScrollBar;
    CheckError(MemError());
    if (!bar)
        return;
    bar->Init(resourceId, fWindow);
    fVScrollBar = bar;
    bar->SetTextEdit(this);
}
