/*
 * Loads and saves one backup set's settings through its resource fork, and keeps its data fork
 * open while the set is open. ReadFromDisk opens the fork read-only and makes it current, because
 * every setresources call works on the current resource file; it then reads the aliases, last-run
 * date, copy mode, options, exclusions and window position, in that order. WriteToDisk closes the
 * data fork for as long as the resource fork is written, then writes the same groups and removes
 * resources of older layouts. The handles read in are owned by the object until Free, which may
 * first record the date of the last run without changing the modification date.
 */
#include "settings/TMirrorlaneFile.h"

#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "objects/ReportResult.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/FileResources.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "settings/DataForkPause.h"
#include "settings/SetResources.h"
#include "settings/WindowPositions.h"
#include "strings/IndexedStrings.h"
#include "strings/PascalStrings.h"

#include <cstring>

using namespace setresources;

namespace {

// One byte per Finder label 0 to 7; a nonzero byte means the label is excluded.
constexpr Size kLabelCount = 8;

void DisposeOwned(Handle& handle)
{
    if (handle)
        DisposeHandle(handle);
    // Leaves the handle null so a second call does nothing.
    handle = nullptr;
}

// Resource ids of the settings.
enum : SInt16 {
    kSourceAliasId = 1,
    kDestinationAliasId = 2,
    kLastBackupDateId = 1,
    kOldCopyBothWaysId = 1,        // "shrt": 1 = two-way, else one-way
    kOldDeleteObsoleteId = 5,      // "shrt": 1 = delete what the source lacks
    kCopyModeId = 18,
    kIgnoreAliasesId = 2,
    kIgnoreInvisibleId = 3,
    kUpdateExistingOnlyId = 4,
    kRunWhenOpenedId = 6,
    kAliasHandlingId = 7,
    kCopyCommentsId = 15,
    kShowReportFirstId = 10,
    kNoNewerDestinationWarningId = 12,
    kNoBothChangedWarningId = 13,
    kNoFutureDateWarningId = 14,
    kCopyOlderFilesId = 17,
    kDateToleranceId = 4,
    kPrefixId = 3,
    kSuffixId = 4,
    kOldPrefixCharId = 1,
    kOldSuffixCharId = 2,
    kTypeListId = 1,
    kLabelsId = 128,
};

// Results that say the file or its volume cannot be written, so that reading is all there is.
Boolean WriteRefused(OSErr err)
{
    // These results make OpenDataFork retry for reading only instead of failing.
    return err == permErr || err == wrPermErr || err == vLckdErr || err == wPrErr
        || err == fLckdErr || err == afpAccessDenied;
}

void ReadBooleanInto(SInt16 id, Boolean& field)
{
    // A missing or too-short resource leaves the field's current value in place.
    if (auto value = ReadBoolean(id))
        field = *value;
}

// Makes a detached labels resource exactly eight bytes: a short one is padded with zeros
// (labels not excluded), a long one cut. False when it cannot be resized.
Boolean NormaliseLabels(Handle labels)
{
    Size old = GetHandleSize(labels);
    if (old == Size(kLabelCount))
        return true;
    SetHandleSize(labels, kLabelCount);
    if (CheckMemError() != noErr)
        return false;
    if (old < Size(kLabelCount))
        std::memset(*labels + old, 0, size_t(Size(kLabelCount) - old));
    return true;
}

} // namespace

void TMirrorlaneFile::Free()
{
    // This runs before the handles and TFile's state are released, while fileSpec still names the
    // document.
    if (onDisk && backupRan)
        RecordLastBackupDate();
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
    // Eight zero bytes: a new set excludes no label, and the empty type list holds zero codes.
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
    // Only whole four-byte codes count, so a handle of 10 bytes gives 2.
    return excludedFileTypes ? UInt32(GetHandleSize(excludedFileTypes) / 4) : 0;
}

OSType TMirrorlaneFile::ExcludedType(UInt32 index) const
{
    // The index is zero-based; an index out of range gives 0 rather than reading past the list.
    if (index >= ExcludedTypeCount())
        return 0;
    // The list keeps the codes as the document stores them: big-endian.
    return platform::GetBig32(reinterpret_cast<const UInt8*>(*excludedFileTypes) + index * 4);
}

Boolean TMirrorlaneFile::LabelExcluded(SInt16 label) const
{
    if (!excludedLabels || label < 0 || label >= SInt16(kLabelCount))
        return false;
    // Guards against a labels handle shorter than eight bytes, even though reading normalises it.
    if (GetHandleSize(excludedLabels) <= label)
        return false;
    return (*excludedLabels)[label] != 0;
}

Boolean TMirrorlaneFile::OpenDataFork()
{
    // Closing any earlier reference first keeps an open reference from being lost when the fork is
    // opened again.
    CloseDataFork();
    SInt16 refNum = 0;
    OSErr err = FSpOpenDF(&fileSpec, fsRdWrPerm, &refNum);
    if (err == opWrErr) {
        // The set is open already: the second opening ends here, without a message.
        gLastError = err;
        return false;
    }
    if (WriteRefused(err))
        err = FSpOpenDF(&fileSpec, fsRdPerm, &refNum);
    // After a read-only retry, err holds the result of that retry.
    if (CheckResult(err) != noErr)
        return false;
    dataForkRefNum = refNum;
    return true;
}

Boolean TMirrorlaneFile::ReadFromDisk()
{
    KeepCursorBusy(1);
    if (!TFile::ReadFromDisk()) {
        StopBusyCursor();
        return false;
    }
    // Read-only: opening a set never changes its file.
    SInt16 refNum = FSpOpenResFile(&fileSpec, fsRdPerm);
    if (refNum == kResFileNotOpened) {
        CheckResult(ResError());
        StopBusyCursor();
        return false;
    }
    // Makes the document's fork the current resource file that the setresources readers work on.
    UseResFile(refNum);
    ReadAliases();
    if (auto date = ReadLong(kDateType, kLastBackupDateId))
        lastBackupDate = *date;
    // The copy mode is read before the options, and the options before the exclusions; each group
    // is independent, but the copy mode's own older resources must be read in a fixed order.
    ReadCopyMode();
    ReadOptions();
    ReadExclusions();
    RestoreWindowPosition();
    CloseResFile(refNum);
    CheckResult(ResError());
    CheckStationery();
    if (ownerWindow) {
        ownerWindow->SetDocumentTitle(fileSpec.name);
        ownerWindow->ShowLastRun();
    }
    // The object now matches the document on disk.
    isDirty = false;
    StopBusyCursor();
    return true;
}

Boolean TMirrorlaneFile::TakeAlias(SInt16 id, AliasHandle& alias)
{
    Handle stored = TakeResource(kAliasType, id);
    if (!stored)
        return false;
    Handle old = reinterpret_cast<Handle>(alias);
    // The old alias is released and replaced even if resolving then fails, so the field always
    // holds what the document stores.
    DisposeOwned(old);
    alias = reinterpret_cast<AliasHandle>(stored);
    // The stored record stays as read; resolving works on a copy, which may be brought up to
    // date when the target moved.
    Handle copy = stored;
    if (CheckResult(HandToHand(&copy)) != noErr)
        return false;
    FSSpec target{};
    Boolean changed = false;
    OSErr err = ResolveAliasWithMountFlags(nullptr, reinterpret_cast<AliasHandle>(copy), &target,
        &changed, kResolveAliasFileNoUI);
    DisposeHandle(copy);
    // A source or destination that cannot be reached now is a normal state, not an error.
    return err == noErr;
}

void TMirrorlaneFile::ReadAliases()
{
    if (TakeAlias(kSourceAliasId, sourceAlias))
        sourceAvailable = true;
    // The box is shown whenever an alias is held, whether or not it could be resolved.
    if (sourceAlias && ownerWindow)
        ownerWindow->ShowSource();
    if (TakeAlias(kDestinationAliasId, destinationAlias))
        destinationAvailable = true;
    if (destinationAlias && ownerWindow)
        ownerWindow->ShowDestination();
}

void TMirrorlaneFile::ReadCopyMode()
{
    if (!ownerWindow)
        return;
    // Older versions kept two flags; each value found goes into the pop-up at once, so the
    // current "shrt" 18 wins over both.
    if (auto twoWay = ReadShort(kOldCopyBothWaysId))
        ownerWindow->SetCopyMode(*twoWay == 1 ? kCopyBothWays : kCopyToDestination);
    if (auto deleteObsolete = ReadShort(kOldDeleteObsoleteId)) {
        // The delete flag only upgrades a one-way copy; a two-way mode set from "shrt" 1 stays as
        // it is.
        if (*deleteObsolete == 1 && ownerWindow->GetCopyMode() == kCopyToDestination)
            ownerWindow->SetCopyMode(kCopyAndDeleteObsolete);
    }
    if (auto mode = ReadShort(kCopyModeId)) {
        // The pop-up has no item beyond the four modes: another value keeps the current one.
        SInt16 value = SInt16(*mode);
        if (value >= kCopyToDestination && value <= kCopyBothWays)
            ownerWindow->SetCopyMode(value);
    }
}

void TMirrorlaneFile::ReadOptions()
{
    ReadBooleanInto(kIgnoreAliasesId, ignoreAliases);
    ReadBooleanInto(kIgnoreInvisibleId, ignoreInvisibleItems);
    ReadBooleanInto(kUpdateExistingOnlyId, updateExistingOnly);
    if (auto run = ReadShort(kRunWhenOpenedId); run && ownerWindow)
        ownerWindow->SetRunWhenOpened(*run != 0 ? 1 : 0);
    if (auto handling = ReadShort(kAliasHandlingId)) {
        // The value is unsigned, so only 0 to 2 pass; a stored 5 keeps the current handling.
        if (*handling <= kAliasesFollowedAtTop)
            aliasHandling = *handling;
    }
    ReadBooleanInto(kCopyCommentsId, copyComments);
    if (auto report = ReadShort(kShowReportFirstId); report && ownerWindow)
        ownerWindow->SetShowReportFirst(*report != 0 ? 1 : 0);
    ReadBooleanInto(kNoNewerDestinationWarningId, noNewerDestinationWarning);
    ReadBooleanInto(kNoBothChangedWarningId, noBothChangedWarning);
    ReadBooleanInto(kNoFutureDateWarningId, noFutureDateWarning);
    ReadBooleanInto(kCopyOlderFilesId, copyOlderFiles);
    if (auto tolerance = ReadLong(kLongType, kDateToleranceId))
        dateTolerance = *tolerance;
}

void TMirrorlaneFile::ReadExclusions()
{
    // An old single-character prefix or suffix is added to the end of the current string; a "STR "
    // resource read next replaces the string when present.
    if (auto c = setresources::ReadChar(kOldPrefixCharId))
        AppendChar(excludedNamePrefix, *c);
    if (auto c = setresources::ReadChar(kOldSuffixCharId))
        AppendChar(excludedNameSuffix, *c);
    // ReadString changes the string only when the resource is found.
    setresources::ReadString(kPrefixId, excludedNamePrefix);
    setresources::ReadString(kSuffixId, excludedNameSuffix);
    if (Handle types = TakeResource(kTypeListType, kTypeListId)) {
        // Only whole four-byte codes count.
        SetHandleSize(types, GetHandleSize(types) & ~Size(3));
        CheckMemError();
        // The default empty list is released only when a stored list replaces it.
        DisposeOwned(excludedFileTypes);
        excludedFileTypes = types;
    }
    if (Handle labels = TakeResource(kLabelsType, kLabelsId)) {
        if (NormaliseLabels(labels)) {
            DisposeOwned(excludedLabels);
            excludedLabels = labels;
        } else {
            // A labels resource that cannot be resized is dropped, and the current labels stay.
            DisposeHandle(labels);
        }
    }
}

void TMirrorlaneFile::RestoreWindowPosition()
{
    Rect bounds{};
    if (ownerWindow && FindWindowPosition(ScreenConfiguration::Current(), &bounds))
        ownerWindow->PlaceWindow(bounds);
}

Boolean TMirrorlaneFile::WriteToDisk()
{
    KeepCursorBusy(1);
    if (!TFile::WriteToDisk()) {
        StopBusyCursor();
        return false;
    }
    // Kept outside the block so the result survives the data fork being reopened.
    OSErr closed = noErr;
    {
        // Closed while the resource fork is written and reopened when pause goes out of scope, the
        // early return below included.
        DataForkPause pause(*this);
        SInt16 refNum = OpenResourceFork();
        if (refNum == kResFileNotOpened) {
            // Nothing was written, so the document still holds unsaved changes.
            isDirty = true;
            StopBusyCursor();
            return false;
        }
        WriteAliases();
        WriteOptions();
        WriteExclusions();
        SaveWindowPosition();
        CloseResFile(refNum);
        closed = CheckResult(ResError());
    }
    // A fork that could not be written leaves the changes unsaved.
    if (closed != noErr)
        isDirty = true;
    if (ownerWindow)
        ownerWindow->SetDocumentTitle(fileSpec.name);
    StopBusyCursor();
    return closed == noErr;
}

void TMirrorlaneFile::WriteAliases()
{
    // Removed first so that a null alias, which ReplaceWithCopy does nothing with, still leaves no
    // old alias behind.
    RemoveIfPresent(kAliasType, kSourceAliasId);
    ReplaceWithCopy(reinterpret_cast<Handle>(sourceAlias), kAliasType, kSourceAliasId);
    RemoveIfPresent(kAliasType, kDestinationAliasId);
    ReplaceWithCopy(reinterpret_cast<Handle>(destinationAlias), kAliasType, kDestinationAliasId);
    // Resources of older versions that no reader needs any more.
    RemoveIfPresent(kDateType, 2);
    RemoveIfPresent(kDateType, 3);
    RemoveIfPresent(kStringType, 1);
    RemoveIfPresent(kStringType, 2);
    // The older copy-mode flags go because "shrt" 18 is written now; if kept, they would be read
    // first and then overridden anyway.
    RemoveIfPresent(kShortType, kOldCopyBothWaysId);
    RemoveIfPresent(kShortType, kOldDeleteObsoleteId);
}

void TMirrorlaneFile::WriteOptions()
{
    // Without a window there is no copy mode to store, and the resource already in the file stays.
    if (ownerWindow)
        WriteShort(kCopyModeId, UInt16(ownerWindow->GetCopyMode()));
    WriteShort(kIgnoreAliasesId, ignoreAliases ? 1 : 0);
    WriteShort(kIgnoreInvisibleId, ignoreInvisibleItems ? 1 : 0);
    WriteShort(kUpdateExistingOnlyId, updateExistingOnly ? 1 : 0);
    if (ownerWindow)
        WriteShort(kRunWhenOpenedId, UInt16(ownerWindow->GetRunWhenOpened()));
    WriteShort(kAliasHandlingId, aliasHandling);
    // Ids 8, 9, 11 and 16 are taken out without being written again, so no stale value stays in
    // those slots.
    RemoveIfPresent(kShortType, 8);
    WriteShort(kCopyCommentsId, copyComments ? 1 : 0);
    RemoveIfPresent(kShortType, 9);
    if (ownerWindow)
        WriteShort(kShowReportFirstId, UInt16(ownerWindow->GetShowReportFirst()));
    RemoveIfPresent(kShortType, 11);
    WriteShort(kNoNewerDestinationWarningId, noNewerDestinationWarning ? 1 : 0);
    WriteShort(kNoBothChangedWarningId, noBothChangedWarning ? 1 : 0);
    WriteShort(kNoFutureDateWarningId, noFutureDateWarning ? 1 : 0);
    RemoveIfPresent(kShortType, 16);
    WriteShort(kCopyOlderFilesId, copyOlderFiles ? 1 : 0);
    // Stored as a 4-byte big-endian "Ulng" so ReadLong finds it under the same type and id.
    WriteLong(kLongType, kDateToleranceId, dateTolerance);
}

void TMirrorlaneFile::WriteExclusions()
{
    // The old character resources go because the strings now hold the prefix and suffix; if kept,
    // the next read would append the character to the current string before the string is read.
    RemoveIfPresent(kCharType, kOldPrefixCharId);
    RemoveIfPresent(kCharType, kOldSuffixCharId);
    setresources::WriteString(kPrefixId, excludedNamePrefix);
    setresources::WriteString(kSuffixId, excludedNameSuffix);
    // Both lists are stored as copies, so the object keeps its own handles.
    ReplaceWithCopy(excludedFileTypes, kTypeListType, kTypeListId);
    ReplaceWithCopy(excludedLabels, kLabelsType, kLabelsId);
}

void TMirrorlaneFile::SaveWindowPosition()
{
    Rect bounds{};
    // Nothing is stored when the window has no bounds to give.
    if (ownerWindow && ownerWindow->GetWindowBounds(bounds))
        StoreWindowPosition(bounds, ScreenConfiguration::Current());
}

void TMirrorlaneFile::RecordLastBackupDate()
{
    HParamBlockRec pb{};
    Str255 name;
    // A copy of the name, so the parameter block does not point into fileSpec.
    std::memcpy(name, fileSpec.name, size_t(fileSpec.name[0]) + 1);
    pb.fileParam.ioNamePtr = name;
    pb.fileParam.ioVRefNum = fileSpec.vRefNum;
    pb.fileParam.ioDirID = fileSpec.parID;
    pb.fileParam.ioFDirIndex = 0;
    if (CheckResult(PBHGetFInfoSync(&pb)) != noErr)
        return;
    // The modification date is kept so it can be put back after the resource fork is written.
    const UInt32 modified = pb.fileParam.ioFlMdDat;
    // The data fork is closed for good here: the set is closing.
    CloseDataFork();
    SInt16 refNum = FSpOpenResFile(&fileSpec, fsRdWrPerm);
    if (refNum == kResFileNotOpened) {
        CheckResult(ResError());
        return;
    }
    UseResFile(refNum);
    // Every old copy of the date is removed before the new one is written.
    RemoveIfPresent(kDateType, kLastBackupDateId);
    WriteLong(kDateType, kLastBackupDateId, lastBackupDate);
    CloseResFile(refNum);
    CheckResult(ResError());
    // Recording the run is not a change of the document.
    pb.fileParam.ioNamePtr = name;
    pb.fileParam.ioVRefNum = fileSpec.vRefNum;
    pb.fileParam.ioDirID = fileSpec.parID;
    pb.fileParam.ioFDirIndex = 0;
    pb.fileParam.ioFlMdDat = modified;
    CheckResult(PBHSetFInfoSync(&pb));
}
