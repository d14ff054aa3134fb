// File names that the system makes: legal on the volumes it writes to, and unique in a folder.
#pragma once

#include "platform/Types.h"

enum : SInt16 { kMaxMadeFileNameLength = 31 };

// Makes name usable as a file name in place: cut to 31 bytes at a character boundary, a leading
// "." becomes "-" (a dot name would be hidden), and every ":" and "/" becomes "-" (a "/" cannot
// stand in a name on this platform; short dates contain it).
void MakeLegalFileName(StringPtr name);

// The first of "base 1", "base 2", ... that names no file and no folder in the folder; the base
// is shortened (at a character boundary) so that the name stays within 31 bytes. Returns noErr,
// or the error that stopped the search (a missing folder, for instance).
OSErr MakeUniqueFileName(SInt16 vRefNum, SInt32 dirID, ConstStr255Param base, StringPtr result);
