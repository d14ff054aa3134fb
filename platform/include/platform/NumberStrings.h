// Whole numbers as decimal text and back (the toolbox's 32-bit long integers).
#pragma once

#include "platform/Types.h"

// theNum in decimal digits, with a leading "-" when negative; only the low 32 bits count.
void NumToString(long theNum, StringPtr theString);

// Reads an optional "+" or "-" followed by decimal digits; reading stops at the first byte that
// is not a digit. The value is kept to 32 bits (it wraps as the toolbox's did). An empty text or
// one without digits gives 0.
void StringToNum(ConstStr255Param theString, long* theNum);
