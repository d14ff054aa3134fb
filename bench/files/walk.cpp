// Walks a source tree the way the backup engine's first walk does, through the File Manager:
// enumerate each folder by index, read each item's catalog information, check whether a file
// is an alias, look up its counterpart in the destination tree and read both modification
// dates, then read the entry again to keep the index in step. Prints what it met and the time.
//
//   bench_files_walk SOURCE DESTINATION
#include "platform/Errors.h"
#include "platform/Files.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

struct Counts {
    unsigned long files = 0;
    unsigned long folders = 0;
    unsigned long counterparts = 0;
    unsigned long errors = 0;
};

bool FolderOf(const char* path, SInt16* vRefNum, SInt32* dirID)
{
    FSRef ref;
    Boolean isFolder = false;
    FSCatalogInfo info {};
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path), &ref, &isFolder) != noErr || !isFolder)
        return false;
    if (FSGetCatalogInfo(&ref, kFSCatInfoVolume | kFSCatInfoNodeID, &info, nullptr, nullptr, nullptr) != noErr)
        return false;
    *vRefNum = info.volume;
    *dirID = SInt32(info.nodeID);
    return true;
}

UInt32 ModDate(SInt16 vRefNum, SInt32 dirID, StringPtr name)
{
    if (vRefNum == 0 || dirID == 1)
        return 0;
    HParamBlockRec pb {};
    pb.fileParam.ioVRefNum = vRefNum;
    pb.fileParam.ioDirID = dirID;
    pb.fileParam.ioNamePtr = name;
    return PBHGetFInfoSync(&pb) == noErr ? pb.fileParam.ioFlMdDat : 0;
}

void Walk(SInt16 sv, SInt32 sd, SInt16 dv, SInt32 dd, Counts* counts)
{
    Str255 name;
    for (SInt16 index = 1;;) {
        CInfoPBRec pb {};
        pb.hFileInfo.ioVRefNum = sv;
        pb.hFileInfo.ioDirID = sd;
        pb.hFileInfo.ioFDirIndex = index;
        pb.hFileInfo.ioNamePtr = name;
        if (PBGetCatInfoSync(&pb) != noErr)
            break;
        if (pb.hFileInfo.ioFlAttrib & kioFlAttribDirMask) {
            ++counts->folders;
            SInt32 child = pb.dirInfo.ioDrDirID;
            CInfoPBRec there {};
            Str255 same;
            std::memcpy(same, name, name[0] + 1);
            there.hFileInfo.ioVRefNum = dv;
            there.hFileInfo.ioDirID = dd;
            there.hFileInfo.ioNamePtr = same;
            bool found = dd != 1 && PBGetCatInfoSync(&there) == noErr;
            counts->counterparts += found;
            Walk(sv, child, found ? dv : 0, found ? there.dirInfo.ioDrDirID : 1, counts);
        } else {
            ++counts->files;
            FInfo info;
            if (HGetFInfo(sv, sd, name, &info) != noErr)
                ++counts->errors;
            UInt32 source = ModDate(sv, sd, name);
            UInt32 destination = ModDate(dv, dd, name);
            counts->counterparts += destination != 0;
            (void)source;
        }
        // Keep the index in step: the same entry again, as the engine does after each item.
        Str255 saved;
        std::memcpy(saved, name, name[0] + 1);
        pb.hFileInfo.ioDirID = sd;
        pb.hFileInfo.ioFDirIndex = index;
        if (PBGetCatInfoSync(&pb) == noErr && std::memcmp(saved, name, name[0] + 1) == 0)
            ++index;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_files_walk SOURCE DESTINATION\n");
        return 2;
    }
    SInt16 sv = 0, dv = 0;
    SInt32 sd = 0, dd = 0;
    if (!FolderOf(argv[1], &sv, &sd) || !FolderOf(argv[2], &dv, &dd)) {
        std::fprintf(stderr, "bench_files_walk: both folders must exist\n");
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    Counts counts;
    Walk(sv, sd, dv, dd, &counts);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("files=%lu folders=%lu counterparts=%lu errors=%lu seconds=%.3f\n", counts.files,
        counts.folders, counts.counterparts, counts.errors, seconds);
    return 0;
}
