// Helpers for the File Manager tests: Pascal strings from text, and the volume and directory
// id of a real folder.
#pragma once

#include "platform/Errors.h"
#include "platform/Files.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace filestest {

// A Str255 holding `text` (cut at 255 bytes).
class PString {
public:
    explicit PString(const std::string& text = "")
    {
        size_t length = std::min<size_t>(text.size(), 255);
        fBytes[0] = UInt8(length);
        std::memcpy(fBytes + 1, text.data(), length);
    }
    StringPtr Get() { return fBytes; }
    operator StringPtr() { return fBytes; }
    std::string Text() const { return std::string(reinterpret_cast<const char*>(fBytes + 1), fBytes[0]); }

private:
    Str255 fBytes {};
};

inline std::string Text(ConstStr255Param p)
{
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

struct Folder {
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
};

// The volume and id of an existing folder, through the platform calls.
inline Folder FolderAt(const std::filesystem::path& path)
{
    Folder folder;
    FSRef ref;
    Boolean isDirectory = false;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, &isDirectory) != noErr || !isDirectory)
        return folder;
    FSCatalogInfo info {};
    if (FSGetCatalogInfo(&ref, kFSCatInfoVolume | kFSCatInfoNodeID, &info, nullptr, nullptr, nullptr) != noErr)
        return folder;
    folder.vRefNum = info.volume;
    folder.dirID = SInt32(info.nodeID);
    return folder;
}

inline std::string Unicode(const HFSUniStr255& name)
{
    std::string out;
    for (size_t i = 0; i < name.length; ++i)
        out += name.unicode[i] < 0x80 ? char(name.unicode[i]) : '?';
    return out;
}

struct ToolResult {
    int status = -1;
    std::string output;
};

// Runs mlfileinfo from the build tree as a second process with `arguments`; `environment`
// entries ("NAME=value") are added to this process's environment.
ToolResult RunMlfileinfo(const std::vector<std::string>& arguments,
    const std::vector<std::string>& environment = {});

// The value of `key` in the first block of mlfileinfo's output.
std::string Value(const std::string& output, const std::string& key);

// Mounts a small tmpfs at `path` (created if missing); false when this process may not mount.
bool MountTmpfs(const std::filesystem::path& path, const std::string& options);
void Unmount(const std::filesystem::path& path);

} // namespace filestest
