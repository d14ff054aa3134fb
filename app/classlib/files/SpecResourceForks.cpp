/*
 * Opens and creates resource forks for files named by a specification. PathOf turns the
 * specification into a path through an FSRef, and that path is passed to the path-based resource
 * calls.
 */
#include "files/SpecResourceForks.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Resources.h"

#include <string>

namespace {

enum : ScriptCode { kRomanScript = 0 };

OSErr PathOf(const FSSpec& spec, std::string* path)
{
    FSRef ref;
    OSErr err = FSpMakeFSRef(&spec, &ref);
    if (err != noErr)
        return err;
    char buffer[4096];
    // The path comes back as a null-terminated UTF-8 string of at most 4096 bytes.
    err = OSErr(FSRefMakePath(&ref, reinterpret_cast<UInt8*>(buffer), sizeof buffer));
    if (err == noErr)
        *path = buffer;
    return err;
}

} // namespace

SInt16 OpenSpecResFile(const FSSpec& spec, SInt8 permission, OSErr* err)
{
    std::string path;
    *err = PathOf(spec, &path);
    if (*err != noErr)
        return kResFileNotOpened;
    SInt16 refNum = OpenResourceForkAtPath(path.c_str(), permission);
    *err = ResError();
    return refNum;
}

OSErr CreateSpecResFile(const FSSpec& spec, OSType creator, OSType fileType)
{
    std::string path;
    OSErr err = PathOf(spec, &path);
    // A file that does not exist yet makes the FSRef step fail with fnfErr; the file is then
    // created and its path taken again.
    if (err == fnfErr) {
        err = FSpCreate(&spec, creator, fileType, kRomanScript);
        if (err == noErr)
            err = PathOf(spec, &path);
    }
    if (err != noErr)
        return err;
    CreateResourceForkAtPath(path.c_str());
    return ResError();
}
