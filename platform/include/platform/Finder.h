// The Finder's records about an item: file information (type, creator, flags, position, folder)
// and folder information, with their extended halves, and the bits of the Finder flags.
// An item's Finder information is 32 bytes on disk: the 16-byte record followed by the 16-byte
// extended record, every number big-endian. In memory the records hold native numbers.
#pragma once

#include "platform/Types.h"

struct FInfo {
    OSType fdType;     // file type, e.g. 'TEXT'
    OSType fdCreator;  // creator, e.g. 'MrLk'
    UInt16 fdFlags;    // Finder flags (below)
    Point fdLocation;  // position in its window
    SInt16 fdFldr;     // window that holds it
};

struct FXInfo {
    SInt16 fdIconID;
    SInt16 fdReserved[3];
    SInt8 fdScript;
    SInt8 fdXFlags;
    SInt16 fdComment;
    SInt32 fdPutAway;  // directory id of the folder it came from (items in the Trash)
};

struct DInfo {
    Rect frRect;       // the folder window's rectangle
    UInt16 frFlags;    // Finder flags (below)
    Point frLocation;
    SInt16 frView;
};

struct DXInfo {
    Point frScroll;
    SInt32 frOpenChain;
    SInt8 frScript;
    SInt8 frXFlags;
    SInt16 frComment;
    SInt32 frPutAway;
};

// Finder flags.
enum : UInt16 {
    kIsOnDesk = 0x0001,
    kColor = 0x000E,           // the label, 0 to 7, in bits 1-3
    kIsShared = 0x0040,
    kHasNoINITs = 0x0080,
    kHasBeenInited = 0x0100,
    kHasCustomIcon = 0x0400,
    kIsStationery = 0x0800,
    kNameLocked = 0x1000,
    kHasBundle = 0x2000,
    kIsInvisible = 0x4000,
    kIsAlias = 0x8000,
};

// Conversions between the 32 bytes of Finder information in their on-disk (big-endian) form and
// the in-memory records. A file and a folder use the same bytes with different records; a null
// record reads as zeros.
void FinderInfoToFileRecords(const UInt8* raw32, FInfo* info, FXInfo* xinfo);
void FileRecordsToFinderInfo(const FInfo* info, const FXInfo* xinfo, UInt8* raw32);
void FinderInfoToFolderRecords(const UInt8* raw32, DInfo* info, DXInfo* xinfo);
void FolderRecordsToFinderInfo(const DInfo* info, const DXInfo* xinfo, UInt8* raw32);
