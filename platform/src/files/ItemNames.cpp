/*
 * Converts item names between on-disk bytes, Pascal strings and UTF-16, and makes and parses short
 * names. CharLength is the one UTF-8 decoder: a byte that starts no valid sequence counts as one
 * character, so any byte string can be walked. CutAtBoundary builds on it for ToPascal and
 * ShortName, and ToUnicode and FromUnicode map such bytes to lone low surrogates and back, so no
 * name is lost.
 */
#include "files/ItemNames.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace files {

bool ItemNames::IsRefused(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return true;
    return name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos;
}

std::string ItemNames::FromPascal(ConstStr255Param name)
{
    if (!name)
        return {};
    // The first byte holds the length; a null name gives an empty string.
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

void ItemNames::ToPascal(std::string_view name, StringPtr out, size_t capacity)
{
    if (!out)
        return;
    // Example: capacity 63 with a 3-byte character at bytes 62 to 64 copies 62 bytes, so no
    // character is split; `out` needs capacity plus one bytes.
    size_t length = name.size() > capacity ? CutAtBoundary(name, capacity) : name.size();
    out[0] = UInt8(length);
    std::memcpy(out + 1, name.data(), length);
}

size_t ItemNames::CharLength(std::string_view text, size_t at)
{
    auto byte = [&](size_t i) { return UInt8(text[i]); };
    UInt8 lead = byte(at);
    if (lead < 0x80)
        return 1;
    size_t length;
    UInt32 minimum;
    UInt32 value;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, value = lead & 0x07;
    } else {
        // A continuation byte, or a byte from 0xF8 up, cannot lead a sequence.
        return 1;
    }
    // A sequence cut short by the end of the text.
    if (at + length > text.size())
        return 1;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 1;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 1;  // overlong, out of range or a surrogate: undecodable, taken byte by byte
    return length;
}

size_t ItemNames::CutAtBoundary(std::string_view text, size_t limit)
{
    // Stops before the first character that would end past `limit`; a text within `limit` gives
    // its full size.
    size_t at = 0;
    while (at < text.size()) {
        size_t next = at + CharLength(text, at);
        if (next > limit)
            break;
        at = next;
    }
    return at;
}

bool ItemNames::ToUnicode(std::string_view name, HFSUniStr255* out)
{
    size_t count = 0;
    auto put = [&](UniChar unit) {
        // More than 255 units: false, with `length` left unset.
        if (count >= 255)
            return false;
        out->unicode[count++] = unit;
        return true;
    };
    for (size_t at = 0; at < name.size();) {
        size_t length = CharLength(name, at);
        UInt8 lead = UInt8(name[at]);
        bool ok;
        // An undecodable byte b becomes 0xDC00|b, inside 0xDC80-0xDCFF because b is at least 0x80;
        // 0xFF gives 0xDCFF.
        if (length == 1 && lead >= 0x80) {
            ok = put(UniChar(0xDC00 | lead));
        } else if (length == 1) {
            ok = put(lead);
        } else {
            // CharLength has already checked this sequence, so it is decoded without checks.
            UInt32 value = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
            for (size_t i = 1; i < length; ++i)
                value = (value << 6) | (UInt8(name[at + i]) & 0x3F);
            if (value >= 0x10000) {
                value -= 0x10000;
                // Example: U+1F600 less 0x10000 is 0xF600; its top ten bits give 0xD83D, its low
                // ten 0xDE00.
                ok = put(UniChar(0xD800 | (value >> 10))) && put(UniChar(0xDC00 | (value & 0x3FF)));
            } else {
                ok = put(UniChar(value));
            }
        }
        if (!ok)
            return false;
        at += length;
    }
    out->length = UInt16(count);
    return true;
}

std::optional<std::string> ItemNames::FromUnicode(const UniChar* units, size_t count)
{
    std::string bytes;
    for (size_t i = 0; i < count; ++i) {
        UInt32 value = units[i];
        if (value >= 0xD800 && value <= 0xDBFF) {
            if (i + 1 >= count || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return std::nullopt;
            value = 0x10000 + ((value - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (value >= 0xDC00 && value <= 0xDFFF) {
            // A lone low surrogate is accepted only in the range ToUnicode gives undecodable
            // bytes; its low byte is written back as it was.
            if (value < 0xDC80 || value > 0xDCFF)
                return std::nullopt;
            bytes.push_back(char(value & 0xFF));  // an undecodable byte of the on-disk name
            continue;
        }
        if (value < 0x80) {
            bytes.push_back(char(value));
        } else if (value < 0x800) {
            bytes.push_back(char(0xC0 | (value >> 6)));
            bytes.push_back(char(0x80 | (value & 0x3F)));
        } else if (value < 0x10000) {
            bytes.push_back(char(0xE0 | (value >> 12)));
            bytes.push_back(char(0x80 | ((value >> 6) & 0x3F)));
            bytes.push_back(char(0x80 | (value & 0x3F)));
        } else {
            bytes.push_back(char(0xF0 | (value >> 18)));
            bytes.push_back(char(0x80 | ((value >> 12) & 0x3F)));
            bytes.push_back(char(0x80 | ((value >> 6) & 0x3F)));
            bytes.push_back(char(0x80 | (value & 0x3F)));
        }
    }
    return bytes;
}

std::string ItemNames::ShortName(std::string_view name, UInt64 inode)
{
    if (name.size() <= kMaxShortName)
        return std::string(name);
    char tag[24];
    std::snprintf(tag, sizeof tag, "#%llX", static_cast<unsigned long long>(inode));
    std::string_view extension;
    size_t dot = name.rfind('.');
    // The extension, dot included, is kept only when at most 16 bytes and the dot is not the first
    // byte.
    if (dot != std::string_view::npos && dot > 0 && name.size() - dot <= 16)
        extension = name.substr(dot);
    // The tag is at most 17 bytes, so room is at least 30. Example: a 100-byte name ending ".txt"
    // with inode 0x1A2B gets tag "#1A2B" and room 63-5-4=54, giving 54 bytes of name, the tag and
    // ".txt".
    size_t room = kMaxShortName - std::strlen(tag) - extension.size();
    std::string result(name.substr(0, CutAtBoundary(name, room)));
    result += tag;
    result += extension;
    return result;
}

std::optional<UInt64> ItemNames::ShortNameInode(std::string_view name)
{
    size_t hash = name.rfind('#');
    if (hash == std::string_view::npos)
        return std::nullopt;
    size_t end = hash + 1;
    UInt64 value = 0;
    // At most 16 hex digits are read, so the value fits in 64 bits.
    while (end < name.size() && std::isxdigit(UInt8(name[end])) && end - hash <= 16) {
        char c = name[end];
        value = value * 16 + UInt64(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        ++end;
    }
    // The digits must end the name or be followed by a dot: "a#1F.txt" gives 0x1F, "a#1G" nothing.
    if (end == hash + 1 || (end < name.size() && name[end] != '.'))
        return std::nullopt;
    return value;
}

} // namespace files
