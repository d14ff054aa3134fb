/*
 * Keeps FolderPairRecord handles as TArray elements, converting with AsElement and ElementAs. The
 * array is used as a stack whose last element is the innermost pair, and BuildRelativePath reads
 * it from the outermost pair in.
 */
#include "platform/Errors.h"
#include "scan/TFolderPairArray.h"

#include "errors/CheckError.h"
#include "platform/Memory.h"
#include "strings/PascalStrings.h"

void TFolderPairArray::PushPair(FolderPairHandle pair)
{
    Add(AsElement(pair));
}

FolderPairHandle TFolderPairArray::GetPair(UInt32 index) const
{
    return ElementAs<FolderPairHandle>(Get(index));
}

FolderPairHandle TFolderPairArray::TopPair() const
{
    // An empty array returns null instead of computing Count() - 1, which would wrap.
    return Count() == 0 ? nullptr : GetPair(Count() - 1);
}

void TFolderPairArray::BuildRelativePath(StringPtr path) const
{
    static const UInt8 kSeparator[] = {1, '/'};
    path[0] = 0;
    for (UInt32 i = 0; i < Count(); ++i) {
        FolderPairHandle pair = GetPair(i);
        // Only folder-level pairs add a name. For example, levels "A" and "B" give "A/B/".
        if ((*pair)->isFolderLevel)
            ConcatStrings(3, path, (*pair)->name, kSeparator);
    }
}

FolderPairHandle NewFolderPair(ConstStr255Param name, SInt16 sourceVolume, SInt32 sourceDir,
    SInt16 destVolume, SInt32 destDir, Boolean isFolderLevel)
{
    // The handle is cleared, so the whole name buffer starts zeroed before CopyString fills it.
    auto pair = reinterpret_cast<FolderPairHandle>(NewHandleClear(sizeof(FolderPairRecord)));
    if (CheckResult(MemError()) != noErr || !pair)
        return nullptr;
    CopyString(name, (*pair)->name);
    (*pair)->sourceVolume = sourceVolume;
    (*pair)->sourceDir = sourceDir;
    (*pair)->destVolume = destVolume;
    (*pair)->destDir = destDir;
    (*pair)->isFolderLevel = isFolderLevel;
    return pair;
}
