/*
 * Converts a C label to a Pascal string, cut at 255 characters, and logs it only when a debug log
 * exists.
 */
#include "run/DebugLabel.h"

#include "files/TDebugLogFile.h"

#include <algorithm>
#include <cstring>

void DebugLabel(const char* label)
{
    if (!gDebugLog)
        return;
    Str255 text;
    size_t length = std::min<size_t>(std::strlen(label), 255);
    text[0] = UInt8(length);
    std::memcpy(text + 1, label, length);
    gDebugLog->LogLabel(text);
}
