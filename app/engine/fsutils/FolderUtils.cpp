/*
 * Creates, finds and identifies folders through catalog parameter blocks, and recognises a
 * volume's hidden system folders. LookUp and MakeFolder fill zeroed blocks for the platform calls.
 * The public functions interpret those results and leave them in gLastError.
 * TheVolumeSettingsFolder combines the menu layout, FindFolder lookups and fixed names.
 */
#include "fsutils/FolderUtils.h"

#include "errors/LastError.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Gestalt.h"
#include "platform/StringComparison.h"
#include "strings/SafeName.h"

#include <cstring>

namespace {

OSErr LookUp(SInt16 volume, SInt32 directory, ConstStr255Param name, SInt16 index, CInfoPBRec* pb)
{
    // Zeroing keeps unused fields from holding stale stack bytes. Index 0 finds the item by name;
    // index -1 ignores the name, reads the entry of the directory itself and writes its name into
    // the buffer.
    std::memset(pb, 0, sizeof *pb);
    pb->dirInfo.ioNamePtr = const_cast<StringPtr>(name);
    pb->dirInfo.ioVRefNum = volume;
    pb->dirInfo.ioDrDirID = directory;
    pb->dirInfo.ioFDirIndex = index;
    return PBGetCatInfoSync(pb);
}

OSErr MakeFolder(SInt16 volume, SInt32 directory, StringPtr name, SInt32* created)
{
    HParamBlockRec pb;
    std::memset(&pb, 0, sizeof pb);
    pb.fileParam.ioNamePtr = name;
    pb.fileParam.ioVRefNum = volume;
    pb.fileParam.ioDirID = directory;
    OSErr err = PBDirCreateSync(&pb);
    *created = pb.fileParam.ioDirID;
    return err;
}

bool AquaLayout()
{
    SInt32 response = 0;
    return Gestalt(gestaltMenuMgrAttr, &response) == noErr && (response & gestaltMenuMgrAquaLayoutMask);
}

bool IsFolderOfKind(SInt16 volume, SInt32 folderID, OSType kind)
{
    SInt16 foundVolume = 0;
    SInt32 foundFolder = 0;
    gLastError = FindFolder(volume, kind, kDontCreateFolder, &foundVolume, &foundFolder);
    return gLastError == noErr && foundVolume == volume && foundFolder == folderID;
}

} // namespace

OSErr CreateFolder(SInt16 volume, SInt32* directory, StringPtr name)
{
    if (*directory == fsRtParID) {
        *directory = fsRtDirID;
        gLastError = noErr;
        return noErr;
    }
    SInt32 created = 0;
    OSErr err = MakeFolder(volume, *directory, name, &created);
    // Here dirNFErr means the volume refused the name. The name is rewritten in place before the
    // single retry.
    if (err == dirNFErr) {
        MakeSafeName(name);
        err = MakeFolder(volume, *directory, name, &created);
    }
    // An existing item of that name is reused: its id replaces the requested directory, just as a
    // fresh creation would.
    if (err == dupFNErr) {
        CInfoPBRec pb;
        err = LookUp(volume, *directory, name, 0, &pb);
        if (err == noErr)
            *directory = pb.dirInfo.ioDrDirID;
    } else if (err == noErr) {
        *directory = created;
    }
    gLastError = err;
    return err;
}

SInt32 ParentDirID(SInt16 volume, SInt32 folderID)
{
    Str255 name = {0};
    CInfoPBRec pb;
    gLastError = LookUp(volume, folderID, name, -1, &pb);
    return gLastError == noErr ? pb.dirInfo.ioDrParID : folderID;
}

OSErr GetFolderID(SInt16 volume, SInt32* directory, ConstStr255Param name)
{
    CInfoPBRec pb;
    gLastError = LookUp(volume, *directory, name, 0, &pb);
    if (gLastError == noErr)
        *directory = pb.dirInfo.ioDrDirID;
    return gLastError;
}

bool TheVolumeSettingsFolder(const FSSpec& folder)
{
    // Outside the Aqua layout, a name that starts with a dot counts as hidden.
    if (!AquaLayout() && folder.name[0] > 0 && folder.name[1] == '.')
        return true;
    for (OSType kind : {kTrashFolderType, kWhereToEmptyTrashFolderType, kTemporaryFolderType}) {
        // With kDontCreateFolder, FindFolder only reports folders that exist. Their ids are
        // compared with parID, which holds the folder's own id.
        if (IsFolderOfKind(folder.vRefNum, folder.parID, kind))
            return true;
    }
    static const unsigned char kMoveRename[] = "\x0E\x03\x02\x01Move&Rename";
    static const unsigned char kSettings[] = "\x17TheVolumeSettingsFolder";
    // The comparison ignores case but not diacritics.
    return EqualString(folder.name, kMoveRename, false, true) || EqualString(folder.name, kSettings, false, true);
}
