/*
 * Stores each record as raw bytes at fixed offsets in one handle block, so Add and Get copy field
 * by field with memcpy instead of overlaying a struct. DeleteAll and DeleteAllReverse both go
 * through DeleteRecorded, which tries HDelete first and falls back to FSDeleteObject.
 */
#include "scan/TFSSpecDataArray.h"

#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "run/RunState.h"
#include "run/RunStrings.h"

#include <cstring>

namespace {

// Offsets of a record's fields in the block.
constexpr Size kVolumeOffset = 0;
constexpr Size kParentOffset = 2;
constexpr Size kNameOffset = 6;
// Each field follows the one before it: the 2-byte vRefNum, the 4-byte parID at 2, and the 64-byte
// name at 6, which ends at 70. The depth byte at 70 leaves one byte of the 72-byte record unused.
constexpr Size kDepthOffset = 70;

} // namespace

void TFSSpecDataArray::Free()
{
    if (fBlock)
        DisposeHandle(fBlock);
    // Setting the handle to null makes IsValid false and keeps a second Free from disposing the
    // block again.
    fBlock = nullptr;
    TObject::Free();
}

Boolean TFSSpecDataArray::IsValid() const
{
    return TObject::IsValid() && fBlock != nullptr;
}

void TFSSpecDataArray::Init()
{
    // The capacity is read once here; changing listCapacity later does not resize an existing
    // list.
    fCapacity = gRunState.listCapacity;
    fBlock = NewHandle(Size(fCapacity) * kRecordSize);
    CheckError(MemError());
    // A failed allocation sets the capacity to zero, so every Add only sets listsOverflowed and
    // never writes through a null block.
    if (!fBlock)
        fCapacity = 0;
    count = 0;
    InitObject();
}

UInt32 TFSSpecDataArray::Count() const
{
    return count;
}

void TFSSpecDataArray::Add(const FSSpec& spec, UInt8 depth)
{
    // For example, with a capacity of 100 the 101st Add is dropped and the flag is set; the first
    // 100 records stay.
    if (count >= fCapacity) {
        gRunState.listsOverflowed = true;
        return;
    }
    // The block address is taken from *fBlock on each call; for example, index 3 starts at byte
    // 216.
    UInt8* record = reinterpret_cast<UInt8*>(*fBlock) + Size(count) * kRecordSize;
    std::memcpy(record + kVolumeOffset, &spec.vRefNum, sizeof spec.vRefNum);
    std::memcpy(record + kParentOffset, &spec.parID, sizeof spec.parID);
    std::memcpy(record + kNameOffset, spec.name, sizeof spec.name);
    record[kDepthOffset] = depth;
    ++count;
}

void TFSSpecDataArray::Get(UInt32 index, FSSpec& spec, UInt8& depth) const
{
    if (index >= count)
        return;
    const UInt8* record = reinterpret_cast<const UInt8*>(*fBlock) + Size(index) * kRecordSize;
    std::memcpy(&spec.vRefNum, record + kVolumeOffset, sizeof spec.vRefNum);
    std::memcpy(&spec.parID, record + kParentOffset, sizeof spec.parID);
    std::memcpy(spec.name, record + kNameOffset, sizeof spec.name);
    depth = record[kDepthOffset];
}

void TFSSpecDataArray::GetSpec(UInt32 index, FSSpec& spec) const
{
    UInt8 depth = 0;
    Get(index, spec, depth);
}

void TFSSpecDataArray::GetReference(UInt32 index, FSRef& ref) const
{
    // Checking the index first keeps FSpMakeFSRef from running on a spec that Get left empty; ref
    // is then left untouched.
    if (index >= count)
        return;
    FSSpec spec {};
    GetSpec(index, spec);
    CheckError(FSpMakeFSRef(&spec, &ref));
}

void TFSSpecDataArray::DeleteRecorded(UInt32 index)
{
    FSSpec spec {};
    GetSpec(index, spec);
    OSErr err = HDelete(spec.vRefNum, spec.parID, spec.name);
    // A busy item is not retried. Any other HDelete failure is retried through an FSRef, and the
    // result of that attempt is what gets reported.
    if (err != noErr && err != fBsyErr) {
        FSRef ref;
        if (FSpMakeFSRef(&spec, &ref) == noErr)
            err = FSDeleteObject(&ref);
    }
    if (err != fBsyErr)
        CheckError(err);
}

void TFSSpecDataArray::DeleteAll()
{
    // When the run must stop, nothing is deleted and count is kept.
    if (!RunMayGoOn())
        return;
    SetRunStatusLine2(kStatusFinishingItem);
    for (UInt32 i = 0; i < count; ++i)
        DeleteRecorded(i);
}

void TFSSpecDataArray::DeleteAllReverse()
{
    SetRunStatusLine2(kStatusFinishingItem);
    // Deleting from last to first means that, in folderItems, a folder made inside another is
    // removed before its parent. Using i - 1 keeps the unsigned index from wrapping below zero.
    for (UInt32 i = count; i > 0; --i)
        DeleteRecorded(i - 1);
    // Emptying the list lets it be filled again.
    count = 0;
}
