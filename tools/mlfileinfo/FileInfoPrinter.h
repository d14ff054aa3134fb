// Reads the Mac metadata of one item through the File Manager and prints it as key=value lines.
#pragma once

#include "platform/Files.h"

#include <ostream>
#include <string>

namespace mlfileinfo {

struct FileFacts {
    std::string path;
    OSType type = 0;
    OSType creator = 0;
    UInt16 flags = 0;
    bool locked = false;
    std::string comment;
    UInt64 dataFork = 0;
    UInt64 resourceFork = 0;
    UInt32 created = 0;
    UInt32 modified = 0;
};

class FileInfoPrinter {
public:
    // Reads the item at `path`; the result code of the first call that failed.
    static OSErr Read(const std::string& path, FileFacts* facts);
    static void Print(const FileFacts& facts, std::ostream& out);
    // Four characters when they are printable, else eight hexadecimal digits.
    static std::string FourCharText(OSType code);
    // Backslash, newline and carriage return written as \\, \n and \r.
    static std::string Escape(const std::string& text);
};

} // namespace mlfileinfo
