#include "settings/TMirrorlaneFile.h"

#include "errors/CheckError.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "strings/IndexedStrings.h"

namespace {

constexpr Size kLabelCount = 8;

void DisposeOwned(Handle& handle)
{
    if (handle)
        DisposeHandle(handle);
    handle = nullptr;
}

} // namespace

void TMirrorlaneFile::Free()
{
    DisposeOwned(excludedFileTypes);
    DisposeOwned(excludedLabels);
    Handle source = reinterpret_cast<Handle>(sourceAlias);
    Handle destination = reinterpret_cast<Handle>(destinationAlias);
    DisposeOwned(source);
    DisposeOwned(destination);
    sourceAlias = nullptr;
    destinationAlias = nullptr;
    TFile::Free();
}

void TMirrorlaneFile::Init()
{
    TFile::Init();
    GetIndexedString(kUntitledNamesListId, kUntitledSetNameItem, fileSpec.name);
    creator = kMirrorlaneCreator;
    fileType = kBackupSetFileType;
    formatVersion = kBackupSetFormatVersion;
    excludedFileTypes = NewHandle(0);
    CheckError(MemError());
    excludedLabels = NewHandleClear(kLabelCount);
    CheckError(MemError());
}

UInt32 TMirrorlaneFile::EstimatedSize()
{
    UInt32 size = TFile::EstimatedSize();
    if (excludedFileTypes)
        size += UInt32(GetHandleSize(excludedFileTypes));
    size += 26;
    if (sourceAlias)
        size += GetHandleSize(reinterpret_cast<Handle>(sourceAlias));
    if (destinationAlias)
        size += GetHandleSize(reinterpret_cast<Handle>(destinationAlias));
    return size + 20;
}

UInt32 TMirrorlaneFile::ExcludedTypeCount() const
{
    return excludedFileTypes ? UInt32(GetHandleSize(excludedFileTypes) / 4) : 0;
}

OSType TMirrorlaneFile::ExcludedType(UInt32 index) const
{
    if (index >= ExcludedTypeCount())
        return 0;
    // The list keeps the codes as the document stores them: big-endian.
    return platform::GetBig32(reinterpret_cast<const UInt8*>(*excludedFileTypes) + index * 4);
}

Boolean TMirrorlaneFile::LabelExcluded(SInt16 label) const
{
    if (!excludedLabels || label < 0 || label >= SInt16(kLabelCount))
        return false;
    if (GetHandleSize(excludedLabels) <= label)
        return false;
    return (*excludedLabels)[label] != 0;
}
