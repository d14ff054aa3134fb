// Turns the desktop's keys into the virtual key codes and character codes the callers test:
// the positions of the US keyboard (123-126 arrows, 36 return, 51 delete, 53 escape, ...), and
// the characters of the US layout for KeyTranslate. Ctrl is the command key and Alt the option
// key; with the command key held the character is the key's own, not a control character.
#pragma once

#include "platform/Events.h"

#include <QByteArray>
#include <QString>
#include <Qt>

namespace toolbox {

// Returned when a key has no virtual key code (it does not appear in the key map).
constexpr UInt16 kUnknownKeyCode = 127;

struct KeyStroke {
    UInt16 keyCode;       // virtual key code
    QByteArray chars;     // the character code(s): one byte, or the UTF-8 bytes of the text
};

class KeyMapping {
public:
    static KeyStroke FromQt(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
    static EventModifiers ModifiersFromQt(Qt::KeyboardModifiers modifiers);
    // The character that the key gives on the US layout, shifted or not; 0 when none.
    static UInt8 CharacterOfKeyCode(UInt16 keyCode, bool shifted);

private:
    static UInt16 KeyCodeOfSpecialKey(int qtKey, bool keypad);
    static UInt16 KeyCodeOfCharacter(char c, bool keypad);
    static UInt8 CharCodeOfSpecialKey(int qtKey);
};

} // namespace toolbox
