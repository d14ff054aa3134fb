// The Event Manager's calls over the layer's queue, the input state and the window events.
#include "platform/Events.h"

#include "platform/Errors.h"
#include "platform/Ticks.h"

#include "toolbox/events/EventPump.h"
#include "toolbox/events/EventQueue.h"
#include "toolbox/events/InputState.h"
#include "toolbox/events/WindowEventSource.h"
#include "toolbox/quickdraw/PortRegistry.h"
#include "toolbox/quickdraw/RegionData.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>

#include <ctime>
#include <utility>

using namespace toolbox;

namespace {

// Source of activate and update events; until SetWindowEventSource installs one, neither kind is
// ever produced.
WindowEventSource* gWindowSource = nullptr;

// Priority order: activate events before queued events, and update events only when the queue
// holds no match. NextUpdate takes no remove flag, so peeking and fetching see the same update.
bool NextEvent(EventMask mask, EventRecord* event, bool remove)
{
    if ((mask & activMask) && gWindowSource && gWindowSource->NextActivate(event, remove))
        return true;
    if (EventQueue::Shared().Next(mask, event, remove))
        return true;
    if ((mask & updateMask) && gWindowSource && gWindowSource->NextUpdate(event))
        return true;
    return false;
}

// Made fresh on each call rather than queued, so it repeats for as long as the mouse stays outside
// `mouseRgn`. The message carries mouseMovedMessage in its high byte.
bool MouseMoved(EventMask mask, RgnHandle mouseRgn, EventRecord* event)
{
    if (!mouseRgn || !(mask & osMask))
        return false;
    Point where = InputState::Shared().Mouse();
    if (RegionData::Of(mouseRgn).contains(QPoint(where.h, where.v)))
        return false;
    *event = StampedEvent(osEvt, mouseMovedMessage << 24);
    return true;
}

bool Fetch(EventMask mask, EventRecord* event, RgnHandle mouseRgn)
{
    // A mouse-moved event is reported only when nothing else matches.
    return NextEvent(mask, event, true) || MouseMoved(mask, mouseRgn, event);
}

UInt32 MillisecondsToTicks(int ms)
{
    // 60 ticks per second, truncated: 500 ms gives 30 ticks.
    return UInt32(ms) * 60u / 1000u;
}

} // namespace

namespace toolbox {

void SetWindowEventSource(WindowEventSource* source)
{
    gWindowSource = source;
}

EventRecord StampedEvent(EventKind kind, unsigned long message)
{
    EventRecord e{};
    e.what = kind;
    e.message = message;
    e.when = TickCount();
    e.where = InputState::Shared().Mouse();
    e.modifiers = InputState::Shared().Modifiers();
    return e;
}

} // namespace toolbox

// Does one pass over the Qt events, then keeps running the pump for the remaining ticks and checks
// again after each wake until the deadline passes. With nothing found, it stores a null event
// stamped now. A null `event` is redirected to a local record.
Boolean WaitNextEvent(EventMask mask, EventRecord* event, UInt32 sleep, RgnHandle mouseRgn)
{
    EventRecord scratch;
    if (!event)
        event = &scratch;
    EventPump& pump = EventPump::Shared();
    pump.Run(0);
    if (Fetch(mask, event, mouseRgn))
        return true;
    const UInt32 deadline = TickCount() + sleep;
    for (UInt32 now = TickCount(); sleep > 0 && now < deadline; now = TickCount()) {
        // Run returns early when an event is posted, so the loop checks again at once.
        pump.Run(deadline - now);
        if (Fetch(mask, event, mouseRgn))
            return true;
    }
    *event = StampedEvent(nullEvent, 0);
    return false;
}

Boolean GetNextEvent(EventMask mask, EventRecord* event)
{
    return WaitNextEvent(mask, event, 0, nullptr);
}

Boolean EventAvail(EventMask mask, EventRecord* event)
{
    EventRecord scratch;
    if (!event)
        event = &scratch;
    EventPump::Shared().Run(0);
    // Peeks only: nothing leaves the queue, and activate events stay pending.
    if (NextEvent(mask, event, false))
        return true;
    *event = StampedEvent(nullEvent, 0);
    return false;
}

void FlushEvents(EventMask whichMask, EventMask stopMask)
{
    EventQueue::Shared().Flush(whichMask, stopMask);
}

OSErr PostEvent(EventKind eventNum, unsigned long eventMsg)
{
    // Null events are rejected with paramErr, and so are kinds with no mask bit (above 15, except
    // high-level).
    if (eventNum == nullEvent || !MaskOfKind(eventNum))
        return paramErr;
    EventQueue::Shared().Post(StampedEvent(eventNum, eventMsg));
    return noErr;
}

OSErr PostEventRecord(const EventRecord& event)
{
    if (event.what == nullEvent || !MaskOfKind(event.what))
        return paramErr;
    // Posted as given, keeping the caller's time, location and modifiers.
    EventQueue::Shared().Post(event);
    return noErr;
}

void GetKeys(KeyMap keys)
{
    EventPump::Shared().Run(0);
    // The key map is 16 bytes; key k is bit k%8 of byte k/8.
    auto* bytes = reinterpret_cast<UInt8*>(keys);
    InputState::Shared().FillKeyMap(bytes);
    // A modifier held before any of our windows had the keyboard (Ctrl held in the file manager
    // while it hands us documents) reached no window as a key event: the display server is
    // asked for the modifiers held now.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    // Matches KeyMapping: Ctrl is the command key, Alt is option and Meta is control. These bits
    // are only added here, never cleared.
    const std::pair<Qt::KeyboardModifier, UInt16> keysOf[] = {{Qt::ControlModifier, kVK_Command},
        {Qt::ShiftModifier, kVK_Shift}, {Qt::AltModifier, kVK_Option},
        {Qt::MetaModifier, kVK_Control}};
    for (const auto& [modifier, keyCode] : keysOf)
        if (held & modifier)
            bytes[keyCode / 8] |= UInt8(1u << (keyCode % 8));
}

void GetMouse(Point* mouseLoc)
{
    if (!mouseLoc)
        return;
    EventPump::Shared().Run(0);
    Point g = InputState::Shared().Mouse();
    // Converted into the current port's local coordinates; Point lists v before h.
    QPoint local = PortRegistry::GlobalToLocal(PortRegistry::Current(), QPoint(g.h, g.v));
    *mouseLoc = Point{SInt16(local.y()), SInt16(local.x())};
}

void GetGlobalMouse(Point* globalMouse)
{
    // Gives the last location seen, without running the pump.
    if (globalMouse)
        *globalMouse = InputState::Shared().Mouse();
}

Boolean Button()
{
    EventPump::Shared().Run(0);
    return InputState::Shared().ButtonDown();
}

Boolean StillDown()
{
    EventPump& pump = EventPump::Shared();
    EventQueue& queue = EventQueue::Shared();
    pump.Run(0);
    // A tracking loop asks again at once: give the desktop a moment instead of spinning.
    if (InputState::Shared().ButtonDown() && queue.Count() == 0)
        pump.Run(1);
    // Turns false once a mouseUp or a new mouseDown is queued, even while the state still says
    // down, so a tracking loop ends at the queued click.
    return InputState::Shared().ButtonDown() && !queue.Contains(mouseUp)
        && !queue.Contains(mouseDown);
}

Boolean WaitMouseUp()
{
    if (StillDown())
        return true;
    // Takes the queued mouse-up out, so the event loop does not receive the release that tracking
    // already handled.
    EventQueue::Shared().Next(mUpMask, nullptr, true);
    return false;
}

EventModifiers GetCurrentKeyModifiers()
{
    // btnState is set while the button is up, so it is masked off.
    return EventModifiers(InputState::Shared().Modifiers() & ~btnState);
}

UInt32 GetDblTime()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 30;
    return MillisecondsToTicks(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

UInt32 GetCaretTime()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 32;
    int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // Half the flash period, as one caret phase: 1000 ms gives 500 ms, which is 30 ticks. A flash
    // time of 0 or less gives 0x7FFFFFFF, so the caret never toggles.
    return flash > 0 ? MillisecondsToTicks(flash / 2) : 0x7FFFFFFF;
}

void SysBeep(SInt16)
{
    // Silent without a widgets application; the sound number is ignored.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}
