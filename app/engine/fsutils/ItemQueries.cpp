/*
 * Answers questions about a single item by reading its Finder information, its file parameters or
 * its catalog entry through zeroed parameter blocks. Each public query records the platform result
 * in gLastError and turns a failure into false or 0. A caller who needs the reason must therefore
 * read gLastError right after the call. SetFileModDate is the only writer: it reads the whole
 * record first, so the write changes just the date.
 */
#include "fsutils/ItemQueries.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <cstring>

namespace {

// The file's Finder information; the result is kept in gLastError and, when `report`, passed
// on to CheckError.
bool FinderInfo(ConstStr255Param name, SInt16 volume, SInt32 directory, bool report, FInfo* info)
{
    gLastError = HGetFInfo(volume, directory, name, info);
    if (gLastError != noErr && report)
        CheckError(gLastError);
    return gLastError == noErr;
}

bool FileParams(ConstStr255Param name, SInt16 volume, SInt32 directory, HParamBlockRec* pb)
{
    std::memset(pb, 0, sizeof *pb);
    pb->fileParam.ioNamePtr = const_cast<StringPtr>(name);
    pb->fileParam.ioVRefNum = volume;
    pb->fileParam.ioDirID = directory;
    pb->fileParam.ioFDirIndex = 0;
    gLastError = PBHGetFInfoSync(pb);
    // The directory bit makes a folder of that name answer false, so FileExists and the date
    // queries see only files.
    return gLastError == noErr && !(pb->fileParam.ioFlAttrib & kioFlAttribDirMask);
}

bool CatalogByName(ConstStr255Param name, SInt16 volume, SInt32 directory, CInfoPBRec* pb)
{
    std::memset(pb, 0, sizeof *pb);
    pb->dirInfo.ioNamePtr = const_cast<StringPtr>(name);
    pb->dirInfo.ioVRefNum = volume;
    pb->dirInfo.ioDrDirID = directory;
    pb->dirInfo.ioFDirIndex = 0;
    gLastError = PBGetCatInfoSync(pb);
    return gLastError == noErr;
}

} // namespace

bool IsAliasFile(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    FInfo info {};
    gLastError = HGetFInfo(volume, directory, name, &info);
    // A missing file is a normal answer here, so it is the one error kept away from CheckError.
    if (gLastError == fnfErr)
        return false;
    if (gLastError != noErr) {
        CheckError(gLastError);
        return false;
    }
    return info.fdFlags & kIsAlias;
}

bool FileExists(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    // Volume 0 names no real volume, and directory 1 is the parent of a volume root, where no file
    // can live. Both answer false without a platform call.
    if (volume == 0 || directory == fsRtParID)
        return false;
    HParamBlockRec pb;
    return FileParams(name, volume, directory, &pb);
}

bool FolderExists(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    if (volume == 0 || directory == fsRtParID)
        return false;
    CInfoPBRec pb;
    // The catalog call also finds files; only the directory bit makes the item a folder.
    return CatalogByName(name, volume, directory, &pb) && (pb.dirInfo.ioFlAttrib & kioFlAttribDirMask);
}

bool IsFileInvisible(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    FInfo info {};
    return FinderInfo(name, volume, directory, true, &info) && (info.fdFlags & kIsInvisible);
}

bool IsFolderInvisible(SInt16 volume, SInt32 folderID)
{
    CInfoPBRec pb {};
    Str255 name = {0};
    pb.dirInfo.ioNamePtr = name;
    pb.dirInfo.ioVRefNum = volume;
    pb.dirInfo.ioDrDirID = folderID;
    // Index -1 reads the folder's own entry by its id; the name buffer only receives the folder's
    // name.
    pb.dirInfo.ioFDirIndex = -1;
    gLastError = PBGetCatInfoSync(&pb);
    if (gLastError != noErr) {
        CheckError(gLastError);
        return false;
    }
    // A directory entry keeps its Finder flags in ioDrUsrWds.
    return pb.dirInfo.ioDrUsrWds.frFlags & kIsInvisible;
}

bool IsFileLocked(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    HParamBlockRec pb;
    std::memset(&pb, 0, sizeof pb);
    pb.fileParam.ioNamePtr = const_cast<StringPtr>(name);
    pb.fileParam.ioVRefNum = volume;
    pb.fileParam.ioDirID = directory;
    gLastError = PBHGetFInfoSync(&pb);
    if (gLastError != noErr) {
        CheckError(gLastError);
        return false;
    }
    // The lock bit lives in the attribute byte, not in the Finder flags.
    return pb.fileParam.ioFlAttrib & kioFlAttribLockedMask;
}

SInt16 GetFileLabel(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    FInfo info {};
    // The label sits in bits 1 to 3 of the Finder flags: fdFlags 0x000C gives (0x0C >> 1) & 7 = 6.
    return FinderInfo(name, volume, directory, true, &info) ? SInt16((info.fdFlags >> 1) & 7) : 0;
}

SInt16 GetFolderLabel(const FSSpec& folder)
{
    CInfoPBRec pb;
    // The folder is looked up by name in its parent, whereas IsFolderInvisible goes by the
    // folder's id.
    if (!CatalogByName(folder.name, folder.vRefNum, folder.parID, &pb)) {
        CheckError(gLastError);
        return 0;
    }
    return SInt16((pb.dirInfo.ioDrUsrWds.frFlags >> 1) & 7);
}

OSType GetFileType(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    FInfo info {};
    // Unlike the other Finder-information queries, a failure here is not reported.
    return FinderInfo(name, volume, directory, false, &info) ? info.fdType : 0;
}

UInt32 GetFileModDate(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    HParamBlockRec pb;
    return FileParams(name, volume, directory, &pb) ? pb.fileParam.ioFlMdDat : 0;
}

UInt32 GetFileCreationDate(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    HParamBlockRec pb;
    return FileParams(name, volume, directory, &pb) ? pb.fileParam.ioFlCrDat : 0;
}

OSErr SetFileModDate(ConstStr255Param name, SInt16 volume, SInt32 directory, UInt32 seconds)
{
    HParamBlockRec pb;
    std::memset(&pb, 0, sizeof pb);
    pb.fileParam.ioNamePtr = const_cast<StringPtr>(name);
    pb.fileParam.ioVRefNum = volume;
    pb.fileParam.ioDirID = directory;
    // The read fills every field, so the set call writes them all back unchanged except for the
    // date.
    gLastError = PBHGetFInfoSync(&pb);
    if (gLastError != noErr)
        return gLastError;
    pb.fileParam.ioDirID = directory;  // the read put the file's own id there
    pb.fileParam.ioFlMdDat = seconds;
    gLastError = PBHSetFInfoSync(&pb);
    return gLastError;
}

UInt64 ForkSizeTotal(const FSSpec& item)
{
    FSRef ref;
    gLastError = FSpMakeFSRef(&item, &ref);
    if (gLastError != noErr)
        return 0;
    CatPositionRec iterator {};
    UInt64 total = 0;
    SInt64 size = 0;
    OSErr err;
    // Each call moves the iterator to the next fork, and errFSNoMoreItems ends the loop as
    // success. A 1000-byte data fork and a 286-byte resource fork give 1286. Any other error ends
    // the loop, returns the partial sum and leaves the error in gLastError.
    while ((err = FSIterateForks(&ref, &iterator, nullptr, &size, nullptr)) == noErr)
        total += UInt64(size);
    gLastError = err == errFSNoMoreItems ? OSErr(noErr) : err;
    return total;
}

bool SameFileSpec(const FSSpec& first, const FSSpec& second)
{
    // Lengths are compared first, so memcmp reads only bytes both names have. Case matters: "Doc"
    // and "doc" differ.
    return first.vRefNum == second.vRefNum && first.parID == second.parID
        && first.name[0] == second.name[0] && std::memcmp(first.name + 1, second.name + 1, first.name[0]) == 0;
}
