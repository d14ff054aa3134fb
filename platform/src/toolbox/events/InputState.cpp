/*
 * Holds the shared input state: a 128-bit key set, the button, the modifier keys and the mouse.
 * Codes of 128 and up are ignored by SetKey and read as up.
 */
#include "toolbox/events/InputState.h"

#include <cstring>

namespace toolbox {

InputState& InputState::Shared()
{
    static InputState state;
    return state;
}

void InputState::SetKey(UInt16 keyCode, bool down)
{
    if (keyCode < fKeys.size())
        fKeys.set(keyCode, down);
}

bool InputState::IsKeyDown(UInt16 keyCode) const
{
    return keyCode < fKeys.size() && fKeys.test(keyCode);
}

void InputState::FillKeyMap(UInt8 bytes[16]) const
{
    std::memset(bytes, 0, 16);
    // Key k is set in bit k%8 of byte k/8, so key 49 lands in byte 6, bit 1.
    for (size_t k = 0; k < fKeys.size(); ++k)
        if (fKeys.test(k))
            bytes[k / 8] |= UInt8(1u << (k % 8));
}

void InputState::ReleaseAllKeys()
{
    fKeys.reset();
    fModifierKeys = 0;
}

EventModifiers InputState::Modifiers() const
{
    // Inverted sense: btnState is set only while the button is up.
    return EventModifiers(fModifierKeys | (fButton ? 0 : btnState));
}

} // namespace toolbox
