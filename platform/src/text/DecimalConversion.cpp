// The digits come from the C library's correctly rounded conversions ("%.*e" and "%.*f"),
// which round the exact binary value to nearest, ties to even.
#include "platform/DecimalConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Copies at most SIGDIGLEN characters and sets the length to match, so a longer string loses its
// rightmost characters.
void SetSig(decimal* d, const std::string& digits)
{
    const size_t n = std::min<size_t>(digits.size(), SIGDIGLEN);
    d->sig.length = UInt8(n);
    std::memcpy(d->sig.text, digits.data(), n);
}

// Keeps only the digit characters printed before the 'e', which drops the point, and rescales the
// exponent to apply to the last kept digit. Example: 1234.5 with 3 digits prints "1.23e+03",
// giving sig "123" and exp 3 - 2 = 1, that is 123 × 10^1.
void FloatingDigits(double magnitude, int digits, decimal* d)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, magnitude);
    std::string sig;
    const char* p = text;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            sig += *p;
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    SetSig(d, sig);
    d->exp = SInt16(exponent - (int(sig.size()) - 1));
}

// Strips leading zeros and scales by 10^-digits. Example: 0.05 with 2 digits prints "0.05", giving
// sig "5" and exp -2. A value that rounds to zero becomes "0" with exp 0, and more than SIGDIGLEN
// digits becomes "?", which dec2str prints as "?".
void FixedDigits(double magnitude, int digits, decimal* d)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", digits, magnitude);
    std::string sig;
    for (const char* p = text; *p; ++p) {
        if (*p >= '0' && *p <= '9' && !(sig.empty() && *p == '0'))
            sig += *p;
    }
    d->exp = SInt16(-digits);
    if (sig.empty()) {
        sig = "0";
        d->exp = 0;
    } else if (sig.size() > size_t(SIGDIGLEN)) {
        sig = "?";
        d->exp = 0;
    }
    SetSig(d, sig);
}

// Example: sig "5" with exp -2 is left-padded to "005" so that at least one whole digit remains,
// giving whole "0" and fraction "05".
std::string FixedText(const decform& f, const std::string& sig, int exp)
{
    const int decimals = std::max<int>(f.digits, 0);
    std::string whole;
    std::string fraction;
    if (exp >= 0) {
        whole = sig + std::string(size_t(exp), '0');
    } else {
        const size_t shift = size_t(-exp);
        std::string padded = sig.size() > shift ? sig : std::string(shift + 1 - sig.size(), '0') + sig;
        whole = padded.substr(0, padded.size() - shift);
        fraction = padded.substr(padded.size() - shift);
    }
    // Removes leading zeros but always keeps the last character, so a zero whole part prints as
    // "0".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    // Pads the fraction with zeros, or cuts it without rounding, to exactly f.digits places.
    fraction.resize(size_t(decimals), '0');
    return decimals > 0 ? whole + "." + fraction : whole;
}

// Pads with trailing zeros up to f.digits (clamped to 1..SIGDIGLEN) but never shortens. Example:
// sig "123", exp 1, 5 digits gives exponent 3 and "1.2300e+3".
std::string FloatingText(const decform& f, const std::string& sig, int exp)
{
    const int exponent = exp + int(sig.size()) - 1;
    std::string digits = sig;
    const size_t wanted = size_t(std::clamp<int>(f.digits, 1, SIGDIGLEN));
    if (digits.size() < wanted)
        digits.resize(wanted, '0');
    std::string text(1, digits[0]);
    if (digits.size() > 1)
        text += "." + digits.substr(1);
    text += exponent < 0 ? "e-" : "e+";
    text += std::to_string(std::abs(exponent));
    return text;
}

} // namespace

void num2dec(const decform* f, double x, decimal* d)
{
    if (!d)
        return;
    // Zero-fills the record so that fields not set below read as zero.
    std::memset(d, 0, sizeof *d);
    // The sign comes from the sign bit, so -0.0 and a negative NaN keep sgn 1.
    d->sgn = std::signbit(x) ? 1 : 0;
    if (std::isnan(x)) {
        SetSig(d, "N");
        return;
    }
    if (std::isinf(x)) {
        SetSig(d, "I");
        return;
    }
    // With no form, the default is floating style with 6 digits.
    const decform form = f ? *f : decform{FLOATDECIMAL, 0, 6};
    const double magnitude = std::fabs(x);
    if (form.style == FIXEDDECIMAL) {
        FixedDigits(magnitude, std::clamp<int>(form.digits, 0, SIGDIGLEN), d);
    } else if (magnitude == 0) {
        SetSig(d, "0");
    } else {
        FloatingDigits(magnitude, std::clamp<int>(form.digits, 1, SIGDIGLEN), d);
    }
}

void dec2str(const decform* f, const decimal* d, char* s)
{
    if (!s)
        return;
    // s is an empty string on every early return that follows.
    s[0] = 0;
    if (!d || !f)
        return;
    std::string sig(reinterpret_cast<const char*>(d->sig.text),
        std::min<size_t>(d->sig.length, SIGDIGLEN));
    std::string text;
    // Anything other than all digits, or a leading 'I' or 'N', prints as "?", and "?" never gets a
    // minus sign.
    if (sig.empty() || sig == "?") {
        text = "?";
    } else if (sig[0] == 'I') {
        text = "INF";
    } else if (sig[0] == 'N') {
        text = "NAN";
    } else if (sig.find_first_not_of("0123456789") != std::string::npos) {
        text = "?";
    } else {
        text = f->style == FIXEDDECIMAL ? FixedText(*f, sig, d->exp) : FloatingText(*f, sig, d->exp);
    }
    if (d->sgn && text != "?")
        text.insert(0, "-");
    // Caps the output so that at most DECSTROUTLEN bytes, terminator included, are written to s.
    if (text.size() >= size_t(DECSTROUTLEN))
        text = "?";
    std::memcpy(s, text.c_str(), text.size() + 1);
}
