// The library's keys for a text record: command and shift arrows move and extend the
// selection by lines and to the ends of the text, Delete, forward delete and Clear remove the
// selection, plain keys go to TextEdit.
#pragma once

#include "platform/Events.h"
#include "platform/TextEdit.h"

void TextEditKey(const EventRecord& event, UInt16 character, TEHandle te);
// The line that holds the position: the last line starting at or before it.
SInt16 LineOfPosition(TEHandle te, SInt32 position);
