// Numbers as text.
#pragma once

#include "platform/Types.h"

// Formats value with the platform's decimal conversion: with floating false in fixed notation
// with digits digits after the point ("3.14"), with floating true in floating notation with
// digits significant digits ("3.14e+0"). A negative zero ("-0.00", "-0.0e+0") loses its minus
// sign.
void FormatNumber(double value, SInt16 digits, Boolean floating, StringPtr destination);
