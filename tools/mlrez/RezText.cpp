/*
 * Turns resource bytes back into source text and reads big-endian fields under bounds checks.
 * Quote and TypeLiteral decide byte by byte whether text can be written literally, and otherwise
 * fall back to escapes or a hex number. ByteReader walks a byte vector; once any read runs past
 * the end it stays failed and answers zero or empty.
 */
#include "RezText.h"

#include <cstdio>

namespace mlrez {

namespace {

// Length of the valid UTF-8 sequence of two or more bytes starting at s[i], or 0.
size_t Utf8Sequence(const std::string& s, size_t i)
{
    unsigned char c = static_cast<unsigned char>(s[i]);
    // A lead byte of C2–DF starts a 2-byte sequence, E0–EF a 3-byte one and F0–F4 a 4-byte one.
    // ASCII, continuation bytes, C0, C1 and F5–FF start no sequence. C3 A9 gives 2.
    size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    if (c >= 0xF5 || length == 0 || i + length > s.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

} // namespace

std::string Quote(const std::string& bytes)
{
    std::string out = "\"";
    for (size_t i = 0; i < bytes.size();) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else if (size_t n = c >= 0x80 ? Utf8Sequence(bytes, i) : 0) {
            out.append(bytes, i, n);
            i += n;
            continue;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
        ++i;
    }
    return out + "\"";
}

std::string Hex32(UInt32 value)
{
    char hex[11];
    std::snprintf(hex, sizeof hex, "0x%08X", unsigned(value));
    return hex;
}

std::string TypeLiteral(ResType type)
{
    std::string literal = "'";
    for (int shift = 24; shift >= 0; shift -= 8) {
        char c = char((type >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E || c == '\'' || c == '\\')
            return Hex32(type);
        literal += c;
    }
    return literal + "'";
}

unsigned ByteReader::U8()
{
    if (!fOk || fAt + 1 > fData.size()) {
        fOk = false;
        return 0;
    }
    return fData[fAt++];
}

unsigned ByteReader::U16()
{
    // hi is read in its own statement because two U8() calls inside a single expression would run
    // in no fixed order.
    unsigned hi = U8();
    return (hi << 8) | U8();
}

UInt32 ByteReader::U32()
{
    UInt32 hi = U16();
    return (hi << 16) | U16();
}

std::string ByteReader::PString()
{
    size_t length = U8();
    // When the data is too short, nothing is consumed and the result is empty.
    if (!fOk || fAt + length > fData.size()) {
        fOk = false;
        return {};
    }
    std::string s(fData.begin() + long(fAt), fData.begin() + long(fAt + length));
    fAt += length;
    return s;
}

} // namespace mlrez
