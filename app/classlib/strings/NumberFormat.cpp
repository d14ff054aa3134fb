#include "strings/NumberFormat.h"

#include "platform/DecimalConversion.h"

#include <cstring>
#include <string_view>

namespace {

// "-" followed only by zeros and points ("-0.00"), in floating notation also by an exponent
// ("-0.0e+0"): a value that is or rounded to zero.
bool IsNegativeZero(std::string_view text)
{
    if (text.size() < 2 || text[0] != '-')
        return false;
    std::string_view mantissa = text.substr(1, text.find('e') - 1);
    return !mantissa.empty() && mantissa.find_first_not_of("0.") == std::string_view::npos;
}

} // namespace

void FormatNumber(double value, SInt16 digits, Boolean floating, StringPtr destination)
{
    decform form{};
    form.style = floating ? FLOATDECIMAL : FIXEDDECIMAL;
    form.digits = digits;
    decimal number{};
    num2dec(&form, value, &number);
    char text[DECSTROUTLEN] = {};
    dec2str(&form, &number, text);
    std::string_view result(text, strnlen(text, sizeof text));
    if (IsNegativeZero(result))
        result.remove_prefix(1);
    destination[0] = UInt8(result.size());  // at most DECSTROUTLEN - 1 bytes of ASCII
    std::memcpy(destination + 1, result.data(), result.size());
}
