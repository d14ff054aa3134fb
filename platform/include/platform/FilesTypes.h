// Records and constants of the File Manager: item specifications and references, parameter
// blocks of the classic calls, catalog information of the reference-based calls, volume
// parameters and desktop-database requests. Files.h declares the calls that take them.
#pragma once

#include "platform/FilePermissions.h"
#include "platform/Finder.h"
#include "platform/Types.h"

using ByteCount = unsigned long;
using ItemCount = unsigned long;
using OptionBits = UInt32;
using FSIORefNum = SInt16;
using FSVolumeRefNum = SInt16;
using FSCatalogInfoBitmap = UInt32;
using FSIteratorFlags = OptionBits;

// An item specification: volume, parent folder, and a name of at most 63 bytes (a short name
// stands for a longer on-disk name). A volume's root folder has parent 1 and the volume's name.
struct FSSpec {
    SInt16 vRefNum;
    SInt32 parID;
    Str63 name;
};
using FSSpecPtr = FSSpec*;

// An opaque reference to an existing item, valid in the process that made it.
struct FSRef {
    UInt8 hidden[80];
};

// A long name: UTF-16 units of the on-disk name (bytes that are not UTF-8 become the units
// 0xDC80-0xDCFF, so every name converts back to the same bytes).
struct HFSUniStr255 {
    UInt16 length;
    UniChar unicode[255];
};

// Seconds since 1904-01-01 UTC (48 bits) and a fraction of 1/65536 second. `nanoseconds` keeps
// the exact sub-second part the File Manager read; it is used when writing as long as it still
// agrees with `fraction` (a caller that sets only the fraction gets the fraction).
struct UTCDateTime {
    UInt16 highSeconds;
    UInt32 lowSeconds;
    UInt16 fraction;
    UInt32 nanoseconds;
};

struct CatPositionRec {
    SInt32 initialize;  // 0 starts an iteration
    SInt16 priv[6];
};

// Reference-based catalog information; the bitmap says which fields are read or written.
struct FSCatalogInfo {
    UInt16 nodeFlags;            // kFSNodeLockedMask, kFSNodeIsDirectoryMask
    FSVolumeRefNum volume;
    UInt32 parentDirID;
    UInt32 nodeID;               // a folder's directory id, or a file's id
    UInt8 sharingFlags;
    UInt8 userPrivileges;
    UInt8 reserved1;
    UInt8 reserved2;
    UTCDateTime createDate;
    UTCDateTime contentModDate;
    UTCDateTime attributeModDate;
    UTCDateTime accessDate;
    UTCDateTime backupDate;
    // [0] owner id, [1] group id, [2] mode bits (low 16) with the caller's access rights in
    // bits 16-23, [3] unused.
    UInt32 permissions[4];
    UInt8 finderInfo[16];        // an FInfo (file) or DInfo (folder), native byte order
    UInt8 extFinderInfo[16];     // an FXInfo or DXInfo, native byte order
    UInt64 dataLogicalSize;
    UInt64 dataPhysicalSize;
    UInt64 rsrcLogicalSize;
    UInt64 rsrcPhysicalSize;
    UInt32 valence;              // number of items in a folder
    TextEncoding textEncodingHint;
};

enum : FSCatalogInfoBitmap {
    kFSCatInfoNone = 0x00000000,
    kFSCatInfoTextEncoding = 0x00000001,
    kFSCatInfoNodeFlags = 0x00000002,
    kFSCatInfoVolume = 0x00000004,
    kFSCatInfoParentDirID = 0x00000008,
    kFSCatInfoNodeID = 0x00000010,
    kFSCatInfoCreateDate = 0x00000020,
    kFSCatInfoContentMod = 0x00000040,
    kFSCatInfoAttrMod = 0x00000080,
    kFSCatInfoAccessDate = 0x00000100,
    kFSCatInfoBackupDate = 0x00000200,
    kFSCatInfoPermissions = 0x00000400,
    kFSCatInfoFinderInfo = 0x00000800,
    kFSCatInfoFinderXInfo = 0x00001000,
    kFSCatInfoValence = 0x00002000,
    kFSCatInfoDataSizes = 0x00004000,
    kFSCatInfoRsrcSizes = 0x00008000,
    kFSCatInfoSharingFlags = 0x00010000,
    kFSCatInfoUserPrivs = 0x00020000,
    kFSCatInfoUserAccess = 0x00080000,
    kFSCatInfoAllDates = 0x000003E0,
    kFSCatInfoGettableInfo = 0x0003FFFF,
    kFSCatInfoSettableInfo = 0x00001FE3,
};

enum : UInt16 {
    kFSNodeLockedBit = 0,
    kFSNodeLockedMask = 0x0001,
    kFSNodeIsDirectoryBit = 4,
    kFSNodeIsDirectoryMask = 0x0010,
};

// Fork position modes (the access permissions are in FilePermissions.h).
enum : UInt16 {
    fsAtMark = 0,
    fsFromStart = 1,
    fsFromLEOF = 2,
    fsFromMark = 3,
    pleaseCacheMask = 0x0010,
    noCacheMask = 0x0020,
};

enum : SInt32 {
    fsRtParID = 1,   // the parent of a volume's root folder
    fsRtDirID = 2,   // a volume's root folder
};

enum : TextEncoding {
    kTextEncodingUnknown = 0xFFFF,
};

enum : FSIteratorFlags {
    kFSIterateFlat = 0,
};

using FSIterator = struct OpaqueFSIterator*;

// ioFlAttrib bits.
enum : SInt8 {
    kioFlAttribLockedMask = 0x01,
    kioFlAttribResOpenMask = 0x04,
    kioFlAttribDataOpenMask = 0x08,
    kioFlAttribDirMask = 0x10,
    kioFlAttribFileOpenMask = SInt8(0x80),
};

// --- Classic parameter blocks --------------------------------------------------------------

using IOCompletionUPP = void (*)(void*);

#define ML_PARAM_BLOCK_HEADER \
    IOCompletionUPP ioCompletion; \
    OSErr ioResult; \
    StringPtr ioNamePtr; \
    SInt16 ioVRefNum;

struct HIOParam {
    ML_PARAM_BLOCK_HEADER
    SInt16 ioRefNum;
    SInt8 ioVersNum;
    SInt8 ioPermssn;
    Ptr ioMisc;
    Ptr ioBuffer;
    long ioReqCount;
    long ioActCount;
    SInt16 ioPosMode;
    long ioPosOffset;
};

struct HFileParam {
    ML_PARAM_BLOCK_HEADER
    SInt16 ioFRefNum;
    SInt8 ioFVersNum;
    SInt8 filler1;
    SInt16 ioFDirIndex;  // > 0: by index in ioDirID; otherwise by name
    SInt8 ioFlAttrib;
    SInt8 ioFlVersNum;
    FInfo ioFlFndrInfo;
    SInt32 ioDirID;
    UInt16 ioFlStBlk;
    SInt32 ioFlLgLen;    // data fork size (at most 2 GiB - 1 here)
    SInt32 ioFlPyLen;
    UInt16 ioFlRStBlk;
    SInt32 ioFlRLgLen;   // resource fork size
    SInt32 ioFlRPyLen;
    UInt32 ioFlCrDat;    // creation date, seconds since 1904 (local time)
    UInt32 ioFlMdDat;    // modification date
};

struct HVolumeParam {
    ML_PARAM_BLOCK_HEADER
    SInt32 filler2;
    SInt16 ioVolIndex;
    UInt32 ioVCrDate;
    UInt32 ioVLsMod;
    SInt16 ioVAtrb;      // 0x0080 locked by hardware (read-only mount), 0x8000 locked by software
    UInt16 ioVNmFls;
    UInt16 ioVBitMap;
    UInt16 ioAllocPtr;
    UInt16 ioVNmAlBlks;
    UInt32 ioVAlBlkSiz;
    UInt32 ioVClpSiz;
    UInt16 ioAlBlSt;
    UInt32 ioVNxtCNID;
    UInt16 ioVFrBlk;
    UInt16 ioVSigWord;
    SInt16 ioVDrvInfo;
    SInt16 ioVDRefNum;
    SInt16 ioVFSID;
    UInt32 ioVBkUp;      // the volume's backup date
    SInt16 ioVSeqNum;
    UInt32 ioVWrCnt;
    UInt32 ioVFilCnt;
    UInt32 ioVDirCnt;
    SInt32 ioVFndrInfo[8];
};

union HParamBlockRec {
    HIOParam ioParam;
    HFileParam fileParam;
    HVolumeParam volumeParam;
};
using HParmBlkPtr = HParamBlockRec*;

struct XVolumeParam {
    ML_PARAM_BLOCK_HEADER
    UInt32 ioXVersion;
    SInt16 ioVolIndex;
    UInt32 ioVCrDate;
    UInt32 ioVLsMod;
    SInt16 ioVAtrb;
    UInt16 ioVNmFls;
    UInt16 ioVBitMap;
    UInt16 ioAllocPtr;
    UInt32 ioVNmAlBlks;
    UInt32 ioVAlBlkSiz;
    UInt32 ioVClpSiz;
    UInt16 ioAlBlSt;
    UInt32 ioVNxtCNID;
    UInt32 ioVFrBlk;
    UInt16 ioVSigWord;
    SInt16 ioVDrvInfo;
    SInt16 ioVDRefNum;
    SInt16 ioVFSID;
    UInt32 ioVBkUp;
    UInt16 ioVSeqNum;
    UInt32 ioVWrCnt;
    UInt32 ioVFilCnt;
    UInt32 ioVDirCnt;
    SInt32 ioVFndrInfo[8];
    UInt64 ioVTotalBytes;
    UInt64 ioVFreeBytes;  // the space an unprivileged user may still use
};
using XVolumeParamPtr = XVolumeParam*;

enum : SInt16 {
    kHFSSigWord = 0x4244,
    kHFSPlusSigWord = 0x482B,
};

enum : SInt16 {
    kHWLockedVolumeMask = 0x0080,
    kSWLockedVolumeMask = SInt16(0x8000),
};

struct HFileInfo {
    ML_PARAM_BLOCK_HEADER
    SInt16 ioFRefNum;
    SInt8 ioFVersNum;
    SInt8 filler1;
    SInt16 ioFDirIndex;  // > 0: by index; 0: by name; < 0: the folder ioDirID itself
    SInt8 ioFlAttrib;    // kioFlAttribDirMask for a folder, kioFlAttribLockedMask when locked
    SInt8 ioACUser;
    FInfo ioFlFndrInfo;
    SInt32 ioDirID;      // in: the folder; out: the file's id
    UInt16 ioFlStBlk;
    SInt32 ioFlLgLen;
    SInt32 ioFlPyLen;
    UInt16 ioFlRStBlk;
    SInt32 ioFlRLgLen;
    SInt32 ioFlRPyLen;
    UInt32 ioFlCrDat;
    UInt32 ioFlMdDat;
    UInt32 ioFlBkDat;
    FXInfo ioFlXFndrInfo;
    SInt32 ioFlParID;
    SInt32 ioFlClpSiz;
};

struct DirInfo {
    ML_PARAM_BLOCK_HEADER
    SInt16 ioFRefNum;
    SInt8 ioFVersNum;
    SInt8 filler1;
    SInt16 ioFDirIndex;
    SInt8 ioFlAttrib;
    SInt8 ioACUser;
    DInfo ioDrUsrWds;
    SInt32 ioDrDirID;    // in: the folder; out: the found folder's own id
    UInt16 ioDrNmFls;    // number of items inside
    SInt16 filler3[9];
    UInt32 ioDrCrDat;
    UInt32 ioDrMdDat;
    UInt32 ioDrBkDat;
    DXInfo ioDrFndrInfo;
    SInt32 ioDrParID;
};

union CInfoPBRec {
    HFileInfo hFileInfo;
    DirInfo dirInfo;
};
using CInfoPBPtr = CInfoPBRec*;

#undef ML_PARAM_BLOCK_HEADER

// --- Volume parameters -----------------------------------------------------------------------

struct GetVolParmsInfoBuffer {
    SInt16 vMVersion;
    SInt32 vMAttrib;             // bit bHasDesktopMgr: the volume keeps Finder comments
    Handle vMLocalHand;
    SInt32 vMServerAdr;          // nonzero for a volume mounted from a server
    SInt32 vMVolumeGrade;
    SInt16 vMForeignPrivID;
    SInt32 vMExtendedAttributes;
    void* vMDeviceID;
    UniCharCount vMMaxNameLength;
};

enum {
    bHasDesktopMgr = 12,
    bHasFileIDs = 6,
    bHasMoveRename = 13,
    bHasExtFSVol = 16,
    bNoDeskItems = 20,
    bNoBootBlks = 19,
    bNoSysDir = 17,
};

enum {
    bIsEjectable = 0,
    bSupportsHFSPlusAPIs = 1,
    bSupportsFSExchangeObjects = 3,
    bSupports2TBFiles = 4,
    bSupportsLongNames = 5,
    bSupportsNamedForks = 7,
    bSupportsSymbolicLinks = 13,
    bIsCaseSensitive = 22,
    bIsCasePreserving = 23,
    bIsRemovable = 25,
};

// --- Desktop database ----------------------------------------------------------------------

struct DTPBRec {
    IOCompletionUPP ioCompletion;
    OSErr ioResult;
    StringPtr ioNamePtr;
    SInt16 ioVRefNum;
    SInt16 ioDTRefNum;
    SInt16 ioIndex;
    SInt32 ioTagInfo;
    Ptr ioDTBuffer;
    SInt32 ioDTReqCount;
    SInt32 ioDTActCount;
    SInt8 ioFiller1;
    UInt8 ioIconType;
    SInt16 ioFiller2;
    SInt32 ioDirID;
    OSType ioFileCreator;
    OSType ioFileType;
    SInt32 ioFiller3;
    SInt32 ioDTLgLen;
    SInt32 ioDTPyLen;
};
using DTPBPtr = DTPBRec*;
