/*
 * Animates a strip in the about box, one step per tick, driven from Idle. Every Draw resets the
 * state. Two lines then grow from opposite ends in steps of 2 while bottomLineEnd is above the
 * inset. Once it falls below, icons are plotted at both ends and markerX becomes nonzero. From
 * then on a small icon shuttles between turn points 40 pixels in from each end. Each pass to the
 * right uncovers one message from list 134.
 */
#include "about/TMirrorlaneAboutWindow.h"

#include "drawing/PenColors.h"
#include "drawing/PictureDrawing.h"
#include "drawing/TextDrawing.h"
#include "errors/CheckError.h"
#include "objects/ReportResult.h"
#include "platform/BigEndian.h"
#include "platform/Icons.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Resources.h"
#include "platform/Ticks.h"
#include "windows/WindowLayering.h"

namespace {

constexpr SInt16 kPictureCentreV = 90;
constexpr SInt16 kStripTopFromBottom = 162;
constexpr SInt16 kStripBottomFromBottom = 110;
constexpr SInt16 kLineStep = 2;
constexpr SInt16 kMarkerStep = 4;
constexpr SInt16 kMarkerTurn = 40;
constexpr SInt16 kBigIcon = 32;
constexpr SInt16 kSmallIcon = 16;
constexpr SInt16 kBigIconTop = 10;
constexpr SInt16 kMarkerTop = 22;
constexpr SInt16 kMarkerAreaTop = 18;
constexpr SInt16 kMarkerAreaBottom = 38;
constexpr SInt16 kMessageBaseline = 32;

// The number of strings of a string list: the count at the start of the resource.
SInt16 StringCount(SInt16 id)
{
    // A missing list or one shorter than its 2-byte count gives 0.
    Handle list = GetResource(FOUR_CHAR("STR#"), id);
    if (!list || GetHandleSize(list) < 2)
        return 0;
    return SInt16(platform::GetBig16(reinterpret_cast<const UInt8*>(*list)));
}

void PlotIcon(SInt16 left, SInt16 top, SInt16 size)
{
    const Rect box{top, left, SInt16(top + size), SInt16(left + size)};
    PlotIconID(&box, kAlignNone, kTransformNone, kAboutIconId);
}

} // namespace

void TMirrorlaneAboutWindow::Init(SInt16 resourceId)
{
    // These are set before the base Init, which ends by showing the window.
    scrollRegion = NewRgn();
    messageCount = StringCount(kAboutMessagesId);
    messageIndex = 1;
    TBrackwellAboutWindow::Init(resourceId);
}

void TMirrorlaneAboutWindow::Free()
{
    if (scrollRegion) {
        DisposeRgn(scrollRegion);
        scrollRegion = nullptr;
    }
    TBrackwellAboutWindow::Free();
}

void TMirrorlaneAboutWindow::Draw()
{
    TBrackwellAboutWindow::Draw();
    const SInt16 width = Width();
    const SInt16 height = Height();
    if (PicHandle picture = GetPicture(kAboutCentrePictureId))
        DrawPictureAt(picture, SInt16(width / 2), kPictureCentreV, kAnchorCentre);
    topLineEnd = kStripInset;
    bottomLineEnd = SInt16(width - kStripInset);
    markerX = 0;
    movingRight = true;
    lastTick = 0;
    messageIndex = 1;
    // With a 400 by 260 window the strip is top 98, left 10, bottom 150, right 390. The lines
    // start with topLineEnd 10 and bottomLineEnd 390.
    stripRect = Rect{SInt16(height - kStripTopFromBottom), kStripInset,
        SInt16(height - kStripBottomFromBottom), SInt16(width - kStripInset)};
    EraseRect(&stripRect);
}

void TMirrorlaneAboutWindow::Idle()
{
    // A requested close frees the window inside the base's Idle: nothing of this object may be
    // touched after it.
    if (fCloseRequested) {
        // The base frees the window here, so the method returns straight away.
        TBrackwellAboutWindow::Idle();
        return;
    }
    TBrackwellAboutWindow::Idle();
    if (!fWindowRef)
        return;
    const UInt32 now = TickCount();
    // At most one step per tick: a second Idle within the same tick does nothing.
    if (now == lastTick)
        return;
    lastTick = now;
    AnimationStep();
}

void TMirrorlaneAboutWindow::AnimationStep()
{
    // The strip is empty before the first Draw, so no step runs.
    if (stripRect.right <= stripRect.left)
        return;
    SetPortWindowPort(fWindowRef);
    // bottomLineEnd selects the phase. Above the inset the lines grow, below it the icons appear,
    // and exactly at the inset neither runs.
    if (bottomLineEnd > kStripInset)
        LinePhase();
    else if (bottomLineEnd < kStripInset)
        IconPhase();
    // IconPhase sets markerX, so the marker already moves in the same step that plots the icons.
    if (markerX != 0)
        MoveMarker();
}

void TMirrorlaneAboutWindow::LinePhase()
{
    SetGrayTextColor();
    MoveTo(stripRect.left, stripRect.top);
    // The top line grows rightwards from the left edge, and the bottom line grows leftwards from
    // the right edge, one pixel above the strip's bottom.
    LineTo(SInt16(topLineEnd + kLineStep), stripRect.top);
    MoveTo(stripRect.right, SInt16(stripRect.bottom - 1));
    LineTo(SInt16(bottomLineEnd - kLineStep), SInt16(stripRect.bottom - 1));
    ResetPen();
    topLineEnd = SInt16(topLineEnd + kLineStep);
    bottomLineEnd = SInt16(bottomLineEnd - kLineStep);
}

void TMirrorlaneAboutWindow::IconPhase()
{
    // The resting value: neither phase runs again.
    bottomLineEnd = kStripInset;
    PlotIcon(stripRect.left, SInt16(stripRect.top + kBigIconTop), kBigIcon);
    PlotIcon(SInt16(stripRect.right - kBigIcon), SInt16(stripRect.top + kBigIconTop), kBigIcon);
    // With left 10 the marker starts at 50, which is the left turn point.
    markerX = SInt16(stripRect.left + kMarkerTurn);
    PlotIcon(markerX, SInt16(stripRect.top + kMarkerTop), kSmallIcon);
}

void TMirrorlaneAboutWindow::MoveMarker()
{
    if (markerX >= stripRect.right - kMarkerTurn)
        movingRight = false;
    if (markerX <= stripRect.left + kMarkerTurn) {
        movingRight = true;
        // Each turn at the left advances the message index, wrapping to 1 after messageCount. When
        // the count is 0 or 1, the index stays at 1.
        messageIndex = SInt16(messageIndex >= messageCount ? 1 : messageIndex + 1);
    }
    markerX = SInt16(markerX + (movingRight ? kMarkerStep : -kMarkerStep));
    // Near the ends nothing is scrolled or drawn. With left 10 and right 390, x must lie between
    // 51 and 340 exclusive.
    if (markerX <= stripRect.left + 41 || markerX >= stripRect.right - 50)
        return;
    const Rect area{SInt16(stripRect.top + kMarkerAreaTop), SInt16(markerX - kMarkerStep),
        SInt16(stripRect.top + kMarkerAreaBottom), SInt16(markerX + 20)};
    // Shifts the band holding the marker by 4 pixels, the region from markerX - 4 to markerX + 20,
    // so the icon travels with it.
    ScrollRect(&area, movingRight ? kMarkerStep : SInt16(-kMarkerStep), 0, scrollRegion);
    if (movingRight)
        DrawMessageBehindMarker();
}

void TMirrorlaneAboutWindow::DrawMessageBehindMarker()
{
    Str255 message{};
    // Index n shows item n-1, and index 1 shows an empty string. So one pass in each cycle erases
    // the text instead of showing a message.
    if (messageIndex >= 2)
        GetIndString(message, kAboutMessagesId, SInt16(messageIndex - 1));
    // Inside the strip's two lines, which stay drawn.
    const Rect uncovered{SInt16(stripRect.top + 1), SInt16(stripRect.left + 41),
        SInt16(stripRect.bottom - 1), markerX};
    // Only the part from left + 41 up to the marker is drawn. The message therefore appears bit by
    // bit as the marker moves right.
    ClipRect(&uncovered);
    // This is simply the strip's horizontal centre: 200 for a strip from 10 to 390.
    const SInt16 centre = SInt16((stripRect.left + 41 + stripRect.right - 41) / 2);
    EraseRect(&uncovered);
    DrawStringAligned(message, centre, SInt16(stripRect.top + kMessageBaseline), 1);
    // Restores a clip that covers every coordinate.
    const Rect everything{-32767, -32767, 32767, 32767};
    ClipRect(&everything);
}

void OpenAboutWindow()
{
    // At most one about window is open: an existing window of kind 300 is brought forward instead.
    if (TWindow* open = FindWindowObject(kAboutWindowKindValue)) {
        open->Select();
        return;
    }
    auto* window = new TMirrorlaneAboutWindow;
    CheckMemError();
    if (window)
        window->Init(kAboutWindowId);
}
