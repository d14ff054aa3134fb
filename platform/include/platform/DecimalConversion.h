// Decimal conversion of floating-point numbers: num2dec turns a double into a decimal record
// (sign, exponent, significant digits) under a format, dec2str writes such a record as text.
#pragma once

#include "platform/Types.h"

enum : SInt8 {
    FLOATDECIMAL = 0,   // digits counts significant digits; text in "d.ddde+x" notation
    FIXEDDECIMAL = 1,   // digits counts digits after the decimal point
};

constexpr int SIGDIGLEN = 36;      // most significant digits a decimal record holds
constexpr int DECSTROUTLEN = 80;   // bytes dec2str may write, terminating NUL included

struct decform {
    SInt8 style;     // FLOATDECIMAL or FIXEDDECIMAL
    SInt8 unused;
    SInt16 digits;
};

struct decimal {
    SInt8 sgn;       // 0 positive, 1 negative (also for negative zero and values rounded to 0)
    SInt8 unused;
    SInt16 exp;      // value = digits of sig × 10^exp
    struct {
        UInt8 length;
        UInt8 text[SIGDIGLEN];   // ASCII digits; "0" for zero, "I" infinity, "N" not a number,
                                 // "?" a fixed-point value with more than SIGDIGLEN digits
        UInt8 unused;
    } sig;
};

// Floating style: digits is kept to 1 .. SIGDIGLEN; fixed style: digits is kept to
// 0 .. SIGDIGLEN. Rounding is to nearest, ties to even, on the exact binary value.
void num2dec(const decform* f, double x, decimal* d);

// Writes the record as a NUL-terminated text of at most DECSTROUTLEN bytes into s: fixed style
// "-123.45" with f->digits digits after the point (none and no point when 0 or fewer), floating
// style "-1.2345e+2" (at least f->digits significant digits, padded with zeros). Infinity is
// "INF", not-a-number "NAN", an oversized fixed value "?"; the sign is written as "-" only.
void dec2str(const decform* f, const decimal* d, char* s);
