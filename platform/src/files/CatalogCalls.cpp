// The classic catalog calls: catalog information by name, by index and of a folder itself,
// and the Finder information of files.
#include "platform/Files.h"

#include "files/CatalogFacts.h"
#include "files/CatalogWriter.h"
#include "files/ItemLocator.h"
#include "files/ItemNames.h"
#include "platform/Errors.h"

using namespace files;

namespace {

// The item a classic parameter block designates: by index (> 0), by name (0), or the folder
// itself (< 0, catalog queries only).
OSErr Find(SInt16 vRefNum, SInt32 dirID, StringPtr name, SInt16 index, bool filesOnly, bool allowSelf,
    CatalogFacts* facts)
{
    Location location;
    // Stays -1 unless the index lookup sets it. Gather receives it either way.
    int hasCompanion = -1;
    OSErr err;
    if (index > 0) {
        const Volume* volume = nullptr;
        // ResolveFolder may replace dirID with the ID of the folder it resolved.
        err = ItemLocator::ResolveFolder(vRefNum, dirID, &volume, &dirID);
        if (err == noErr)
            err = ItemLocator::LocateEntry(*volume, dirID, index, filesOnly, &location, &hasCompanion);
    } else if (index < 0 && allowSelf) {
        const Volume* volume = nullptr;
        err = ItemLocator::ResolveFolder(vRefNum, dirID, &volume, &dirID);
        if (err == noErr)
            err = dirID == fsRtParID ? OSErr(fnfErr) : ItemLocator::LocateFolder(*volume, dirID, &location);
    } else {
        // Index 0, or a negative index when the folder itself is not allowed, looks the item up by
        // name.
        err = ItemLocator::Locate(vRefNum, dirID, name, &location);
    }
    if (err != noErr)
        return err;
    if (!location.Exists())
        return fnfErr;
    // Callers that want only files get fnfErr for a folder, even one found by name.
    if (filesOnly && location.IsFolder())
        return fnfErr;
    // The folder's entry count is gathered only when folders may be returned.
    return facts->Gather(location, hasCompanion, !filesOnly);
}

void ReturnName(const CatalogFacts& facts, StringPtr name, SInt16 index)
{
    // A lookup by name leaves the caller's name as it was.
    if (name && index != 0)
        ItemNames::ToPascal(facts.ShortName(), name, 255);
}

} // namespace

OSErr PBGetCatInfoSync(CInfoPBPtr pb)
{
    if (!pb)
        return paramErr;
    HFileInfo& file = pb->hFileInfo;
    CatalogFacts facts;
    // Catalog queries accept both files and folders, and a negative index means the folder itself.
    OSErr err = Find(file.ioVRefNum, file.ioDirID, file.ioNamePtr, file.ioFDirIndex, false, true, &facts);
    if (err == noErr) {
        ReturnName(facts, file.ioNamePtr, file.ioFDirIndex);
        // The parameter block is a union, so either its folder view or its file view is filled, as
        // the item requires.
        if (facts.IsFolder())
            facts.FillDirInfo(&pb->dirInfo);
        else
            facts.FillFileInfo(&file);
    }
    // ioResult mirrors the returned error, including the paramErr-free failure paths.
    file.ioResult = err;
    return err;
}

OSErr PBSetCatInfoSync(CInfoPBPtr pb)
{
    if (!pb)
        return paramErr;
    HFileInfo& file = pb->hFileInfo;
    Location location;
    // Setting always goes by name; the index field is not read.
    OSErr err = ItemLocator::Locate(file.ioVRefNum, file.ioDirID, file.ioNamePtr, &location);
    if (err == noErr && !location.Exists())
        err = fnfErr;
    if (err == noErr) {
        FinderInfoBytes info;
        // A folder's Finder information comes from the folder records, a file's from both file
        // records.
        if (location.IsFolder())
            FolderRecordsToFinderInfo(&pb->dirInfo.ioDrUsrWds, &pb->dirInfo.ioDrFndrInfo, info.data());
        else
            FileRecordsToFinderInfo(&file.ioFlFndrInfo, &file.ioFlXFndrInfo, info.data());
        err = CatalogWriter::SetFinderInfo(location, info);
        if (err == noErr)
            err = CatalogWriter::SetClassicModDate(location, location.IsFolder() ? pb->dirInfo.ioDrMdDat : file.ioFlMdDat);
    }
    file.ioResult = err;
    return err;
}

OSErr PBHGetFInfoSync(HParmBlkPtr pb)
{
    if (!pb)
        return paramErr;
    HFileParam& file = pb->fileParam;
    CatalogFacts facts;
    // A negative index is treated as 0 here, so the lookup is by name, because these calls do not
    // allow the folder itself.
    SInt16 index = file.ioFDirIndex > 0 ? file.ioFDirIndex : 0;
    OSErr err = Find(file.ioVRefNum, file.ioDirID, file.ioNamePtr, index, true, false, &facts);
    if (err == noErr) {
        ReturnName(facts, file.ioNamePtr, index);
        facts.FillFileParam(&file);
    }
    file.ioResult = err;
    return err;
}

OSErr PBHSetFInfoSync(HParmBlkPtr pb)
{
    if (!pb)
        return paramErr;
    HFileParam& file = pb->fileParam;
    Location location;
    OSErr err = ItemLocator::Locate(file.ioVRefNum, file.ioDirID, file.ioNamePtr, &location);
    // Folders give fnfErr here, just as missing items do.
    if (err == noErr && (!location.Exists() || location.IsFolder()))
        err = fnfErr;
    if (err == noErr) {
        FinderInfoBytes info;
        // Only the basic Finder record is given, so SetMainFinderInfo receives no extended record.
        FileRecordsToFinderInfo(&file.ioFlFndrInfo, nullptr, info.data());
        err = CatalogWriter::SetMainFinderInfo(location, info);
    }
    if (err == noErr)
        err = CatalogWriter::SetClassicModDate(location, file.ioFlMdDat);
    file.ioResult = err;
    return err;
}

OSErr HGetFInfo(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FInfo* fndrInfo)
{
    if (!fndrInfo)
        return paramErr;
    CatalogFacts facts;
    // The name is only read here, because index 0 means ReturnName is never called.
    OSErr err = Find(vRefNum, dirID, const_cast<StringPtr>(fileName), 0, true, false, &facts);
    if (err == noErr)
        FinderInfoToFileRecords(facts.FinderInfo().data(), fndrInfo, nullptr);
    return err;
}

OSErr HSetFInfo(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, const FInfo* fndrInfo)
{
    if (!fndrInfo)
        return paramErr;
    Location location;
    OSErr err = ItemLocator::Locate(vRefNum, dirID, fileName, &location);
    if (err != noErr)
        return err;
    if (!location.Exists() || location.IsFolder())
        return fnfErr;
    FinderInfoBytes info;
    FileRecordsToFinderInfo(fndrInfo, nullptr, info.data());
    // Unlike PBHSetFInfoSync, this leaves the modification date unchanged.
    return CatalogWriter::SetMainFinderInfo(location, info);
}

OSErr FSpGetFInfo(const FSSpec* spec, FInfo* fndrInfo)
{
    if (!spec)
        return paramErr;
    // The FSSpec's volume, parent and name go unchanged to the name-based call.
    return HGetFInfo(spec->vRefNum, spec->parID, spec->name, fndrInfo);
}

OSErr FSpSetFInfo(const FSSpec* spec, const FInfo* fndrInfo)
{
    if (!spec)
        return paramErr;
    return HSetFInfo(spec->vRefNum, spec->parID, spec->name, fndrInfo);
}
