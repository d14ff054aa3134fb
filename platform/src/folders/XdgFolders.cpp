/*
 * Resolves the freedesktop base folders from the environment, with fallbacks under the home
 * folder, maps a path to the volume holding it, and makes chains of folders. MakeFolders first
 * creates missing ancestors with mode 0700, then the folder itself. CheckExisting then decides
 * whether what ends up there is acceptable and tightens a private folder's mode.
 */
#include "folders/XdgFolders.h"

#include "core/PosixErrors.h"
#include "files/VolumeList.h"
#include "platform/Errors.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folders {

namespace {

// An environment variable that holds an absolute path; relative values are ignored.
std::string AbsoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || value[0] != '/')
        return {};
    std::string path = value;
    // e.g. "/home/u/" gives "/home/u", while "/" stays "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string Parent(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

OSErr CheckExisting(const std::string& path, const struct stat& info, bool privateFolder)
{
    if (!S_ISDIR(info.st_mode))
        return dupFNErr;  // something else is in the folder's place
    if (!privateFolder)
        return noErr;
    if (info.st_uid != geteuid())
        return permErr;
    // Group and other bits are cleared, e.g. 0755 becomes 0700; a folder that is already private
    // is left alone.
    if ((info.st_mode & 077) != 0 && chmod(path.c_str(), info.st_mode & 0700) != 0)
        return platform::ErrFromErrno(errno);
    return noErr;
}

} // namespace

std::string XdgFolders::Home()
{
    std::string home = AbsoluteVariable("HOME");
    if (!home.empty())
        return home;
    // Order: $HOME, then the password entry of the real user id, then "/".
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return entry->pw_dir;
    return "/";
}

std::string XdgFolders::DataHome()
{
    std::string path = AbsoluteVariable("XDG_DATA_HOME");
    return path.empty() ? Home() + "/.local/share" : path;
}

std::string XdgFolders::ConfigHome()
{
    std::string path = AbsoluteVariable("XDG_CONFIG_HOME");
    return path.empty() ? Home() + "/.config" : path;
}

std::string XdgFolders::CacheHome()
{
    std::string path = AbsoluteVariable("XDG_CACHE_HOME");
    return path.empty() ? Home() + "/.cache" : path;
}

std::string XdgFolders::HomeTrash()
{
    return DataHome() + "/Trash";
}

std::string XdgFolders::Preferences()
{
    return ConfigHome() + "/mirrorlane";
}

std::string XdgFolders::TemporaryItems()
{
    return CacheHome() + "/mirrorlane/Temporary Items";
}

SInt16 XdgFolders::VolumeHolding(const std::string& path)
{
    std::string existing = path;
    char real[PATH_MAX];
    // A path that does not exist yet is mapped through its nearest existing ancestor, e.g. a
    // missing ".../share/Trash" through ".../share". The result is 0 when not even "/" resolves or
    // no volume holds the path.
    while (!realpath(existing.c_str(), real)) {
        if (existing == "/")
            return 0;
        existing = Parent(existing);
    }
    const files::Volume* volume = files::VolumeList::Shared().ForPath(real);
    return volume ? volume->refNum : 0;
}

OSErr XdgFolders::MakeFolders(const std::string& path, mode_t mode, bool privateFolder)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0)
        return CheckExisting(path, info, privateFolder);
    if (errno != ENOENT)
        return platform::ErrFromErrno(errno, platform::ErrnoContext::kDirectory);
    if (path != "/") {
        // Ancestors are checked only as folders, not for ownership or mode.
        OSErr err = MakeFolders(Parent(path), 0700, false);
        if (err != noErr)
            return err;
    }
    // EEXIST is tolerated because another process may have made the folder since lstat. The second
    // lstat and CheckExisting then judge whatever is there.
    if (mkdir(path.c_str(), mode) != 0 && errno != EEXIST)
        return platform::ErrFromErrno(errno, platform::ErrnoContext::kCreate);
    if (lstat(path.c_str(), &info) != 0)
        return platform::ErrFromErrno(errno);
    return CheckExisting(path, info, privateFolder);
}

} // namespace folders
