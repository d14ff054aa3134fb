// What the user holds down right now, as the layer last saw it: keys by virtual key code, the
// mouse button, the modifier keys and the mouse location in global coordinates. The window
// widgets keep it current from the Qt input they receive.
#pragma once

#include "platform/Events.h"

#include <bitset>

namespace toolbox {

class InputState {
public:
    static InputState& Shared();

    void SetKey(UInt16 keyCode, bool down);
    bool IsKeyDown(UInt16 keyCode) const;
    void FillKeyMap(UInt8 bytes[16]) const;
    void ReleaseAllKeys();

    void SetButton(bool down) { fButton = down; }
    bool ButtonDown() const { return fButton; }

    void SetModifiers(EventModifiers keys) { fModifierKeys = keys; }
    // The modifier keys plus btnState while the button is up.
    EventModifiers Modifiers() const;

    void SetMouse(Point where) { fMouse = where; }
    Point Mouse() const { return fMouse; }

private:
    std::bitset<128> fKeys;
    bool fButton = false;
    EventModifiers fModifierKeys = 0;
    Point fMouse{0, 0};
};

} // namespace toolbox
