// Shortening a string until it fits a width in pixels, with an ellipsis where text was cut.
#pragma once

#include "platform/Types.h"

#include <functional>

// Where TruncateStringToWidth cuts.
enum : SInt16 {
    kTruncateEnd = 1,
    kTruncateMiddle = 2,
    kTruncateStart = 3,
};

// The drawn width of a string in pixels.
using StringMeasure = std::function<SInt16(ConstStr255Param)>;

// Shortens string in place until measure gives it at most width pixels: cutting the end (the
// text's first characters followed by " …"), the middle (its first and last characters around
// " … ") or the start ("… " followed by its last characters). Each pass removes one more byte
// (two from each side in the middle) and cuts only between characters; the passes stop when the
// string fits or nothing is left to remove. A string that fits, or any other where, stays
// unchanged.
void TruncateStringToWidth(StringPtr string, SInt16 width, SInt16 where,
    const StringMeasure& measure);
