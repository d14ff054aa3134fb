/*
 * Builds a folder's full path text in three steps: it reads the volume name, walks the catalog
 * from the folder up to the root through parent ids, then joins the names outermost first. The
 * separator follows the current menu layout. An error in any step leaves the text empty and is
 * kept in gLastError.
 */
#include "fsutils/PathText.h"

#include "errors/LastError.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Gestalt.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kMaxDepth = 4096;  // a folder chain longer than any path can be

std::string Text(ConstStr255Param name)
{
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

char Separator()
{
    SInt32 response = 0;
    bool aqua = Gestalt(gestaltMenuMgrAttr, &response) == noErr && (response & gestaltMenuMgrAquaLayoutMask);
    return aqua ? '/' : ':';
}

OSErr VolumeName(SInt16 volume, std::string* name)
{
    Str255 buffer = {0};
    HParamBlockRec pb;
    std::memset(&pb, 0, sizeof pb);
    pb.volumeParam.ioNamePtr = buffer;
    pb.volumeParam.ioVRefNum = volume;
    // Index 0 makes the call pick the volume by ioVRefNum.
    pb.volumeParam.ioVolIndex = 0;
    OSErr err = PBHGetVInfoSync(&pb);
    *name = Text(buffer);
    return err;
}

// The names of the folders from `directory` up to (not including) the root, innermost first.
OSErr FolderNames(SInt16 volume, SInt32 directory, std::vector<std::string>* names)
{
    // Each step reads the folder's own entry (index -1) for its name, then moves to its parent. A
    // chain that never reaches the root ends with dirNFErr at kMaxDepth.
    for (int depth = 0; directory != fsRtDirID; ++depth) {
        if (depth == kMaxDepth)
            return dirNFErr;
        Str255 buffer = {0};
        CInfoPBRec pb;
        std::memset(&pb, 0, sizeof pb);
        pb.dirInfo.ioNamePtr = buffer;
        pb.dirInfo.ioVRefNum = volume;
        pb.dirInfo.ioDrDirID = directory;
        pb.dirInfo.ioFDirIndex = -1;
        OSErr err = PBGetCatInfoSync(&pb);
        if (err != noErr)
            return err;
        names->push_back(Text(buffer));
        directory = pb.dirInfo.ioDrParID;
    }
    return noErr;
}

} // namespace

OSErr FolderPathText(StringPtr text, ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    // Cleared first, so every early return leaves an empty text.
    text[0] = 0;
    char separator = Separator();
    std::string path;
    OSErr err = VolumeName(volume, &path);
    std::vector<std::string> folders;
    if (err == noErr)
        err = FolderNames(volume, directory, &folders);
    gLastError = err;
    if (err != noErr)
        return err;
    path += separator;
    // Volume "Disk", folders read as {"Work","Docs"} and name "a.txt" give "Disk/Docs/Work/a.txt",
    // or "Disk:Docs:Work:a.txt" with the older layout. The root directory alone gives "Disk/".
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        path += *it + separator;
    if (name && name[0] > 0)
        path += Text(name);
    // A Pascal string holds at most 255 bytes after its length byte.
    if (path.size() >= 256) {
        gLastError = bdNamErr;
        return bdNamErr;
    }
    std::memcpy(text + 1, path.data(), path.size());
    text[0] = UInt8(path.size());
    return noErr;
}
