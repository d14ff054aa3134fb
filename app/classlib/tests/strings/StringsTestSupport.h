// Pascal strings from and to std::string for the string tests.
#pragma once

#include "platform/Types.h"

#include <cstring>
#include <string>

namespace stringstest {

// A 256-byte Pascal string buffer built from text (which must hold at most 255 bytes).
struct PStr {
    Str255 bytes{};
    PStr(const std::string& text = {})
    {
        bytes[0] = UInt8(text.size());
        std::memcpy(bytes + 1, text.data(), text.size());
    }
    operator StringPtr() { return bytes; }
    std::string Text() const { return std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]); }
};

inline std::string Text(ConstStr255Param s)
{
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

} // namespace stringstest
