// A Pascal string built from bytes for tests, and its bytes back as a std::string.
#pragma once

#include "platform/Types.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

struct PascalTestString {
    std::array<unsigned char, 256> bytes{};

    explicit PascalTestString(std::string_view text = {})
    {
        const size_t n = std::min<size_t>(text.size(), 255);
        bytes[0] = static_cast<unsigned char>(n);
        std::copy_n(text.data(), n, bytes.begin() + 1);
    }
    StringPtr data() { return bytes.data(); }
    operator StringPtr() { return bytes.data(); }
    operator ConstStr255Param() const { return bytes.data(); }
    std::string str() const { return std::string(reinterpret_cast<const char*>(&bytes[1]), bytes[0]); }
};
