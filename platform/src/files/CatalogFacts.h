// Everything the catalog calls report about one item, gathered once: where it is, its kernel
// status, its Finder information (with the derived flags) and resource fork size, its lock, and
// for a folder its own id and the number of items inside. The fill functions copy the facts
// into the callers' records.
#pragma once

#include "files/ItemMetadata.h"
#include "files/Location.h"
#include "platform/FilesTypes.h"

namespace files {

class CatalogFacts {
public:
    // `hasCompanion` as for ItemMetadata::Read. The location must exist.
    OSErr Gather(const Location& location, int hasCompanion, bool wantValence);

    const Location& Where() const { return fLocation; }
    bool IsFolder() const { return fLocation.IsFolder(); }
    bool IsLocked() const { return fLocked; }
    SInt32 FolderId() const { return fFolderId; }
    const FinderInfoBytes& FinderInfo() const { return fFinderInfo; }
    UInt64 DataSize() const;
    UInt64 ResourceSize() const { return fMetadata.resourceForkSize; }
    // The name for an item specification (the short name of a long on-disk name).
    std::string ShortName() const;

    void FillFileInfo(HFileInfo* pb) const;
    void FillDirInfo(DirInfo* pb) const;
    void FillFileParam(HFileParam* pb) const;
    void FillCatalogInfo(FSCatalogInfoBitmap which, FSCatalogInfo* info) const;
    void FillSpec(FSSpec* spec) const;
    SInt8 Attributes() const;

private:
    Location fLocation;
    ItemMetadata::Facts fMetadata;
    FinderInfoBytes fFinderInfo {};
    bool fLocked = false;
    bool fAllResource = false;
    SInt32 fFolderId = 0;
    UInt32 fValence = 0;
};

// The catalog information's Finder fields hold the records in native byte order.
void FinderInfoToNative(const FinderInfoBytes& raw, bool folder, UInt8 native[32]);
void NativeToFinderInfo(const UInt8 native[32], bool folder, FinderInfoBytes* raw);

static_assert(sizeof(FInfo) == 16 && sizeof(FXInfo) == 16 && sizeof(DInfo) == 16 && sizeof(DXInfo) == 16);

// Whether the item carries the kernel's immutable attribute (its lock).
bool IsImmutable(const struct statx& info);

} // namespace files
