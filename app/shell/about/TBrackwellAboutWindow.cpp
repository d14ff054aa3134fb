/*
 * Adds the maker's lines to the about box and makes the top one a clickable link. Draw writes
 * three centred lines near the bottom and records where the link was drawn in linkRect.
 * HandleClick and AdjustCursor then test the mouse against that rectangle, and only when web
 * addresses can be opened. Because linkRect stays empty until the first Draw, clicks and cursor
 * changes fall through to the base until then.
 */
#include "about/TBrackwellAboutWindow.h"

#include "application/TEventLoop.h"
#include "application/ApplicationGlobals.h"
#include "drawing/PenColors.h"
#include "drawing/TextDrawing.h"
#include "drawing/WebAddresses.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "platform/Resources.h"

namespace {

constexpr SInt16 kLinkBaselineFromBottom = 40;
constexpr SInt16 kLine1BaselineFromBottom = 28;
constexpr SInt16 kLine2BaselineFromBottom = 16;
constexpr SInt16 kLinkHeight = 12;

} // namespace

void TBrackwellAboutWindow::Draw()
{
    TAboutWindow::Draw();
    const SInt16 centre = SInt16(Width() / 2);
    const SInt16 height = Height();
    Str255 text;
    UseSystemFont();
    GetIndString(text, kMakerStringsId, kMakerLine1Item);
    DrawStringAligned(text, centre, SInt16(height - kLine1BaselineFromBottom), 1);
    GetIndString(text, kMakerStringsId, kMakerLine2Item);
    DrawStringAligned(text, centre, SInt16(height - kLine2BaselineFromBottom), 1);

    const Boolean link = IsInternetConfigRunning();
    GetIndString(text, kMakerStringsId, kLinkTextItem);
    // The link is underlined and coloured only when IsInternetConfigRunning says an address can be
    // opened; otherwise it is plain bold text.
    TextFace(link ? StyleParameter(bold | underline) : StyleParameter(bold));
    if (link)
        SetPresetColor(kLinkColourPreset);
    const SInt16 baseline = SInt16(height - kLinkBaselineFromBottom);
    DrawStringAligned(text, centre, baseline, 1);
    const SInt16 width = StringWidth(text);
    // The rectangle spans the string's width, centred, from 12 pixels above the baseline down to
    // the baseline. With width 400, height 260 and a string 80 wide, it is top 208, left 160,
    // bottom 220, right 240.
    linkRect = Rect{SInt16(baseline - kLinkHeight), SInt16(centre - width / 2), baseline,
        SInt16(centre - width / 2 + width)};
    TextFace(normal);
    ResetPen();
}

Boolean TBrackwellAboutWindow::HandleClick(Point local, const EventRecord& event)
{
    if (!IsInternetConfigRunning() || !PtInRect(local, &linkRect))
        return TAboutWindow::HandleClick(local, event);
    // Like a button: the address opens only when the mouse is released over the link.
    Point where = local;
    // Tracks the mouse until release, so that the last position decides the outcome.
    while (StillDown())
        GetMouse(&where);
    // A release off the link still consumes the click, but opens nothing.
    if (!PtInRect(where, &linkRect))
        return true;
    Str255 address;
    GetIndString(address, kMakerStringsId, kLinkAddressItem);
    // The close is requested before the address opens, so the window goes at its next idle turn.
    fCloseRequested = true;
    OpenURL(address);
    return true;
}

void TBrackwellAboutWindow::AdjustCursor()
{
    // The port is set first so that GetMouse returns coordinates local to this window, the same
    // ones linkRect uses.
    SetPortWindowPort(fWindowRef);
    Point mouse{};
    GetMouse(&mouse);
    if (IsInternetConfigRunning() && PtInRect(mouse, &linkRect)) {
        if (CursHandle cursor = GetCursor(kLinkCursorId))
            SetCursor(*cursor);
        if (gEventLoop)
            gEventLoop->SetMouseRegionToPoint();
        return;
    }
    TAboutWindow::AdjustCursor();
}
