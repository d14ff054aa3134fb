/*
 * Gives the US-layout character for a key code whose low 7 bits are the key and whose higher bits
 * carry modifiers; key-ups give 0.
 */
#include "platform/Events.h"

#include "toolbox/events/KeyMapping.h"

UInt32 KeyTranslate(const void*, UInt16 keycode, UInt32* state)
{
    if (state)
        *state = 0;
    if (keycode & 0x80)
        return 0;  // key-up: no character
    const bool shifted = (keycode & shiftKey) || (keycode & alphaLock);
    UInt8 c = toolbox::KeyMapping::CharacterOfKeyCode(UInt16(keycode & 0x7F), shifted);
    // Caps lock shifts only letters: with caps lock alone, key 18 first gives '!', which is then
    // redone unshifted as '1'.
    if (c && (keycode & alphaLock) && !(keycode & shiftKey) && !(c >= 'A' && c <= 'Z'))
        c = toolbox::KeyMapping::CharacterOfKeyCode(UInt16(keycode & 0x7F), false);
    return c;
}
