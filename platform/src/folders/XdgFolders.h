// The user's folders as the freedesktop base-directory rules name them: $XDG_DATA_HOME,
// $XDG_CONFIG_HOME and $XDG_CACHE_HOME when they hold absolute paths, else their defaults below
// $HOME; and the folders Mirrorlane keeps in them.
#pragma once

#include "platform/Types.h"

#include <string>
#include <sys/types.h>

namespace folders {

class XdgFolders {
public:
    static std::string Home();
    static std::string DataHome();
    static std::string ConfigHome();
    static std::string CacheHome();

    // $XDG_DATA_HOME/Trash
    static std::string HomeTrash();
    // $XDG_CONFIG_HOME/mirrorlane
    static std::string Preferences();
    // $XDG_CACHE_HOME/mirrorlane/Temporary Items
    static std::string TemporaryItems();

    // The volume reference of the file system holding `path` (or the nearest folder above it
    // that exists); 0 when none.
    static SInt16 VolumeHolding(const std::string& path);

    // Makes the folder and every missing folder above it with `mode`. An existing folder must be
    // a folder (not a link to one); with `privateFolder` it must belong to this user and loses
    // any group and other permissions.
    static OSErr MakeFolders(const std::string& path, mode_t mode, bool privateFolder);
};

} // namespace folders
