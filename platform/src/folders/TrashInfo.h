// A freedesktop .trashinfo entry: the item's original path (bytes escaped as in URLs) and the
// local time it was trashed, written before the item arrives in the Trash's files/ folder.
#pragma once

#include "platform/Types.h"

#include <ctime>
#include <string>

namespace folders {

class TrashInfo {
public:
    // Writes the entry `infoPath` for the item that is to be `trashedPath`, coming from
    // `originalPath`. An entry left behind by an item no longer in the Trash is replaced; an entry
    // of an item still there gives dupFNErr. Nothing is left behind on failure.
    static OSErr Write(const std::string& infoPath, const std::string& trashedPath,
        const std::string& originalPath, std::time_t when);

    static std::string Contents(const std::string& originalPath, std::time_t when);
    // Every byte except letters, digits, "/" and -_.!~*'() as %XX.
    static std::string EscapePath(const std::string& path);
};

} // namespace folders
