// The File Manager: volumes, item specifications and references, catalog information, creating,
// deleting, renaming and moving items, forks, and Finder comments, over the files of Linux.
// docs/platform/files.md says how each notion maps onto Linux. Every call returns (or stores in
// the parameter block's ioResult) a result code of platform/Errors.h; none throws.
#pragma once

#include "platform/FilesTypes.h"

// --- Volumes -------------------------------------------------------------------------------

// The default volume and folder: the process's current working directory.
OSErr HGetVol(StringPtr volName, SInt16* vRefNum, SInt32* dirID);
OSErr HSetVol(ConstStr63Param volName, SInt16 vRefNum, SInt32 dirID);
// ioVolIndex > 0: the volume at that place of the list (1-based); 0: the volume ioVRefNum;
// < 0: the volume named by ioNamePtr (or ioVRefNum when no name is given).
OSErr PBHGetVInfoSync(HParmBlkPtr pb);
OSErr PBXGetVolInfoSync(XVolumeParamPtr pb);
OSErr PBHGetVolParmsSync(HParmBlkPtr pb);
// Stores the volume's backup date (ioVBkUp); the other fields cannot be changed here.
OSErr PBSetVInfoSync(HParmBlkPtr pb);
OSErr FlushVol(ConstStr63Param volName, SInt16 vRefNum);
OSErr UnmountVol(ConstStr63Param volName, SInt16 vRefNum);

// --- Specifications and references ----------------------------------------------------------

// Fills spec for the item `fileName` in the folder; an empty name designates the folder dirID
// itself. A missing item in an existing folder gives fnfErr with spec filled (ready to create).
OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec);
OSErr FSpMakeFSRef(const FSSpec* source, FSRef* newRef);
OSErr FSMakeFSRefUnicode(const FSRef* parentRef, UniCharCount nameLength, const UniChar* name,
    TextEncoding textEncodingHint, FSRef* newRef);
OSErr FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory);
OSStatus FSRefMakePath(const FSRef* ref, UInt8* path, UInt32 maxPathSize);
OSErr FSCompareFSRefs(const FSRef* ref1, const FSRef* ref2);

// --- Catalog information ----------------------------------------------------------------------

// ioFDirIndex > 0: the entry at that place of the folder ioDirID (1-based, in a stable order);
// 0: the item named ioNamePtr (an empty or null name: the folder ioDirID itself); < 0: the folder
// ioDirID itself. A folder's own id comes back in ioDrDirID.
OSErr PBGetCatInfoSync(CInfoPBPtr pb);
OSErr PBSetCatInfoSync(CInfoPBPtr pb);
OSErr PBHGetFInfoSync(HParmBlkPtr pb);
OSErr PBHSetFInfoSync(HParmBlkPtr pb);
OSErr HGetFInfo(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FInfo* fndrInfo);
OSErr HSetFInfo(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, const FInfo* fndrInfo);
OSErr FSpGetFInfo(const FSSpec* spec, FInfo* fndrInfo);
OSErr FSpSetFInfo(const FSSpec* spec, const FInfo* fndrInfo);
OSErr FSGetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfo,
    HFSUniStr255* outName, FSSpec* fsSpec, FSRef* parentRef);
OSErr FSSetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, const FSCatalogInfo* catalogInfo);

// Bulk enumeration of a folder through an iterator.
OSErr FSOpenIterator(const FSRef* container, FSIteratorFlags iteratorFlags, FSIterator* iterator);
OSErr FSCloseIterator(FSIterator iterator);
OSErr FSGetCatalogInfoBulk(FSIterator iterator, ItemCount maximumObjects, ItemCount* actualObjects,
    Boolean* containerChanged, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfos,
    FSRef* refs, FSSpec* specs, HFSUniStr255* names);

// --- Creating, deleting, renaming, moving -------------------------------------------------------

OSErr FSpCreate(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode scriptTag);
OSErr HCreate(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, OSType creator, OSType fileType);
// ioVRefNum, ioDirID (the parent) and ioNamePtr in; the new folder's id out in ioDirID.
OSErr PBDirCreateSync(HParmBlkPtr pb);
OSErr FSpDirCreate(const FSSpec* spec, ScriptCode scriptTag, SInt32* createdDirID);
OSErr HDelete(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName);
OSErr FSpDelete(const FSSpec* spec);
OSErr FSDeleteObject(const FSRef* ref);
OSErr HRename(SInt16 vRefNum, SInt32 dirID, ConstStr255Param oldName, ConstStr255Param newName);
OSErr FSpRename(const FSSpec* spec, ConstStr255Param newName);
OSErr FSRenameUnicode(const FSRef* ref, UniCharCount nameLength, const UniChar* name,
    TextEncoding textEncodingHint, FSRef* newRef);
// Moves the item into the folder `dest` designates, on the same volume.
OSErr FSpCatMove(const FSSpec* source, const FSSpec* dest);
// Exchanges the contents (forks) of two files of one volume; names and folders stay.
OSErr FSpExchangeFiles(const FSSpec* source, const FSSpec* dest);

// --- Locks ----------------------------------------------------------------------------------

OSErr HSetFLock(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName);
OSErr HRstFLock(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName);
OSErr FSpSetFLock(const FSSpec* spec);
OSErr FSpRstFLock(const FSSpec* spec);

// --- Forks ----------------------------------------------------------------------------------

OSErr FSGetDataForkName(HFSUniStr255* dataForkName);
OSErr FSGetResourceForkName(HFSUniStr255* resourceForkName);
// Names and sizes of the item's non-empty forks, data fork first; errFSNoMoreItems at the end.
OSErr FSIterateForks(const FSRef* ref, CatPositionRec* forkIterator, HFSUniStr255* forkName,
    SInt64* forkSize, UInt64* forkPhysicalSize);
OSErr FSOpenFork(const FSRef* ref, UniCharCount forkNameLength, const UniChar* forkName,
    SInt8 permissions, FSIORefNum* forkRefNum);
OSErr FSCreateFork(const FSRef* ref, UniCharCount forkNameLength, const UniChar* forkName);
OSErr FSReadFork(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset,
    ByteCount requestCount, void* buffer, ByteCount* actualCount);
OSErr FSWriteFork(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset,
    ByteCount requestCount, const void* buffer, ByteCount* actualCount);
OSErr FSGetForkPosition(FSIORefNum forkRefNum, SInt64* position);
OSErr FSSetForkPosition(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset);
OSErr FSGetForkSize(FSIORefNum forkRefNum, SInt64* forkSize);
OSErr FSSetForkSize(FSIORefNum forkRefNum, UInt16 positionMode, SInt64 positionOffset);
OSErr FSFlushFork(FSIORefNum forkRefNum);
OSErr FSCloseFork(FSIORefNum forkRefNum);

// The classic data-fork calls; refNum is a fork reference of the same table as FSOpenFork's.
OSErr FSpOpenDF(const FSSpec* spec, SInt8 permission, SInt16* refNum);
OSErr HOpenDF(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, SInt8 permission, SInt16* refNum);
OSErr FSRead(SInt16 refNum, long* count, void* buffPtr);
OSErr FSWrite(SInt16 refNum, long* count, const void* buffPtr);
OSErr SetFPos(SInt16 refNum, SInt16 posMode, long posOff);
OSErr GetFPos(SInt16 refNum, long* filePos);
OSErr GetEOF(SInt16 refNum, long* logEOF);
OSErr SetEOF(SInt16 refNum, long logEOF);
OSErr FSClose(SInt16 refNum);

// --- Finder comments (the desktop database) --------------------------------------------------

// ioDTRefNum out: nonzero when the volume ioVRefNum keeps comments (user extended attributes).
OSErr PBDTGetPath(DTPBPtr pb);
// ioNamePtr, ioDirID, ioDTBuffer, ioDTReqCount in; ioDTActCount out. No comment: afpItemNotFound.
OSErr PBDTGetCommentSync(DTPBPtr pb);
OSErr PBDTSetCommentSync(DTPBPtr pb);
OSErr PBDTRemoveCommentSync(DTPBPtr pb);
OSErr PBDTFlushSync(DTPBPtr pb);
