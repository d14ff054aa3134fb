// Opening and creating the resource forks of items designated by the File Manager, through the
// Resource Manager's path-based calls. The Resource Manager knows an open file by its path, so
// it is given the item's real absolute path.
#include "platform/FileResources.h"

#include "files/DirectoryListing.h"
#include "files/ItemLocator.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "resources/ResourceChain.h"

#include <unistd.h>

using namespace files;

namespace {

// Stores err as the Resource Manager's last error, so that ResError reports it, and passes on what
// SetError returns.
OSErr Record(OSErr err)
{
    return platform::ResourceChain::Shared().SetError(err);
}

// Succeeds only for an existing item that is not a folder: a missing item gives fnfErr and a
// folder gives notAFileErr.
OSErr LocateFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, Location* location)
{
    OSErr err = ItemLocator::Locate(vRefNum, dirID, name, location);
    if (err == noErr && !location->Exists())
        err = fnfErr;
    if (err == noErr && location->IsFolder())
        err = notAFileErr;
    return err;
}

void CreateResourceFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, OSType creator, OSType fileType)
{
    Location location;
    OSErr err = ItemLocator::Locate(vRefNum, dirID, name, &location);
    // bdNamErr is let through, because the name may still be one HCreate can make, and HCreate
    // then decides.
    if (err != noErr && err != bdNamErr)
        return (void)Record(err);
    bool created = false;
    if (err == bdNamErr || !location.Exists()) {
        err = HCreate(vRefNum, dirID, name, creator, fileType);
        if (err != noErr)
            return (void)Record(err);
        created = true;
        // Locates the item again so that location holds the new file and its stat information.
        ItemLocator::Locate(vRefNum, dirID, name, &location);
    }
    if (!location.Exists())
        return (void)Record(fnfErr);
    std::string path = location.AbsolutePath();
    CreateResourceForkAtPath(path.c_str());
    // The holding folder's cached listing is dropped after the fork call, whatever its outcome.
    DirectoryListing::Shared().Invalidate(*location.volume, location.parentId);
    // Only a file that this call made is deleted on failure, so an existing file keeps its data.
    if (ResError() != noErr && created) {
        OSErr failure = ResError();
        HDelete(vRefNum, dirID, name);  // no half-made file is left behind
        Record(failure);
    }
}

} // namespace

SInt16 HOpenResFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, SInt8 permission)
{
    Location location;
    OSErr err = LocateFile(vRefNum, dirID, fileName, &location);
    if (err != noErr)
        return Record(err), SInt16(-1);
    std::string path = location.AbsolutePath();
    if (path.empty())
        return Record(fnfErr), SInt16(-1);
    return OpenResourceForkAtPath(path.c_str(), permission);
}

SInt16 FSpOpenResFile(const FSSpec* spec, SInt8 permission)
{
    if (!spec)
        return Record(paramErr), SInt16(-1);
    return HOpenResFile(spec->vRefNum, spec->parID, spec->name, permission);
}

void FSpCreateResFile(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode)
{
    if (!spec)
        return (void)Record(paramErr);
    CreateResourceFile(spec->vRefNum, spec->parID, spec->name, creator, fileType);
}

void HCreateResFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName)
{
    // A file that has to be made gets creator and type 0.
    CreateResourceFile(vRefNum, dirID, fileName, 0, 0);
}
