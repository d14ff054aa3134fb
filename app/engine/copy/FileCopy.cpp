/*
 * Copies one file for the run. CopyFSSpecToFSSpec stores the pair in gRunState, and Copy then
 * checks the item's kind and deals with the old destination file. It creates the new file, copies
 * each non-empty fork through CopyForkToFork, and then copies catalog information, user
 * attributes, long name and comment. In mode 4 the copy is written under kTempFileName in the
 * destination's folder and renamed over the destination only once it is complete. Errors come back
 * as OSErr and end in gRunState.lastCopyError, which CopyForkToFork also sets directly.
 */
#include "copy/FileCopy.h"

#include "copy/FolderAttributes.h"
#include "copy/LinuxItems.h"
#include "delete/FileMoves.h"
#include "errors/BusyCursor.h"
#include "errors/CheckError.h"
#include "fsutils/CatalogUtils.h"
#include "fsutils/ItemQueries.h"
#include "fsutils/NameUtils.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/NumberStrings.h"
#include "platform/ScriptManager.h"
#include "platform/StringComparison.h"
#include "platform/Ticks.h"
#include "run/DebugLabel.h"
#include "run/RunState.h"
#include "run/RunStrings.h"
#include "run/RunWindow.h"
#include "run/TRunRecords.h"
#include "run/TRunWindow.h"
#include "run/YieldToEvents.h"
#include "strings/PascalStrings.h"

#include <algorithm>
#include <cstring>

// A length-prefixed name placed in the destination's folder, so a leftover from a stopped mode 4
// copy is found and deleted by the next one.
const UInt8 kTempFileName[] = "\x14Mirrorlane Temp File";

namespace {

// Whether each fork is flushed to the disk when copied. Only a copy that will replace an old
// file by renaming (mode 4) needs its data on the disk first; other copies are flushed with
// their volume at the end of the run, which saves a disk flush per file.
Boolean gFlushEachFork = false;

// The forks of one copy that are open, closed on every way out.
struct OpenForks {
    // Zero means no fork is open; CopyForks resets each refnum to zero as soon as it closes it, so
    // CloseAll never closes a refnum twice.
    FSIORefNum source = 0;
    FSIORefNum destination = 0;
    void CloseAll()
    {
        if (source)
            FSCloseFork(source);
        if (destination)
            FSCloseFork(destination);
        source = destination = 0;
    }
};

// Case is ignored but diacritics count; a failed create of a file with this name is returned as it
// is, without the folder-missing mapping or CheckResult.
Boolean IsCustomIconFile(ConstStr255Param name)
{
    static const UInt8 kIconName[] = {5, 'I', 'c', 'o', 'n', '\r'};
    return EqualString(name, kIconName, false, true);
}

// Integer division truncates: 20971520 copied of 26214400 shows as "20 of 25 Mb". Nothing is shown
// when there is no run window.
void ShowMegabytes(SInt64 copied, SInt64 total)
{
    TRunWindow* window = GetRunWindow();
    if (!window)
        return;
    static const UInt8 kOf[] = {4, ' ', 'o', 'f', ' '};
    static const UInt8 kMb[] = {3, ' ', 'M', 'b'};
    Str255 text;
    Str255 totalText;
    NumToString(long(copied / 1048576), text);
    NumToString(long(total / 1048576), totalText);
    ConcatStrings(4, text, kOf, totalText, kMb);
    window->SetProgressText(text);
}

// The source's data can be opened for reading: checked before an old copy is removed, so that
// an unreadable source never costs the destination its old copy.
OSErr SourceReadable(const FSSpec& source)
{
    FSRef ref;
    HFSUniStr255 dataFork {};
    OSErr err = FSpMakeFSRef(&source, &ref);
    if (err == noErr)
        err = FSGetDataForkName(&dataFork);
    FSIORefNum fork = 0;
    if (err == noErr)
        err = FSOpenFork(&ref, dataFork.length, dataFork.unicode, fsRdPerm, &fork);
    if (err == noErr)
        FSCloseFork(fork);
    return err;
}

// Walks the source's forks with FSIterateForks and, for each fork holding data, creates and opens
// the same-named fork on the written file and copies it. Empty forks are skipped and never
// created. On an error it returns with the forks possibly still open, and the caller's CloseAll
// closes them. An eofErr on open ends the walk as success.
OSErr CopyForks(const FSSpec& source, const FSSpec& written, OpenForks& forks)
{
    FSRef sourceRef;
    FSRef writtenRef;
    OSErr err = CheckResult(FSpMakeFSRef(&source, &sourceRef));
    if (err == noErr)
        err = CheckResult(FSpMakeFSRef(&written, &writtenRef));
    if (err != noErr)
        return err;
    CatPositionRec iterator {};
    HFSUniStr255 forkName {};
    SInt64 size = 0;
    UInt64 physical = 0;
    while (FSIterateForks(&sourceRef, &iterator, &forkName, &size, &physical) == noErr) {
        if (size == 0)
            continue;
        err = FSOpenFork(&sourceRef, forkName.length, forkName.unicode, fsRdPerm, &forks.source);
        if (err == eofErr)
            break;
        if (err != noErr)
            return CheckResult(err);
        err = FSCreateFork(&writtenRef, forkName.length, forkName.unicode);
        if (err == noErr)
            err = FSOpenFork(&writtenRef, forkName.length, forkName.unicode, fsCurPerm, &forks.destination);
        if (err != noErr)
            return err;
        CopyForkToFork(forks.source, forks.destination);
        if (gRunState.lastCopyError != noErr)
            return gRunState.lastCopyError;
        err = CheckResult(FSCloseFork(forks.source));
        forks.source = 0;
        // The destination fork is closed even when the source close failed, and the first error is
        // the one returned.
        OSErr closed = CheckResult(FSCloseFork(forks.destination));
        forks.destination = 0;
        if (err == noErr)
            err = closed;
        if (err != noErr)
            return err;
    }
    return noErr;
}

// Makes room for the new copy: archives or deletes the old file (not in mode 4).
OSErr ReplaceOld(const FSSpec& destination, SInt16 mode)
{
    if (mode == 3) {
        MoveFileToDateStampedFolder(destination.name, destination.vRefNum, destination.parID);
        RunRecords().LogArchived(destination.vRefNum, destination.parID, destination.name);
        return noErr;
    }
    gRunState.lastCopyError = DeleteOldFile(destination.name, destination.vRefNum, destination.parID);
    if (gRunState.lastCopyError == fnfErr)
        gRunState.lastCopyError = noErr;
    return CheckResult(gRunState.lastCopyError);
}

OSErr CreateCopy(const FSSpec& source, const FSSpec& written, Boolean link)
{
    // Links are recreated as links; other files are created empty and then filled by CopyForks.
    OSErr err = link ? CopySymbolicLink(source, written)
                     : FSpCreate(&written, FOUR_CHAR("????"), FOUR_CHAR("bzy "), smSystemScript);
    if (err == noErr || IsCustomIconFile(source.name))
        return err;
    if (err == fnfErr || err == nsvErr)
        err = kFolderMissingErr;
    return CheckResult(err);
}

// Mode 4: the complete temporary copy takes the destination's place.
OSErr PutTemporaryInPlace(const FSSpec& destination, const FSSpec& written, Boolean exists)
{
    // The old file is deleted only now, after the copy is complete; if that fails, the temporary
    // copy is still there and created makes the caller delete it.
    if (exists) {
        gRunState.lastCopyError = CheckResult(DeleteOldFile(destination.name, destination.vRefNum, destination.parID));
        if (gRunState.lastCopyError != noErr)
            return gRunState.lastCopyError;
    }
    OSErr err = HRename(written.vRefNum, written.parID, written.name, destination.name);
    if (err == dupFNErr)
        err = kTempFileNameTakenErr;
    return CheckResult(err);
}

// Returns noErr or the first error. written is the file actually created: the destination, or the
// temporary file in mode 4. created is true from its creation until it is in place, so a failure
// in between leaves it for the caller to delete.
OSErr Copy(const FSSpec& source, const FSSpec& destination, SInt16 mode, FSSpec& written, Boolean& created)
{
    if (IsSpecialFile(source))
        return CheckResult(notAFileErr);  // a device, socket or FIFO is never opened
    Boolean link = IsSymbolicLink(source);
    Boolean exists = FileExists(destination.name, destination.vRefNum, destination.parID);
    written = destination;
    if (mode == 4) {
        CopyString(kTempFileName, written.name);
        if (FileExists(written.name, written.vRefNum, written.parID))
            HDelete(written.vRefNum, written.parID, written.name);  // left by an interrupted run
    }
    // Outside mode 4 the old file must go before the new one of the same name is created. The
    // source is checked first because the old copy cannot be got back after this step. Links skip
    // the check.
    if (exists && mode != 4) {
        OSErr err = link ? OSErr(noErr) : SourceReadable(source);
        if (err != noErr)
            return CheckResult(err);
        if ((err = ReplaceOld(destination, mode)) != noErr)
            return err;
    }
    ++gRunState.itemsDone;
    UpdateRunProgress();
    SetRunStatusLine1(source.name);
    OSErr err = CreateCopy(source, written, link);
    if (err != noErr)
        return err;
    created = true;
    OpenForks forks;
    err = link ? OSErr(noErr) : CopyForks(source, written, forks);
    forks.CloseAll();
    if (err != noErr)
        return err;
    CopyCatalogInfo(source, written);
    if (!link)
        CheckError(CopyUserAttributes(source, written));
    if (mode == 4 && (err = PutTemporaryInPlace(destination, written, exists)) != noErr)
        return err;
    // The long name and comment go to the destination's name, which in mode 4 only exists from
    // here on.
    created = false;  // the copy is in place under the destination's name
    CopyLongName(source, destination);
    CopyFileComment(source.vRefNum, source.parID, source.name, destination.vRefNum, destination.parID, destination.name);
    return noErr;
}

} // namespace

// On failure the error is stored in lastCopyError and logged, and a file this call created is
// deleted; HDelete's own result is ignored.
void CopyFSSpecToFSSpec(const FSSpec& source, const FSSpec& destination, SInt16 copyMode)
{
    DebugLabel("CopyFSSpecToFSSpec");
    RunRecords().LogCopyStart(source.vRefNum, source.parID, source.name);
    gRunState.sourceVolume = source.vRefNum;
    gRunState.sourceDir = source.parID;
    gRunState.destVolume = destination.vRefNum;
    gRunState.destDir = destination.parID;
    CopyString(source.name, gRunState.currentName);
    gRunState.lastCopyError = noErr;

    FSSpec written {};
    Boolean created = false;
    // Set before Copy because CopyForkToFork, called deep inside it, reads the flag.
    gFlushEachFork = copyMode == 4;
    OSErr err = Copy(source, destination, copyMode, written, created);
    if (err == noErr)
        return;
    DebugLabel("failed");
    gRunState.lastCopyError = err;
    RunRecords().LogCopyFailed();
    if (created)
        HDelete(written.vRefNum, written.parID, written.name);
}

// Copies from each fork's current mark, which for a freshly opened fork is its start. Each chunk
// gets its own handle of at most kCopyChunkSize bytes, freed before the next, so 26214400 bytes go
// as 10485760, 10485760 and 5242880. An empty fork writes nothing and leaves lastCopyError at
// noErr.
void CopyForkToFork(FSIORefNum source, FSIORefNum destination)
{
    DebugLabel("CopyForkToFork");
    SInt64 total = 0;
    gRunState.lastCopyError = CheckResult(FSGetForkSize(source, &total));
    if (gRunState.lastCopyError != noErr || total == 0)
        return;
    UInt32 start = TickCount();
    SInt64 remaining = total;
    while (remaining > 0) {
        KeepCursorBusy(180);
        Size chunk = Size(std::min<SInt64>(remaining, kCopyChunkSize));
        Handle block = NewHandle(chunk);
        if (!block) {
            CheckError(MemError());
            gRunState.lastCopyError = kNoChunkMemoryErr;
            return;
        }
        HLock(block);
        ByteCount actual = 0;
        OSErr err = FSReadFork(source, fsAtMark | noCacheMask, 0, ByteCount(chunk), *block, &actual);
        if (err == noErr)
            err = FSWriteFork(destination, fsAtMark | noCacheMask, 0, ByteCount(chunk), *block, &actual);
        DisposeHandle(block);
        gRunState.lastCopyError = err;
        if (err != noErr) {
            CheckError(err);  // the error log names the file that could not be read or written
            return;
        }
        remaining -= chunk;
        YieldToEvents();
        // A stopped run only changes the status line; this fork is still copied to its end.
        if (!gRunState.backupRunning)
            SetRunStatusLine2(kStatusStoppedItem);
        // Megabytes appear only once the fork has taken more than 180 ticks, so short forks never
        // touch the progress text.
        if (TickCount() - start > 180)
            ShowMegabytes(total - remaining, total);
    }
    if (gFlushEachFork)
        gRunState.lastCopyError = CheckResult(FSFlushFork(destination));
}
