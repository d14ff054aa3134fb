// Making a text usable as a file name.
#pragma once

#include "platform/Types.h"

// Replaces, in place, every character that may not stand in a file name on the file systems a
// backup may go to, or that the rest of the system treats specially, by "_": carriage return,
// '"', '#', '*', '+', ',', '/', ':', ';', '<', '=', '>', '?', '[', '\', ']' and '|'. Bytes from
// 0x80 up (the bytes of non-ASCII characters) stay unchanged.
void MakeSafeName(StringPtr name);
