// The Event Manager: one queue of event records fed from the desktop's input. WaitNextEvent lets
// the Qt event loop run for at most the sleep time and hands back the next event: activate
// events first, then the queue (mouse, keys, operating-system and high-level events) in the
// order they happened, then update events, then a mouse-moved event, else a null event.
#pragma once

#include "platform/Types.h"

using EventKind = UInt16;
using EventMask = UInt16;
using EventModifiers = UInt16;
using RgnHandle = struct OpaqueRgnHandle*;

// The message is as wide as a pointer, so that update and activate events carry their window.
struct EventRecord {
    EventKind what;
    unsigned long message;
    UInt32 when;     // ticks
    Point where;     // global coordinates
    EventModifiers modifiers;
};

enum : EventKind {
    nullEvent = 0,
    mouseDown = 1,
    mouseUp = 2,
    keyDown = 3,
    keyUp = 4,
    autoKey = 5,
    updateEvt = 6,
    diskEvt = 7,
    activateEvt = 8,
    osEvt = 15,
    kHighLevelEvent = 23,
};

enum : EventMask {
    mDownMask = 1 << mouseDown,
    mUpMask = 1 << mouseUp,
    keyDownMask = 1 << keyDown,
    keyUpMask = 1 << keyUp,
    autoKeyMask = 1 << autoKey,
    updateMask = 1 << updateEvt,
    diskMask = 1 << diskEvt,
    activMask = 1 << activateEvt,
    highLevelEventMask = 0x0400,
    osMask = UInt16(1u << osEvt),
    everyEvent = 0xFFFF,
};

// The message of a key event: character code in the low byte, virtual key code in the next.
enum : unsigned long {
    charCodeMask = 0x000000FF,
    keyCodeMask = 0x0000FF00,
    adbAddrMask = 0x00FF0000,
    osEvtMessageMask = 0xFF000000,
};

// Operating-system events: the message type is the top byte of the message.
enum : unsigned long {
    mouseMovedMessage = 0x00FA,
    suspendResumeMessage = 0x0001,
    resumeFlag = 1,               // bit 0 of the message: a resume (clear: a suspend)
    convertClipboardFlag = 2,
};

enum : EventModifiers {
    activeFlag = 0x0001,   // activate (set) or deactivate (clear)
    btnState = 0x0080,     // set while the mouse button is up
    cmdKey = 0x0100,       // Ctrl on this platform
    shiftKey = 0x0200,
    alphaLock = 0x0400,
    optionKey = 0x0800,    // Alt
    controlKey = 0x1000,   // the Meta (Super) key
    rightShiftKey = 0x2000,
    rightOptionKey = 0x4000,
    rightControlKey = 0x8000,
};

// Virtual key codes that callers test.
enum : UInt16 {
    kVK_Return = 36,
    kVK_Tab = 48,
    kVK_Space = 49,
    kVK_Delete = 51,
    kVK_Escape = 53,
    kVK_Command = 55,
    kVK_Shift = 56,
    kVK_CapsLock = 57,
    kVK_Option = 58,
    kVK_Control = 59,
    kVK_ANSI_KeypadClear = 71,
    kVK_ANSI_KeypadEnter = 76,
    kVK_Help = 114,
    kVK_Home = 115,
    kVK_PageUp = 116,
    kVK_ForwardDelete = 117,
    kVK_End = 119,
    kVK_PageDown = 121,
    kVK_LeftArrow = 123,
    kVK_RightArrow = 124,
    kVK_DownArrow = 125,
    kVK_UpArrow = 126,
};

// Character codes of the special keys.
enum : UInt8 {
    kHomeCharCode = 1,
    kEnterCharCode = 3,
    kEndCharCode = 4,
    kHelpCharCode = 5,
    kBackspaceCharCode = 8,
    kTabCharCode = 9,
    kPageUpCharCode = 11,
    kPageDownCharCode = 12,
    kReturnCharCode = 13,
    kFunctionKeyCharCode = 16,
    kEscapeCharCode = 27,
    kClearCharCode = 27,
    kLeftArrowCharCode = 28,
    kRightArrowCharCode = 29,
    kUpArrowCharCode = 30,
    kDownArrowCharCode = 31,
    kSpaceCharCode = 32,
    kDeleteCharCode = 127,
};

// Key k is bit (k mod 8), counted from the least significant bit, of byte (k div 8).
using KeyMap = UInt32[4];
using KeyMapByteArray = UInt8[16];

// Waits at most `sleep` ticks for an event of `mask`; false with a null event when none came.
// A non-null mouseRgn (global coordinates) asks for a mouse-moved event whenever the mouse is
// outside it; an empty region is never entered, so it asks for one at every call.
Boolean WaitNextEvent(EventMask mask, EventRecord* event, UInt32 sleep, RgnHandle mouseRgn);
Boolean GetNextEvent(EventMask mask, EventRecord* event);
// Looks at the next event of `mask` without removing it (null event and false when none).
Boolean EventAvail(EventMask mask, EventRecord* event);
// Removes the queued events of `whichMask`, stopping at the first one of `stopMask`.
void FlushEvents(EventMask whichMask, EventMask stopMask);
// Appends an event to the queue (when: now, where and modifiers: the current ones).
OSErr PostEvent(EventKind eventNum, unsigned long eventMsg);
// Appends a complete record as it stands; for tests and for the layer's own input.
OSErr PostEventRecord(const EventRecord& event);

void GetKeys(KeyMap keys);
// The mouse location in the current port's local coordinates.
void GetMouse(Point* mouseLoc);
// The mouse location in global coordinates.
void GetGlobalMouse(Point* globalMouse);
Boolean Button();
// The button is down and no mouse-up is waiting.
Boolean StillDown();
// As StillDown; when the button is up, the waiting mouse-up is removed.
Boolean WaitMouseUp();
EventModifiers GetCurrentKeyModifiers();
UInt32 GetDblTime();
UInt32 GetCaretTime();
// Ticks (1/60 second) since the layer started.
UInt32 TickCount();
// Waits the given ticks (platform/Ticks.h: blocking, the event loop does not run meanwhile).
void Delay(UInt32 numTicks, UInt32* finalTicks);

// Translates a virtual key code (with modifier bits in the high byte, the key-up flag 0x80 in
// the low) through the US key layout. The result holds the character in its low byte; *state
// carries dead-key state between calls and is left 0 here.
UInt32 KeyTranslate(const void* transData, UInt16 keycode, UInt32* state);

// Rings the desktop bell.
void SysBeep(SInt16 duration);
