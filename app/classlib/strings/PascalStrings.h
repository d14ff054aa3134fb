// Helpers that copy, join, cut and search Pascal strings (a length byte followed by at most 255
// bytes of UTF-8 text). Positions and counts are in bytes, numbered from 1; wherever a position
// or a count falls inside a character, the helper keeps only the whole characters inside the
// requested range, so no result ever holds part of a character. Bytes that are not valid UTF-8
// count as characters of their own and pass through unchanged. Every result is cut to 255
// bytes; the helpers never fail.
#pragma once

#include "platform/Types.h"

// Copies the length byte and the text. source and destination may be the same buffer.
void CopyString(ConstStr255Param source, StringPtr destination);

// Appends the sources that follow destination, in order. count counts the destination too and
// is capped at 30 (so at most 29 sources). A destination that already holds 255 bytes stays
// unchanged. The source that does not fit contributes the whole characters that still fit, and
// appending stops there. Returns how many sources were left over when the result became full:
// those after the one that filled it (all of them when the destination was full already), or 0.
SInt16 ConcatStrings(SInt16 count, StringPtr destination, ...);

// Appends one character: a code below 0x80 as its byte, a larger one as the UTF-8 encoding of
// that Unicode code point. Nothing is appended when it does not fit whole or is a surrogate.
void AppendChar(StringPtr string, UInt16 code);

// count bytes from position start (1-based) of source; count is cut to the bytes that remain.
// Nothing to copy, or a start past the end, gives the empty string. source may be destination.
void CopySubString(ConstStr255Param source, SInt16 start, SInt16 count, StringPtr destination);
// The first count bytes.
void LeftString(ConstStr255Param source, SInt16 count, StringPtr destination);
// The bytes from position start to the end.
void StringFrom(ConstStr255Param source, SInt16 start, StringPtr destination);

// The first position (1-based, in bytes) at which pattern occurs in text, compared without
// regard to case and diacritical marks; 0 when it does not occur or pattern is empty. The
// matching stretch of text may differ in length from pattern ("resume" is found in "résumé").
SInt16 FindString(ConstStr255Param text, ConstStr255Param pattern);
