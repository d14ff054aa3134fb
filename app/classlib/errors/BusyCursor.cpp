/*
 * Runs the busy cursor from the shared gBusyCursor state. LoadAnimatedCursor turns an 'acur'
 * resource into a native frame table, and KeepCursorBusy sets how many frame changes remain and
 * starts a single-shot QTimer. Each firing of BusyCursorTimerTask re-arms the timer and steps one
 * frame. Cursors are shown only through the display hook, so nothing appears until one is
 * installed. StopBusyCursor deletes the timer and shows the arrow until KeepCursorBusy is called
 * again.
 */
#include "errors/BusyCursor.h"

#include "files/ApplicationResources.h"
#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"

#include <QTimer>

#include <algorithm>

BusyCursorState gBusyCursor = {nullptr, kDefaultCursorFrameTicks, 0, nullptr, false, false, false};

namespace {

CursorDisplayHook gDisplayHook = nullptr;
ForegroundHook gForegroundHook = nullptr;

constexpr ResType kAnimatedCursorType = FOUR_CHAR("acur");

// The loaded animation: [0] frame count, [1] current frame, [2...] the frames' cursor ids.
SInt16* Animation()
{
    return gBusyCursor.animation ? reinterpret_cast<SInt16*>(*gBusyCursor.animation) : nullptr;
}

void ShowCursorId(SInt16 id)
{
    if (gDisplayHook)
        gDisplayHook(id);
}

void ShowCurrentFrame()
{
    ShowCursorId(CurrentCursorFrameId());
}

SInt16 FrameTicks()
{
    // At least 1, so KeepCursorBusy never divides by zero and a zero or negative setting still
    // gives a positive frame length.
    return std::max<SInt16>(gBusyCursor.frameTicks, 1);
}

void RemoveTimer()
{
    delete gBusyCursor.timer;
    gBusyCursor.timer = nullptr;
}

void StartTimer(SInt32 milliseconds)
{
    if (!gBusyCursor.timer) {
        // The timer is made on first use and reused, and start restarts a running timer with the
        // new delay. Because each firing re-arms it, the single-shot timer keeps ticking until
        // RemoveTimer deletes it.
        gBusyCursor.timer = new QTimer;
        gBusyCursor.timer->setSingleShot(true);
        QObject::connect(gBusyCursor.timer, &QTimer::timeout, [] { BusyCursorTimerTask(); });
    }
    gBusyCursor.timer->start(milliseconds);
}

// Reads an "acur" resource (big-endian frame count, frame index, then four bytes per frame whose
// first two hold the cursor id) into the native animation block. Frames that the resource
// claims but does not hold are left out.
Handle ParseAnimatedCursor(Handle resource)
{
    Size size = GetHandleSize(resource);
    if (size < 4)
        return nullptr;
    const auto* bytes = reinterpret_cast<const UInt8*>(*resource);
    SInt32 count = platform::GetBig16(bytes);
    // The frame count is cut to the whole 4-byte entries present: a 12-byte resource holds 2
    // frames even if it claims 5. A zero or negative count gives no animation.
    count = std::min<SInt32>(count, SInt32((size - 4) / 4));
    if (count <= 0)
        return nullptr;
    Handle animation = NewHandle(Size(2 + count) * Size(sizeof(SInt16)));
    if (CheckMemError() != noErr)
        return nullptr;
    auto* fields = reinterpret_cast<SInt16*>(*animation);
    fields[0] = SInt16(count);
    // The frame index stored in the resource is ignored; playback starts at frame 0.
    fields[1] = 0;
    for (SInt32 i = 0; i < count; ++i)
        fields[2 + i] = SInt16(platform::GetBig16(bytes + 4 + 4 * i));
    return animation;
}

} // namespace

void SetCursorDisplayHook(CursorDisplayHook hook)
{
    gDisplayHook = hook;
}

void SetForegroundHook(ForegroundHook hook)
{
    gForegroundHook = hook;
}

void SetCursorKind(SInt16 id)
{
    ShowCursorId(id);
    gBusyCursor.watch = id == kWatchCursorId;
}

Boolean LoadAnimatedCursor(SInt16 id)
{
    gBusyCursor.framesToShow = 0;
    gBusyCursor.frameTicks = kDefaultCursorFrameTicks;
    RemoveTimer();
    gBusyCursor.busy = false;
    Handle resource = CopyAppResource(kAnimatedCursorType, id);
    // The new animation is parsed before the old one is freed. If parsing fails, the old one is
    // still disposed and no animation remains, so busy work falls back to the watch.
    Handle animation = resource ? ParseAnimatedCursor(resource) : nullptr;
    if (resource)
        DisposeHandle(resource);
    StopBusyCursor();
    if (gBusyCursor.animation)
        DisposeHandle(gBusyCursor.animation);
    gBusyCursor.animation = animation;
    return animation != nullptr;
}

void DisposeAnimatedCursor()
{
    StopBusyCursor();
    if (gBusyCursor.animation) {
        DisposeHandle(gBusyCursor.animation);
        CheckMemError();
        gBusyCursor.animation = nullptr;
    }
}

void SetCursorFrameTicks(SInt16 ticks)
{
    gBusyCursor.frameTicks = ticks;
}

void KeepCursorBusy(SInt16 seconds)
{
    bool inFront = gForegroundHook ? gForegroundHook() : true;
    // In the background, unless animateInBackground is set, the call stops the busy cursor and
    // leaves busy false.
    if (!inFront && !gBusyCursor.animateInBackground) {
        StopBusyCursor();
        return;
    }
    if (gBusyCursor.animation) {
        if (!gBusyCursor.timer)
            StartTimer(FrameTicks() / 60 * 1000);
        else if (gBusyCursor.framesToShow == 0)
            ShowCurrentFrame();
        // This replaces the remaining count rather than adding to it: 5 seconds at 10 ticks a
        // frame gives 5 × 60 / 10 = 30 frame changes.
        gBusyCursor.framesToShow = SInt16(SInt32(seconds) * 60 / FrameTicks());
    } else {
        SetCursorKind(kWatchCursorId);
    }
    gBusyCursor.busy = true;
}

void StopBusyCursor()
{
    gBusyCursor.busy = false;
    gBusyCursor.framesToShow = 0;
    RemoveTimer();
    SetCursorKind(kArrowCursorId);
}

void BusyCursorTimerTask()
{
    // The timer is re-armed before anything else, so it keeps running even with no frames left. At
    // 10 ticks the delay is 10 × 1000 / 60 = 166 ms, and it never falls below 10 ms.
    StartTimer(std::max<SInt32>(SInt32(FrameTicks()) * 1000 / 60, 10));
    SInt16* animation = Animation();
    if (!animation || gBusyCursor.framesToShow <= 0)
        return;
    --gBusyCursor.framesToShow;
    // The index wraps modulo the frame count (with 3 frames, index 2 steps to 0), which keeps
    // CurrentCursorFrameId's lookup inside the table.
    animation[1] = SInt16((animation[1] + 1) % animation[0]);
    ShowCurrentFrame();
}

SInt16 CurrentCursorFrameId()
{
    const SInt16* animation = Animation();
    if (!animation)
        return kWatchCursorId;
    return animation[2 + animation[1]];
}

SInt32 BusyCursorTimerInterval()
{
    return gBusyCursor.timer && gBusyCursor.timer->isActive() ? gBusyCursor.timer->interval() : -1;
}
