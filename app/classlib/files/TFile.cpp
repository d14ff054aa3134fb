/*
 * Implements TFile's life cycle: the data fork stays open from opening to Free, and the resource
 * fork is opened only while it is used. Opening ends in ReadFromDisk, which refuses documents
 * whose stored format version is newer than this class. Saving ends in WriteToDisk, which checks
 * room, creates the file when needed and writes the version resources. DataForkPause closes the
 * data fork around each resource fork access and reopens it at the same position.
 */
#include "files/TFile.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "files/ApplicationResources.h"
#include "files/DocumentResources.h"
#include "files/FileMessages.h"
#include "files/FileNames.h"
#include "files/VolumeChecks.h"
#include "navigation/TNavigationServices.h"
#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "platform/FileResources.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/TextUtils.h"

#include <algorithm>
#include <cstring>

namespace {

enum : ScriptCode {
    kSystemScript = -1,
    kRomanScript = 0,
};

// Closes a file's open data fork for the life of the object and reopens it afterwards at the
// same position. Writing a resource fork may replace the whole file on disk (a document without
// data lives in one AppleSingle file, rewritten as a new file), and an open data fork would keep
// writing into the file that was replaced.
class DataForkPause {
public:
    explicit DataForkPause(TFile& file)
        : fFile(file)
        , fWasOpen(file.dataForkRefNum != 0)
    {
        if (!fWasOpen)
            return;
        CheckResult(GetFPos(file.dataForkRefNum, &fPosition));
        CheckResult(FSClose(file.dataForkRefNum));
        file.dataForkRefNum = 0;
    }
    ~DataForkPause()
    {
        // Reopening goes through OpenDataFork, which sets dataForkRefNum again; the position is
        // restored only if that succeeded.
        if (fWasOpen && fFile.OpenDataFork())
            CheckResult(SetFPos(fFile.dataForkRefNum, fsFromStart, fPosition));
    }
    DataForkPause(const DataForkPause&) = delete;
    DataForkPause& operator=(const DataForkPause&) = delete;

private:
    TFile& fFile;
    bool fWasOpen;
    long fPosition = 0;
};

} // namespace

void TFile::Init()
{
    InitObject();
    fileSpec = FSSpec{};
    isDirty = false;
    onDisk = false;
    creator = kDefaultFileCreator;
    fileType = kDefaultFileType;
    dataForkRefNum = 0;
    formatVersion = 0;
}

void TFile::Free()
{
    CloseDataFork();
    CheckResult(FlushVol(nullptr, fileSpec.vRefNum));
    TObject::Free();
}

void TFile::CloseDataFork()
{
    if (dataForkRefNum != 0) {
        CheckResult(FSClose(dataForkRefNum));
        dataForkRefNum = 0;
    }
}

Boolean TFile::OpenWithDialog()
{
    if (!gNavigationServices)
        return false;
    ChooserReply reply{};
    gNavigationServices->GetFile(creator, fileType, reply);
    if (!reply.chosen)
        return false;
    fileSpec = reply.spec;
    isDirty = false;
    onDisk = true;
    return ReadFromDisk();
}

Boolean TFile::Save()
{
    return onDisk ? WriteToDisk() : SaveAs();
}

Boolean TFile::SaveAs()
{
    if (!gNavigationServices)
        return false;
    ChooserReply reply{};
    reply.spec = fileSpec;
    NavSaveReply platformReply = nullptr;
    gNavigationServices->PutFile(creator, fileType, reply, &platformReply);
    if (!reply.chosen) {
        if (platformReply)
            gNavigationServices->DisposeSaveReply(platformReply);
        return false;
    }
    // A failed save leaves the document where it was, with its data fork open again.
    const FSSpec previousSpec = fileSpec;
    const Boolean wasOnDisk = onDisk;
    const Boolean hadDataFork = dataForkRefNum != 0;
    fileSpec = reply.spec;
    onDisk = false;
    MakeLegalFileName(fileSpec.name);
    CloseDataFork();
    Boolean written = WriteToDisk();
    if (!written && wasOnDisk) {
        fileSpec = previousSpec;
        onDisk = true;
        if (hadDataFork)
            OpenDataFork();
    }
    if (platformReply) {
        // The platform is told the save completed only when the file was written and the last
        // stored result is noErr; the reply is disposed in every case.
        if (written && gLastError == noErr)
            gNavigationServices->CompleteSave(platformReply);
        gNavigationServices->DisposeSaveReply(platformReply);
    }
    return written;
}

Boolean TFile::CreateFile()
{
    // When the first create fails, for instance because the name exists, the item is deleted and
    // created once more; a failed delete ends the attempt.
    if (FSpCreate(&fileSpec, creator, fileType, kSystemScript) == noErr) {
        // Set here by hand, because the first create's result is not passed to CheckResult.
        gLastError = noErr;
        return true;
    }
    if (CheckResult(FSpDelete(&fileSpec)) != noErr)
        return false;
    return CheckResult(FSpCreate(&fileSpec, creator, fileType, kSystemScript)) == noErr;
}

Boolean TFile::OpenDataFork()
{
    CloseDataFork();
    SInt16 refNum = 0;
    if (CheckResult(FSpOpenDF(&fileSpec, fsCurPerm, &refNum)) != noErr) {
        dataForkRefNum = 0;
        return false;
    }
    dataForkRefNum = refNum;
    return true;
}

SInt16 TFile::OpenResourceFork()
{
    // A file without a resource fork gets one with the document's creator and type and is opened
    // again; only the final ResError is reported.
    SInt16 refNum = FSpOpenResFile(&fileSpec, fsCurPerm);
    if (refNum == kResFileNotOpened) {
        FSpCreateResFile(&fileSpec, creator, fileType, kRomanScript);
        refNum = FSpOpenResFile(&fileSpec, fsCurPerm);
    }
    CheckResult(ResError());
    return refNum;
}

Boolean TFile::ReadFromDisk()
{
    onDisk = true;
    isDirty = false;
    if (!OpenDataFork())
        return false;
    return CheckFormatVersion();
}

Boolean TFile::CheckFormatVersion()
{
    UInt16 stored = 0;
    {
        DataForkPause pause(*this);
        SInt16 refNum = OpenResourceFork();
        if (refNum == kResFileNotOpened)
            return false;
        stored = ReadStoredFormatVersion();
        CloseResFile(refNum);
        CheckResult(ResError());
    }
    // Older or equal stored versions pass. A class at version 2 opens documents saved with 1 or 2
    // but refuses 3, and a document without "fVer" reads as 0 and always passes.
    if (formatVersion >= stored)
        return true;
    ShowFileMessage(kNewerFormatItem);
    return false;
}

Boolean TFile::CheckRoomToWrite()
{
    // A non-zero result is shown as that item of string list 2001.
    SInt16 message = WriteBlockedMessage(fileSpec, EstimatedSize(), onDisk);
    if (message == 0)
        return true;
    ShowFileMessage(message);
    return false;
}

Boolean TFile::WriteToDisk()
{
    if (!CheckRoomToWrite())
        return false;
    // With fnfErr as the last stored result, the save becomes SaveAs with the data fork closed and
    // onDisk cleared, so it asks for a new place.
    if (gLastError == fnfErr) {
        // The document was moved or deleted since it was opened: save it somewhere new.
        onDisk = false;
        CloseDataFork();
        return SaveAs();
    }
    // A new file is created and its data fork opened; if creation fails, onDisk stays false and
    // nothing is written.
    if (!onDisk && CreateFile()) {
        onDisk = true;
        OpenDataFork();
    }
    if (!onDisk)
        return false;
    // The document counts as clean as soon as its file exists, before the resources are written.
    isDirty = false;
    WriteVersionResources();
    return true;
}

void TFile::WriteVersionResources()
{
    DataForkPause pause(*this);
    SInt16 refNum = OpenResourceFork();
    if (refNum == kResFileNotOpened)
        return;
    // The fork just opened is the current resource file, so the resources go into the document,
    // not the application.
    WriteDocumentResources(formatVersion);
    CloseResFile(refNum);
    CheckResult(ResError());
}

Boolean TFile::ConfirmClose(SInt16 reason)
{
    if (!isDirty)
        return true;
    if (!gNavigationServices)
        return false;
    // Only reason 1 means closing; any other value is treated as quitting.
    SInt16 context = reason == 1 ? kNavSaveChangesClosingDocument : kNavSaveChangesQuittingApplication;
    switch (gNavigationServices->AskSaveChanges(fileSpec, context)) {
    case kNavUserReplySave:
        return Save();
    case kNavUserReplyDontSave:
        return true;
    default:
        return false;
    }
}

void TFile::MarkDirty()
{
    isDirty = true;
}

UInt32 TFile::EstimatedSize()
{
    return kFileBaseEstimatedSize;
}

void TFile::CheckStationery()
{
    FInfo info{};
    if (CheckResult(FSpGetFInfo(&fileSpec, &info)) != noErr)
        return;
    if ((info.fdFlags & kIsStationery) == 0)
        return;
    // Clearing onDisk sends the next Save to SaveAs. The name becomes item 8 of list 2001, cut to
    // the 63-byte field.
    onDisk = false;
    Str255 untitled;
    GetAppIndString(kFileMessagesListId, kUntitledDocumentItem, untitled);
    platform::TruncatePascalString(untitled, sizeof fileSpec.name - 1);
    std::memcpy(fileSpec.name, untitled, size_t(untitled[0]) + 1);
    CloseDataFork();
}

UInt32 TFile::DataLength()
{
    long length = 0;
    // A failed size query gives 0, so ReadAll then reads nothing.
    if (CheckResult(GetEOF(dataForkRefNum, &length)) != noErr)
        return 0;
    return UInt32(length);
}

void TFile::SeekToStart()
{
    CheckResult(SetFPos(dataForkRefNum, fsFromStart, 0));
}

void TFile::SeekToEnd()
{
    CheckResult(SetFPos(dataForkRefNum, fsFromLEOF, 0));
}

void TFile::WriteString(ConstStr255Param s)
{
    long count = s[0];
    if (count > 0)
        CheckResult(FSWrite(dataForkRefNum, &count, s + 1));
}

void TFile::WriteChar(UInt8 c)
{
    long count = 1;
    CheckResult(FSWrite(dataForkRefNum, &count, &c));
}

void TFile::WriteTab()
{
    WriteChar(9);
}

void TFile::WriteReturn()
{
    WriteChar(13);
}

void TFile::WriteHandle(Handle h)
{
    long count = h ? long(GetHandleSize(h)) : 0;
    if (count <= 0)
        return;
    // The handle stays locked during the write so its block cannot move, and then its earlier
    // state is restored.
    SInt8 state = HGetState(h);
    HLock(h);
    CheckResult(FSWrite(dataForkRefNum, &count, *h));
    HSetState(h, state);
}

Boolean TFile::ReadChar(UInt8& c)
{
    long count = 1;
    // The result is only stored in gLastError, so reaching the end of the file is never reported.
    gLastError = FSRead(dataForkRefNum, &count, &c);
    return gLastError == noErr && count == 1;
}

Boolean TFile::ReadUntil(StringPtr dst, UInt8 delimiter)
{
    dst[0] = 0;
    UInt8 c = 0;
    // After 255 bytes without the delimiter, the loop stops with false, and the bytes read stay in
    // dst.
    while (dst[0] < 255) {
        if (!ReadChar(c))
            return false;
        if (c == delimiter)
            return true;
        dst[++dst[0]] = c;
    }
    return false;
}

void TFile::ReadBytes(Handle h, UInt32 n)
{
    if (!h)
        return;
    SetHandleSize(h, Size(n));
    if (CheckMemError() != noErr)
        return;
    long count = long(n);
    SInt8 state = HGetState(h);
    HLock(h);
    CheckResult(FSRead(dataForkRefNum, &count, *h));
    HSetState(h, state);
    // A short read leaves only the bytes that were read.
    if (count < long(n))
        SetHandleSize(h, Size(count));
}

void TFile::ReadAll(Handle h)
{
    ReadBytes(h, DataLength());
}

Boolean TFile::KeepTail(UInt32 maxBytes, UInt8 delimiter, UInt32 searchLimit)
{
    UInt32 eof = DataLength();
    if (maxBytes > eof)
        return false;
    Handle block = NewHandle(Size(maxBytes));
    if (CheckMemError() != noErr || !block)
        return false;
    HLock(block);
    long count = long(maxBytes);
    OSErr err = CheckResult(SetFPos(dataForkRefNum, fsFromStart, long(eof - maxBytes)));
    if (err == noErr)
        err = CheckResult(FSRead(dataForkRefNum, &count, *block));
    // Nothing is rewritten unless the whole tail is in memory.
    if (err != noErr || count != long(maxBytes)) {
        DisposeHandle(block);
        return false;
    }
    UInt32 skip = 0;
    // Example: with maxBytes 1000, searchLimit 200 and the first delimiter at offset 49 of the
    // tail, 50 bytes are skipped and 950 kept. A delimiter only beyond the limit skips nothing,
    // and a zero delimiter turns the search off.
    if (delimiter != 0) {
        const UInt8* bytes = reinterpret_cast<const UInt8*>(*block);
        const UInt8* end = bytes + std::min(searchLimit, maxBytes);
        const UInt8* found = std::find(bytes, end, delimiter);
        if (found != end)
            skip = UInt32(found - bytes) + 1;
    }
    count = long(maxBytes - skip);
    // The kept bytes overwrite the start of the fork, and SetEOF cuts off the rest, leaving
    // maxBytes - skip bytes.
    err = CheckResult(SetFPos(dataForkRefNum, fsFromStart, 0));
    if (err == noErr && count > 0)
        err = CheckResult(FSWrite(dataForkRefNum, &count, *block + skip));
    if (err == noErr)
        err = CheckResult(SetEOF(dataForkRefNum, long(maxBytes - skip)));
    DisposeHandle(block);
    CheckMemError();
    return err == noErr;
}
