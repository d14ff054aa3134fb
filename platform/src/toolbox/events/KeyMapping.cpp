/*
 * Translates Qt key events through three tables: US key positions with their unshifted and shifted
 * characters, keypad characters, and Qt special keys with their codes and character codes. FromQt
 * handles special keys through their table. Any other key takes its characters from the event
 * text, or from the Qt key when Ctrl is held or the text is empty or a control character, and its
 * key code from that character. CharacterOfKeyCode runs the other way for KeyTranslate, checking
 * the tables in that order, and the first match wins.
 */
#include "toolbox/events/KeyMapping.h"

#include <array>
#include <cstring>

namespace toolbox {
namespace {

// Virtual key code -> character of the US layout, unshifted and shifted.
struct KeyCap {
    UInt16 code;
    char plain;
    char shifted;
};

// Lookup by character accepts either column, so '1' and '!' both give 18.
constexpr std::array<KeyCap, 50> kKeyCaps{{
    {0, 'a', 'A'}, {1, 's', 'S'}, {2, 'd', 'D'}, {3, 'f', 'F'}, {4, 'h', 'H'}, {5, 'g', 'G'},
    {6, 'z', 'Z'}, {7, 'x', 'X'}, {8, 'c', 'C'}, {9, 'v', 'V'}, {11, 'b', 'B'}, {12, 'q', 'Q'},
    {13, 'w', 'W'}, {14, 'e', 'E'}, {15, 'r', 'R'}, {16, 'y', 'Y'}, {17, 't', 'T'},
    {18, '1', '!'}, {19, '2', '@'}, {20, '3', '#'}, {21, '4', '$'}, {22, '6', '^'},
    {23, '5', '%'}, {24, '=', '+'}, {25, '9', '('}, {26, '7', '&'}, {27, '-', '_'},
    {28, '8', '*'}, {29, '0', ')'}, {30, ']', '}'}, {31, 'o', 'O'}, {32, 'u', 'U'},
    {33, '[', '{'}, {34, 'i', 'I'}, {35, 'p', 'P'}, {37, 'l', 'L'}, {38, 'j', 'J'},
    {39, '\'', '"'}, {40, 'k', 'K'}, {41, ';', ':'}, {42, '\\', '|'}, {43, ',', '<'},
    {44, '/', '?'}, {45, 'n', 'N'}, {46, 'm', 'M'}, {47, '.', '>'}, {50, '`', '~'},
    {49, ' ', ' '}, {36, '\r', '\r'}, {48, '\t', '\t'},
}};

struct KeypadKey {
    char c;
    UInt16 code;
};

// Consulted only for keys flagged as keypad; otherwise the same characters take main-row codes.
constexpr std::array<KeypadKey, 16> kKeypad{{
    {'.', 65}, {'*', 67}, {'+', 69}, {'/', 75}, {'-', 78}, {'=', 81}, {'0', 82}, {'1', 83},
    {'2', 84}, {'3', 85}, {'4', 86}, {'5', 87}, {'6', 88}, {'7', 89}, {'8', 91}, {'9', 92},
}};

struct SpecialKey {
    int qtKey;
    UInt16 code;
    UInt8 charCode;
};

// Several Qt keys share a code: Backtab with Tab, Insert with Help, AltGr with Alt, Super_L with
// Meta. A character code of 0 marks modifier keys, which give no character.
constexpr std::array<SpecialKey, 38> kSpecialKeys{{
    {Qt::Key_Return, kVK_Return, kReturnCharCode},
    {Qt::Key_Enter, kVK_ANSI_KeypadEnter, kEnterCharCode},
    {Qt::Key_Tab, kVK_Tab, kTabCharCode},
    {Qt::Key_Backtab, kVK_Tab, kTabCharCode},
    {Qt::Key_Backspace, kVK_Delete, kBackspaceCharCode},
    {Qt::Key_Escape, kVK_Escape, kEscapeCharCode},
    {Qt::Key_Delete, kVK_ForwardDelete, kDeleteCharCode},
    {Qt::Key_Home, kVK_Home, kHomeCharCode},
    {Qt::Key_End, kVK_End, kEndCharCode},
    {Qt::Key_PageUp, kVK_PageUp, kPageUpCharCode},
    {Qt::Key_PageDown, kVK_PageDown, kPageDownCharCode},
    {Qt::Key_Left, kVK_LeftArrow, kLeftArrowCharCode},
    {Qt::Key_Right, kVK_RightArrow, kRightArrowCharCode},
    {Qt::Key_Up, kVK_UpArrow, kUpArrowCharCode},
    {Qt::Key_Down, kVK_DownArrow, kDownArrowCharCode},
    {Qt::Key_Clear, kVK_ANSI_KeypadClear, kClearCharCode},
    {Qt::Key_Help, kVK_Help, kHelpCharCode},
    {Qt::Key_Insert, kVK_Help, kHelpCharCode},
    {Qt::Key_Control, kVK_Command, 0},
    {Qt::Key_Shift, kVK_Shift, 0},
    {Qt::Key_CapsLock, kVK_CapsLock, 0},
    {Qt::Key_Alt, kVK_Option, 0},
    {Qt::Key_AltGr, kVK_Option, 0},
    {Qt::Key_Meta, kVK_Control, 0},
    {Qt::Key_Super_L, kVK_Control, 0},
    {Qt::Key_F1, 122, kFunctionKeyCharCode},
    {Qt::Key_F2, 120, kFunctionKeyCharCode},
    {Qt::Key_F3, 99, kFunctionKeyCharCode},
    {Qt::Key_F4, 118, kFunctionKeyCharCode},
    {Qt::Key_F5, 96, kFunctionKeyCharCode},
    {Qt::Key_F6, 97, kFunctionKeyCharCode},
    {Qt::Key_F7, 98, kFunctionKeyCharCode},
    {Qt::Key_F8, 100, kFunctionKeyCharCode},
    {Qt::Key_F9, 101, kFunctionKeyCharCode},
    {Qt::Key_F10, 109, kFunctionKeyCharCode},
    {Qt::Key_F11, 103, kFunctionKeyCharCode},
    {Qt::Key_F12, 111, kFunctionKeyCharCode},
    {Qt::Key_Space, 49, kSpaceCharCode},
}};

const SpecialKey* FindSpecial(int qtKey)
{
    for (const SpecialKey& k : kSpecialKeys)
        if (k.qtKey == qtKey)
            return &k;
    return nullptr;
}

} // namespace

UInt16 KeyMapping::KeyCodeOfSpecialKey(int qtKey, bool keypad)
{
    // Return flagged as keypad is the keypad Enter key.
    if (keypad && qtKey == Qt::Key_Return)
        return kVK_ANSI_KeypadEnter;
    const SpecialKey* k = FindSpecial(qtKey);
    return k ? k->code : kUnknownKeyCode;
}

UInt8 KeyMapping::CharCodeOfSpecialKey(int qtKey)
{
    const SpecialKey* k = FindSpecial(qtKey);
    return k ? k->charCode : 0;
}

UInt16 KeyMapping::KeyCodeOfCharacter(char c, bool keypad)
{
    // A keypad character missing from the keypad table falls through to the main table.
    if (keypad)
        for (const KeypadKey& k : kKeypad)
            if (k.c == c)
                return k.code;
    for (const KeyCap& k : kKeyCaps)
        if (k.plain == c || k.shifted == c)
            return k.code;
    return kUnknownKeyCode;
}

UInt8 KeyMapping::CharacterOfKeyCode(UInt16 keyCode, bool shifted)
{
    // Key-cap entries are checked first, so codes that also appear among the special keys, such as
    // return and space, get their key-cap character. Codes found only in the special table, such
    // as arrows and function keys, get its character code, and modifier keys give 0.
    for (const KeyCap& k : kKeyCaps)
        if (k.code == keyCode)
            return UInt8(shifted ? k.shifted : k.plain);
    for (const KeypadKey& k : kKeypad)
        if (k.code == keyCode)
            return UInt8(k.c);
    for (const SpecialKey& k : kSpecialKeys)
        if (k.code == keyCode)
            return k.charCode;
    return 0;
}

EventModifiers KeyMapping::ModifiersFromQt(Qt::KeyboardModifiers modifiers)
{
    EventModifiers m = 0;
    if (modifiers & Qt::ControlModifier)
        m |= cmdKey;
    if (modifiers & Qt::ShiftModifier)
        m |= shiftKey;
    if (modifiers & Qt::AltModifier)
        m |= optionKey;
    if (modifiers & Qt::MetaModifier)
        m |= controlKey;
    return m;
}

KeyStroke KeyMapping::FromQt(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    const bool command = modifiers & Qt::ControlModifier;
    KeyStroke stroke{kUnknownKeyCode, {}};

    // Special keys ignore the event text and keep their fixed character code, so Ctrl with an
    // arrow still gives the arrow's code; modifier keys give no characters.
    if (FindSpecial(qtKey) || (keypad && qtKey == Qt::Key_Return)) {
        stroke.keyCode = KeyCodeOfSpecialKey(qtKey, keypad);
        UInt8 c = keypad && qtKey == Qt::Key_Return ? UInt8(kEnterCharCode)
                                                    : CharCodeOfSpecialKey(qtKey);
        if (c)
            stroke.chars.append(char(c));
        return stroke;
    }

    QString chars = text;
    // With Ctrl (the command key) Qt reports a control character; the callers expect the
    // key's own character, as the command key gives it.
    if (command || chars.isEmpty() || chars.at(0).unicode() < 0x20) {
        // Qt reports letter keys in upper case, so without Shift the character is lowered: Ctrl+S,
        // which arrives with a control character as text, becomes "s", and with Shift it becomes
        // "S".
        if (qtKey > 0 && qtKey < 0x110000 && QChar::isPrint(char32_t(qtKey))) {
            const char32_t code = char32_t(qtKey);
            chars = QString::fromUcs4(&code, 1);
            if (!(modifiers & Qt::ShiftModifier))
                chars = chars.toLower();
        } else {
            // A key that cannot be printed and has no usable text gives no characters.
            chars.clear();
        }
    }
    stroke.chars = chars.toUtf8();
    // The key code comes from the Qt key, not the text, so it stays the same whatever Ctrl or
    // Shift did to the text; keys outside ASCII keep kUnknownKeyCode.
    if (qtKey > 0 && qtKey < 0x80)
        stroke.keyCode = KeyCodeOfCharacter(char(QChar(char16_t(qtKey)).toLower().unicode()),
            keypad);
    return stroke;
}

} // namespace toolbox
