#include "files/SystemFolders.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

std::string Home()
{
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback below home.
std::string XdgFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    if (value && value[0] == '/')
        return value;
    return Home() + "/" + fallback;
}

// Where each folder lives on Linux: the temporary items folder is private to the user (its names
// are predictable), the Preferences folder is the application's configuration folder, and the
// Trash is the home trash of the freedesktop specification.
std::string FolderPath(OSType folderType, mode_t* mode)
{
    *mode = 0755;
    switch (folderType) {
    case kTemporaryFolderType:
        *mode = 0700;
        return XdgFolder("XDG_CACHE_HOME", ".cache") + "/mirrorlane/Temporary Items";
    case kPreferencesFolderType:
        return XdgFolder("XDG_CONFIG_HOME", ".config") + "/mirrorlane";
    case kTrashFolderType:
        *mode = 0700;
        return XdgFolder("XDG_DATA_HOME", ".local/share") + "/Trash/files";
    default:
        return {};
    }
}

OSErr CreateFolder(const std::string& path, mode_t mode)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return noErr;
    std::filesystem::create_directories(path, ec);
    if (ec)
        return ec == std::errc::permission_denied ? OSErr(permErr) : OSErr(dirNFErr);
    ::chmod(path.c_str(), mode);
    return noErr;
}

} // namespace

OSErr FindSystemFolder(OSType folderType, SInt16* vRefNum, SInt32* dirID)
{
    mode_t mode = 0;
    std::string path = FolderPath(folderType, &mode);
    if (path.empty())
        return paramErr;
    OSErr err = CreateFolder(path, mode);
    if (err != noErr)
        return err;
    FSRef ref;
    err = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr);
    if (err != noErr)
        return err;
    FSCatalogInfo info{};
    err = FSGetCatalogInfo(&ref, kFSCatInfoVolume | kFSCatInfoNodeID, &info, nullptr, nullptr, nullptr);
    if (err != noErr)
        return err;
    *vRefNum = info.volume;
    *dirID = SInt32(info.nodeID);
    return noErr;
}

OSErr MakeSpecInSystemFolder(OSType folderType, ConstStr255Param name, FSSpec* spec)
{
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    OSErr err = FindSystemFolder(folderType, &vRefNum, &dirID);
    if (err != noErr)
        return err;
    err = FSMakeFSSpec(vRefNum, dirID, name, spec);
    return err == fnfErr ? OSErr(noErr) : err;
}
