// The Alias Manager: records that find an item again after it was renamed or moved, or after its
// volume was unmounted, and alias files, which on Linux are symbolic links.
//
// An alias record lives in a Memory Manager handle. Its bytes are this layer's own versioned,
// big-endian format (docs/platform/aliases-folders.md), so a record stored in a document's
// resource fork is read the same on every machine. A damaged record is refused with paramErr.
// Nothing here throws; every call returns a result code of platform/Errors.h.
#pragma once

#include "platform/FilesTypes.h"

// The start of every alias record: the caller's type (free for its own use) and the size of the
// whole record, both big-endian. The rest is private to the Alias Manager.
struct AliasRecord {
    UInt8 userType[4];
    UInt8 aliasSize[2];
};
using AliasPtr = AliasRecord*;
using AliasHandle = AliasRecord**;

// Which stored name GetAliasInfo returns.
using AliasInfoType = SInt16;
enum : AliasInfoType {
    asiZoneName = -3,     // the zone of a network volume: always empty here
    asiServerName = -2,   // the server of a network mount; empty for a local volume
    asiVolumeName = -1,   // the volume's name
    asiAliasName = 0,     // the target's own name
    asiParentName = 1,    // the target's folder; 2, 3, ... the folders above it
};

// MatchAlias rules.
enum : UInt32 {
    kARMMountVol = 0x00000001,       // mount the volume when it is not mounted
    kARMNoUI = 0x00000002,           // never ask the user (nothing here ever asks)
    kARMMultVols = 0x00000008,       // also look on other mounted volumes of the same name
    kARMSearch = 0x00000100,         // look the target up by its ids when its path fails
    kARMSearchMore = 0x00000200,     // also search the whole volume for the target
    kARMSearchRelFirst = 0x00000400, // try the path relative to the anchor file first
    kARMTryFileIDFirst = 0x00000800,
};

// ResolveAliasWithMountFlags and ResolveAliasFileWithMountFlags flags.
enum : UInt32 {
    kResolveAliasFileNoUI = 0x00000001,
    kResolveAliasTryFileIDFirst = 0x00000002,
};

// A MatchAlias filter: returns true to leave the candidate out; sets *quitFlag to stop.
using AliasFilterProcPtr = Boolean (*)(CInfoPBPtr cpbPtr, Boolean* quitFlag, Ptr myDataPtr);
using AliasFilterUPP = AliasFilterProcPtr;

// Alias files resolved in a chain at most this many times before the chain counts as a loop.
enum { kMaxAliasChainLength = 10 };

// --- Alias records ---------------------------------------------------------------------------

// Makes a record of `target`, which must exist. With an anchor (`fromFile`), the path from the
// anchor's folder to the target is kept too, for kARMSearchRelFirst.
OSErr NewAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle* alias);
OSErr NewAliasMinimal(const FSSpec* target, AliasHandle* alias);
// Makes the record describe `target` again; *wasChanged tells whether its bytes changed.
OSErr UpdateAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle alias, Boolean* wasChanged);

// Finds the record's target: its path, then its ids on its volume, then a search of the volume,
// then the other mounted volumes of the same name; an unmounted volume is mounted the way the
// desktop does it. When the target was found somewhere else than recorded, the record is brought
// up to date and *wasChanged is true. No volume: nsvErr; no target: fnfErr.
OSErr ResolveAlias(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasChanged);
OSErr ResolveAliasWithMountFlags(const FSSpec* fromFile, AliasHandle alias, FSSpec* target,
    Boolean* wasChanged, UInt32 mountFlags);
// Lists up to *aliasCount candidates (on return: how many were found) following `rulesMask`.
// The record is not changed; *needsUpdate tells whether the first candidate is not where the
// record says.
OSErr MatchAlias(const FSSpec* fromFile, UInt32 rulesMask, AliasHandle alias, SInt16* aliasCount,
    FSSpec* aliasList, Boolean* needsUpdate, AliasFilterUPP aliasFilter, void* yourDataPtr);
// A stored name (see AliasInfoType); an index past the stored folders gives an empty string.
OSErr GetAliasInfo(AliasHandle alias, AliasInfoType index, Str63 theString);

UInt16 GetAliasSize(AliasHandle alias);
OSType GetAliasUserType(AliasHandle alias);
void SetAliasUserType(AliasHandle alias, OSType userType);

// --- Alias files (symbolic links) -------------------------------------------------------------

// *aliasFileFlag: the item is a symbolic link; *folderFlag: the item itself is a folder.
OSErr IsAliasFile(const FSSpec* fileFSSpec, Boolean* aliasFileFlag, Boolean* folderFlag);
// When theSpec is an alias file, replaces it with the link's target (with chains, the end of the
// chain). A missing target, or a chain longer than kMaxAliasChainLength (a loop), gives fnfErr
// and leaves theSpec as it was.
OSErr ResolveAliasFile(FSSpec* theSpec, Boolean resolveAliasChains, Boolean* targetIsFolder,
    Boolean* wasAliased);
OSErr ResolveAliasFileWithMountFlags(FSSpec* theSpec, Boolean resolveAliasChains,
    Boolean* targetIsFolder, Boolean* wasAliased, UInt32 mountFlags);
// Resolves a record that an alias file (`fromFile`) carries, mounting its volume when needed.
OSErr FollowFinderAlias(const FSSpec* fromFile, AliasHandle alias, Boolean logon, FSSpec* target,
    Boolean* wasChanged);
