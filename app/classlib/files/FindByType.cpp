/*
 * Walks a folder's items by index through PBHGetFInfoSync until one has the wanted type and
 * creator. It then fills the specification through SetSpecName, which shortens the name to the
 * specification's field.
 */
#include "files/FindByType.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/TextUtils.h"

#include <cstring>

Boolean FindFileOfType(SInt16 vRefNum, SInt32 dirID, OSType type, OSType creator, FSSpec& spec)
{
    for (SInt16 index = 1; index > 0; ++index) {
        Str255 name;
        name[0] = 0;
        HParamBlockRec pb{};
        pb.fileParam.ioNamePtr = name;
        pb.fileParam.ioVRefNum = vRefNum;
        pb.fileParam.ioDirID = dirID;
        pb.fileParam.ioFDirIndex = index;
        OSErr err = PBHGetFInfoSync(&pb);
        // Running past the last item gives fnfErr, the normal end, which is stored in gLastError
        // but not reported.
        if (err != noErr) {
            gLastError = err;
            if (err != fnfErr)
                CheckError(err);
            return false;
        }
        const FInfo& info = pb.fileParam.ioFlFndrInfo;
        if (info.fdType == type && info.fdCreator == creator) {
            spec.vRefNum = vRefNum;
            spec.parID = dirID;
            SetSpecName(spec, name);
            return true;
        }
    }
    return false;
}

void SetSpecName(FSSpec& spec, ConstStr255Param name)
{
    Str255 shortName;
    std::memcpy(shortName, name, size_t(name[0]) + 1);
    // The copy is shortened, so the caller's name is left untouched.
    platform::TruncatePascalString(shortName, sizeof spec.name - 1);
    std::memcpy(spec.name, shortName, size_t(shortName[0]) + 1);
}
