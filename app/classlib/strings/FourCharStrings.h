// Four-character codes (file types, creators, resource types) as text.
#pragma once

#include "platform/Types.h"

// A string of length 4 holding the code's bytes, most significant first.
void MakeFourCharString(FourCharCode code, StringPtr destination);
// The string's first four bytes as a code, the first in the most significant byte. A string
// shorter than four bytes is taken as padded with spaces ("abc" is 'abc '). The string is not
// changed.
void FourCharStringToCode(ConstStr255Param string, FourCharCode& code);
