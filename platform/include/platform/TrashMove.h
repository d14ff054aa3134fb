// The freedesktop Trash's record of the items moved into it, kept by the File Manager's moves.
#pragma once

#include "platform/Types.h"

#include <string>

namespace platform {

// The freedesktop Trash's record of an item moved into its "files" folder. The File Manager calls
// Begin before it moves or renames an item and End after, so that an item moved into a Trash gets
// its ".trashinfo" entry (written before the item arrives, as the desktop expects), an item
// renamed inside a Trash keeps it, and an item moved out of a Trash loses it. Moves that involve
// no Trash are left alone.
class TrashMove {
public:
    // fromPath: the item's absolute path; toFolderFd: an open descriptor of the folder it goes
    // to; toName: its name there. A failure here (the entry cannot be written) must stop the move.
    OSErr Begin(const std::string& fromPath, int toFolderFd, const std::string& toName);
    // moved: whether the item really was moved.
    void End(bool moved);

private:
    enum class Kind { kNone, kInto, kWithin, kOutOf };
    Kind fKind = Kind::kNone;
    std::string fOldInfo;  // the entry of the item where it was (within, out of)
    std::string fNewInfo;  // the entry of the item where it goes (into, within)
};

} // namespace platform
