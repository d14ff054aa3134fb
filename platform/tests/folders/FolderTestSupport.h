// Helpers of the Folder Manager tests: paths of the folders found, running the desktop's trash
// tools, and a second volume (a tmpfs mounted for the test, where the test may mount).
#pragma once

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/mount.h>

namespace foldertest {

inline std::string FolderPath(SInt16 vRefNum, SInt32 dirID)
{
    FSSpec spec;
    FSRef ref;
    UInt8 path[PATH_MAX];
    const unsigned char itself[1] = {0};
    if (FSMakeFSSpec(vRefNum, dirID, itself, &spec) != noErr || FSpMakeFSRef(&spec, &ref) != noErr
        || FSRefMakePath(&ref, path, sizeof path) != noErr)
        return {};
    return reinterpret_cast<const char*>(path);
}

inline OSErr Find(SInt16 vRefNum, OSType kind, bool create, std::string* path)
{
    SInt16 foundVRefNum = 0;
    SInt32 foundDirID = 0;
    OSErr err = FindFolder(vRefNum, kind, create, &foundVRefNum, &foundDirID);
    if (err == noErr)
        *path = FolderPath(foundVRefNum, foundDirID);
    return err;
}

inline OSErr SpecOf(const std::filesystem::path& path, FSSpec* spec)
{
    FSRef ref;
    OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr);
    return err == noErr ? FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, spec, nullptr) : err;
}

inline unsigned Mode(const std::filesystem::path& path)
{
    return unsigned(std::filesystem::status(path).permissions()) & 0777;
}

// Runs a shell command line built by the test (no outside input in it) and returns its output.
inline std::string Output(const std::string& command, int* status = nullptr)
{
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    int result = pclose(pipe);
    if (status)
        *status = result;
    return out;
}

inline bool HasProgram(const std::string& name)
{
    int status = 0;
    Output("command -v " + name, &status);
    return status == 0;
}

inline std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A tmpfs mounted on a folder for the life of the object; Mounted() is false where this process
// may not mount.
class ScratchVolume {
public:
    explicit ScratchVolume(const std::filesystem::path& at)
        : fPath(at)
    {
        std::filesystem::create_directories(at);
        fMounted = mount("mirrorlane-test", at.c_str(), "tmpfs", 0, "size=8m") == 0;
    }
    ~ScratchVolume()
    {
        if (fMounted)
            umount2(fPath.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return fMounted; }
    const std::filesystem::path& Path() const { return fPath; }

private:
    std::filesystem::path fPath;
    bool fMounted = false;
};

} // namespace foldertest
