/*
 * Decides, for one file of a walk, whether it is copied or deleted. Decide filters the name
 * through FileShouldBeCopied and builds source and destination FSSpecs. It finds the counterpart
 * by long name when there is one, and follows a destination alias when the set allows it. It then
 * compares the two modification dates, treating dates within the set's tolerance as equal. While
 * gRunState.collecting is set it raises warnings and records the work in the item lists, the byte
 * totals and the report; in an acting walk it deletes or copies at once.
 */
#include "rules/CopyFileToFile.h"

#include "copy/FileCopy.h"
#include "delete/FileMoves.h"
#include "errors/CheckError.h"
#include "errors/RunErrorHooks.h"
#include "fsutils/ItemQueries.h"
#include "fsutils/NameUtils.h"
#include "platform/Aliases.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/NumberStrings.h"
#include "platform/Ticks.h"
#include "rules/ExclusionRules.h"
#include "rules/SelectionRules.h"
#include "run/DebugLabel.h"
#include "run/RunSet.h"
#include "run/RunState.h"
#include "run/RunStrings.h"
#include "run/TRunEnvironment.h"
#include "run/TRunRecords.h"
#include "scan/TFSSpecDataArray.h"
#include "scan/TFolderPairArray.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/DateTimeStrings.h"
#include "strings/PascalStrings.h"

#include <cstring>

namespace {

const UInt8 kNoName[] = {0};

// A destination date of 0 means the file has no counterpart throughout. A source date of 0 is kept
// out of the "older source" cases.
struct FileDecision {
    FSSpec source;
    FSSpec destination;
    UInt32 sourceDate;
    UInt32 destinationDate;
    Boolean destinationIsFolder;
};

// Aliases are followed either in every folder or only in the walk's root (directory equal to
// root), depending on the set's aliasHandling.
Boolean FollowsAliasAt(SInt32 directory, SInt32 root)
{
    UInt16 handling = RunSet().aliasHandling;
    return handling == kAliasesAlwaysFollowed || (handling == kAliasesFollowedAtTop && directory == root);
}

// Counts every examined item. The status line is refreshed on every tenth item once more than 30
// ticks have passed, or on any item after more than 60 ticks. runStartTicks is reset at each
// refresh, so it marks the last refresh.
void ShowItemsExamined()
{
    ++gRunState.itemsTotal;
    UInt32 elapsed = TickCount() - gRunState.runStartTicks;
    if ((gRunState.itemsTotal % 10 == 0 && elapsed > 30) || elapsed > 60) {
        Str255 text;
        Str255 number;
        GetRunString(kRunStatusListId, kStatusItemsExaminedItem, text);
        NumToString(gRunState.itemsTotal, number);
        ConcatStrings(2, text, number);
        SetRunStatusLine1(text);
        gRunState.runStartTicks = TickCount();
    }
}

// Zeroes the name, then keeps at most its first 63 characters.
void MakeSpec(SInt16 volume, SInt32 directory, ConstStr255Param name, FSSpec& spec)
{
    spec.vRefNum = volume;
    spec.parID = directory;
    std::memset(spec.name, 0, sizeof spec.name);
    CopySubString(name, 1, 63, spec.name);
}

// The folder pairs' relative path (empty when there are no pairs) goes to the report before each
// entry that needs it.
void UpdateReportFolderPath()
{
    Str255 path = {0};
    if (gRunState.folderPairs)
        gRunState.folderPairs->BuildRelativePath(path);
    RunRecords().UpdateReportFolderPath(path);
}

void ReportDateAndTime(UInt32 seconds)
{
    static const UInt8 kComma[] = {2, ',', ' '};
    Str255 text;
    DateStringOf(seconds, 2, text);
    RunRecords().ReportString(text);
    RunRecords().ReportString(kComma);
    TimeStringOf(seconds, true, text);
    RunRecords().ReportString(text);
}

// The report's entry of a file to copy.
void ReportFileToCopy(const FileDecision& d, ConstStr255Param name)
{
    TRunRecords& records = RunRecords();
    Str255 text;
    UpdateReportFolderPath();
    // Replace-newer when an existing destination is newer than a nonzero source date, replace when
    // any counterpart exists, new otherwise. For example, source 100 and destination 200 give
    // replace-newer; source 300 and destination 200 give replace; destination 0 gives new.
    SInt16 kind = (d.sourceDate < d.destinationDate && d.sourceDate != 0) ? kReportReplaceNewerItem
        : d.destinationDate != 0                                          ? kReportReplaceItem
                                                                          : kReportNewItem;
    records.ReportString(GetRunString(kRunStatusListId, kind, text));
    Str255 path = {0};
    if (gRunState.folderPairs)
        gRunState.folderPairs->BuildRelativePath(path);
    records.ReportString(path);
    records.ReportString(name);
    records.ReportString(GetRunString(kRunStatusListId, kReportCopyItem, text));
    // Both dates are listed only when a counterpart exists.
    if (d.destinationDate != 0) {
        records.ReportReturn();
        records.ReportString(GetRunString(kRunStatusListId, kReportSourceDateItem, text));
        ReportDateAndTime(d.sourceDate);
        records.ReportReturn();
        records.ReportString(GetRunString(kRunStatusListId, kReportDestinationDateItem, text));
        ReportDateAndTime(d.destinationDate);
    }
    records.ReportReturn();
}

// Reports each warning that applies; if any did, the run is marked as warned and both dates
// follow.
void RaiseWarnings(const FileDecision& d, ConstStr255Param name, SInt32 destinationDirectory)
{
    TMirrorlaneFile& set = RunSet();
    TRunRecords& records = RunRecords();
    SInt16 mode = RunCopyMode();
    UInt32 now = 0;
    GetDateTime(&now);
    Boolean warned = false;
    UInt32 future = now + kFutureDateMargin;
    if (!set.noFutureDateWarning && (d.sourceDate > future || d.destinationDate > future)) {
        UpdateReportFolderPath();
        records.ReportFutureDate();
        warned = true;
    }
    // When there is no counterpart file, a folder of the same name (found directly or through an
    // alias) stands in the way.
    if (d.destinationDate == 0
        && (d.destinationIsFolder || FolderExists(d.destination.name, gRunState.destVolume, destinationDirectory))) {
        records.ReportFolderInTheWay();
        warned = true;
    }
    // Mode 4 skips this warning and uses the both-changed check below instead.
    if (!set.noNewerDestinationWarning && mode != 4 && d.destinationDate > d.sourceDate) {
        UpdateReportFolderPath();
        records.ReportDestinationNewer(name);
        warned = true;
    }
    UInt32 last = set.lastBackupDate;
    // Both files changed since the last backup and differ. For example, last 1000, source 1200 and
    // destination 1100 warn; equal dates do not.
    if (!set.noBothChangedWarning && mode == 4 && last != 0 && d.sourceDate > last
        && d.destinationDate > last && d.sourceDate != d.destinationDate) {
        UpdateReportFolderPath();
        records.ReportBothChanged(name);
        warned = true;
    }
    if (warned) {
        gRunState.warningsRaised = true;
        UpdateReportFolderPath();
        records.ReportFileDates(name, d.sourceDate, d.destinationDate);
    }
}

// A newer source is copied; an older nonzero source is copied only with copyOlderFiles. Equal
// dates, including those made equal by the tolerance, never copy, and with updateExistingOnly a
// file without a counterpart is never copied.
Boolean ShouldCopy(const FileDecision& d)
{
    TMirrorlaneFile& set = RunSet();
    Boolean copy = d.sourceDate > d.destinationDate
        || (d.sourceDate < d.destinationDate && d.sourceDate != 0 && set.copyOlderFiles);
    if (copy && set.updateExistingOnly && d.destinationDate == 0)
        copy = false;
    return copy;
}

// Only a file with no counterpart (destination date 0) is obsolete. The collecting walk lists and
// reports it; the acting walk deletes it from the source side at once. Both cases count it in
// filesToCopy.
OSErr DeletionDecision(const FileDecision& d, ConstStr255Param name, SInt32 sourceDirectory)
{
    if (d.destinationDate != 0)
        return noErr;
    ++gRunState.filesToCopy;
    if (gRunState.collecting) {
        gRunState.sourceItems->Add(d.source, UInt8(gRunState.packageDepth));
        UpdateReportFolderPath();
        RunRecords().ReportFileToDelete(name, d.sourceDate);
        return noErr;
    }
    SetRunStatusLine1(name);
    gRunState.lastCopyError = DeleteOldFile(name, gRunState.sourceVolume, sourceDirectory);
    CheckError(gRunState.lastCopyError);
    return gRunState.lastCopyError;
}

// Adds one entry to each list, together and with the same package depth, so the source and
// destination lists stay in step.
void RecordCopy(const FileDecision& d, ConstStr255Param name)
{
    ++gRunState.filesToCopy;
    UInt8 depth = UInt8(gRunState.packageDepth);
    gRunState.sourceItems->Add(d.source, depth);
    gRunState.destinationItems->Add(d.destination, depth);
    gRunState.bytesToCopy += SInt64(ForkSizeTotal(d.source));
    // Space freed by the replaced destination counts only when it is not moved to the trash and
    // the mode is not 3.
    if (d.destinationDate != 0 && !RunEnvironment().MoveReplacedToTrash() && RunCopyMode() != 3)
        gRunState.bytesFreed += SInt64(ForkSizeTotal(d.destination));
    ReportFileToCopy(d, name);
}

OSErr Decide(ConstStr255Param name, SInt32 sourceDirectory, SInt32 destinationDirectory)
{
    if (gRunState.collecting)
        ShowItemsExamined();
    UpdateRunProgress();
    if (!FileShouldBeCopied(name, gRunState.sourceVolume, sourceDirectory))
        return noErr;

    // Starts zeroed, so destinationIsFolder is false and destinationDate is 0 until a counterpart
    // file is read.
    FileDecision d {};
    d.sourceDate = GetFileModDate(name, gRunState.sourceVolume, sourceDirectory);
    CheckError(FSMakeFSSpec(gRunState.sourceVolume, sourceDirectory, name, &d.source));
    MakeSpec(gRunState.destVolume, destinationDirectory, name, d.destination);
    HFSUniStr255 longName {};
    // A source with a long name is looked up by that name in the destination; when found, its
    // short name replaces the one copied from the source.
    if (HasLongName(d.source, &longName))
        FindByLongName(longName, gRunState.destVolume, destinationDirectory, d.destination.name);

    if (FileExists(d.destination.name, gRunState.destVolume, destinationDirectory)) {
        // An alias counterpart is resolved in place, so the date and the copy target become the
        // alias's original. When that original is a folder, the date stays 0.
        if (IsAliasFile(d.destination.name, gRunState.destVolume, destinationDirectory)
            && FollowsAliasAt(destinationDirectory, gRunState.destRootDir)) {
            Boolean wasAliased = false;
            CheckError(ResolveAliasFile(&d.destination, true, &d.destinationIsFolder, &wasAliased));
        }
        if (!d.destinationIsFolder)
            d.destinationDate = GetFileModDate(d.destination.name, d.destination.vRefNum, d.destination.parID);
    }
    // Dates within the tolerance are made equal. This suppresses the copy and both the
    // newer-destination and both-changed warnings.
    if (DatesWithinTolerance(d.sourceDate, d.destinationDate, RunSet().dateTolerance))
        d.destinationDate = d.sourceDate;

    if (gRunState.deletePass)
        return DeletionDecision(d, name, sourceDirectory);
    if (gRunState.collecting)
        RaiseWarnings(d, name, destinationDirectory);
    if (!ShouldCopy(d))
        return noErr;
    if (gRunState.collecting) {
        RecordCopy(d, name);
        return noErr;
    }
    // The result is whatever CopyFSSpecToFSSpec left in lastCopyError.
    CopyFSSpecToFSSpec(d.source, d.destination, RunCopyMode());
    return gRunState.lastCopyError;
}

} // namespace

Boolean FindByLongName(const HFSUniStr255& longName, SInt16 volume, SInt32 directory, StringPtr shortName)
{
    // Rejects volume 0 and the walk's two special directory markers.
    if (volume == 0 || directory == kNoCounterpartDir || directory == kDoNotWalkDir)
        return false;
    FSSpec folder {};
    FSRef folderRef;
    FSRef itemRef;
    FSSpec found {};
    // Any failing step returns false and leaves shortName unchanged.
    if (FSMakeFSSpec(volume, directory, kNoName, &folder) != noErr || FSpMakeFSRef(&folder, &folderRef) != noErr)
        return false;
    if (FSMakeFSRefUnicode(&folderRef, longName.length, longName.unicode, kTextEncodingUnknown, &itemRef) != noErr)
        return false;
    if (FSGetCatalogInfo(&itemRef, kFSCatInfoNone, nullptr, nullptr, &found, nullptr) != noErr)
        return false;
    CopyString(found.name, shortName);
    return true;
}

OSErr CopyFileToFile(ConstStr255Param name, SInt32 sourceDirectory, SInt32 destinationDirectory)
{
    DebugLabel("CopyFileToFile");
    // Errors raised while deciding go through ReportFileError. Afterwards ReportRunError is set,
    // whatever hook was installed before.
    SetErrorReportHook(ReportFileError);
    OSErr result = Decide(name, sourceDirectory, destinationDirectory);
    SetErrorReportHook(ReportRunError);
    return result;
}
