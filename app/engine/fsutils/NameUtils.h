// Names: an item's long (Unicode) name beside its short one, and names that do not collide.
#pragma once

#include "platform/FilesTypes.h"

// Reads the item's Unicode name into `unicodeName` (the reference's result is reported); true
// when it was read and its length in characters differs from the length of the item specification's
// name.
bool HasLongName(const FSSpec& item, HFSUniStr255* unicodeName);
// Gives the destination item the source's Unicode name when that differs in length from the
// source specification's name. Errors of the reference and catalog calls are reported; the
// rename's result only goes to gLastError.
void CopyLongName(const FSSpec& source, const FSSpec& destination);
// Replaces `name` by the first of "name 1", "name 2", ... that is neither a file nor a folder
// in the directory; a name that would reach 30 characters with the number is shortened first.
void MakeUniqueName(StringPtr name, SInt16 volume, SInt32 directory);
// The candidate of MakeUniqueName for the number `number`.
void NumberedName(ConstStr255Param name, UInt32 number, StringPtr candidate);
