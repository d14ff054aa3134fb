// Changes the Mac metadata of one item through the File Manager from key=value settings:
// type, creator, flags, label, locked and comment.
#pragma once

#include "platform/Files.h"

#include <optional>
#include <string>
#include <vector>

namespace mlfileinfo {

struct Settings {
    std::optional<OSType> type;
    std::optional<OSType> creator;
    std::optional<UInt16> flags;
    std::optional<int> label;
    std::optional<bool> locked;
    std::optional<std::string> comment;
};

class FileInfoSetter {
public:
    // Reads one key=value argument; false with a message for a bad one.
    static bool Parse(const std::string& argument, Settings* settings, std::string* message);
    static OSErr Apply(const std::string& path, const Settings& settings);
    // Four characters, or eight hexadecimal digits.
    static std::optional<OSType> ParseFourChar(const std::string& text);
};

} // namespace mlfileinfo
