// The freedesktop Trash of each volume. The home trash ($XDG_DATA_HOME/Trash) serves the file
// system that holds it; any other volume has its own at its top folder: $topdir/.Trash/$uid when
// $topdir/.Trash is a real folder with the sticky bit (shared by the users of that disk), else
// $topdir/.Trash-$uid. A Trash holds "files" (the items) and "info" (one .trashinfo per item).
#pragma once

#include "files/Volume.h"

#include <string>

namespace folders {

class TrashFolders {
public:
    // The Trash folder (the one holding files/ and info/) of the volume; made, with mode 0700,
    // when `create` is set. fnfErr when it does not exist and is not to be made.
    static OSErr ForVolume(const files::Volume& volume, bool create, std::string* trash);

    // When `folder` (an absolute path without symbolic links) is the "files" folder of a Trash
    // of this user, the Trash folder; otherwise "".
    static std::string OfFilesFolder(const std::string& folder);

    // The .trashinfo file of the item `name` in the Trash.
    static std::string InfoPath(const std::string& trash, const std::string& name);

private:
    static std::string TopdirTrash(const std::string& topdir, bool create);
    static OSErr Complete(const std::string& trash, bool create);
};

} // namespace folders
