// Building the texts of error reports: appending to length-prefixed strings without ever
// passing 255 bytes or cutting a character, and the explanations of result codes.
#pragma once

#include "platform/Types.h"

enum : ResType { kErrorExplanationType = FOUR_CHAR("Estr") };

// Appends src to dst; what does not fit in 255 bytes is left off, at a character boundary.
void AppendText(StringPtr dst, ConstStr255Param src);
// Appends the decimal form of n ("-43").
void AppendNumber(StringPtr dst, SInt32 n);

// The explanation of code: the application's "Estr" resource with id = code (looked up in the
// application's own resource file only). False, with text empty, when there is none.
Boolean GetErrorExplanation(OSErr code, StringPtr text);
