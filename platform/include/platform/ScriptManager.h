// The Script Manager of this platform: one script, whose encoding is UTF-8. Every script code a
// caller passes (system, current, Roman) designates it.
#pragma once

#include "platform/Types.h"

enum : ScriptCode {
    smRoman = 0,
    smSystemScript = -1,
    smCurrentScript = -2,
    smAllScripts = -3,
};

// Classes of a byte in its character (CharacterByteType).
enum : SInt16 {
    smSingleByte = 0,   // a character of one byte (ASCII, or a byte that is not valid UTF-8)
    smFirstByte = -1,   // the first byte of a multibyte character
    smLastByte = 1,     // the last byte of a multibyte character
    smMiddleByte = 2,   // a byte between the first and the last
};

// Classifies the byte at textOffset of the text that starts at textBuf. Only the bytes from the
// start of the character up to textOffset are read (the length of the text is not known), so a
// lead byte counts as the first byte of a multibyte character even when the bytes after it turn
// out to be malformed; a continuation byte that does not continue a well-formed prefix is a
// single byte. A null buffer or a negative offset gives smSingleByte.
SInt16 CharacterByteType(Ptr textBuf, SInt16 textOffset, ScriptCode script);
