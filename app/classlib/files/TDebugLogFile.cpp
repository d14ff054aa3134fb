/*
 * Keeps one debug log in gDebugLog. StartDebugLog makes a TDebugLogFile whose Init does four
 * things: it picks an unused numbered name in the Trash, creates the file there with a Trash
 * record, opens its data fork and writes the header. LogLabel and its variants then append one
 * tab-separated line each, but only while the data fork is open. StopDebugLog clears gDebugLog
 * before freeing, so callers that test it stop writing first.
 */
#include "files/TDebugLogFile.h"

#include "errors/CheckError.h"
#include "files/FileNames.h"
#include "files/SystemFolders.h"
#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/DateStrings.h"
#include "platform/DateTime.h"
#include "platform/NumberStrings.h"
#include "platform/TextUtils.h"
#include "platform/Ticks.h"
#include "platform/TrashMove.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

TDebugLogFile* gDebugLog = nullptr;

namespace {

constexpr std::string_view kDebugLogBaseName = "Debug Log";
constexpr std::string_view kHeader = "Label\tTime\tTicks\r\r";

// The Trash folder's path; empty when it cannot be found.
std::string TrashFolderPath()
{
    FSRef ref;
    if (FSFindFolder(kOnSystemDisk, kTrashFolderType, kCreateFolder, &ref) != noErr)
        return {};
    char path[4096] = "";
    if (FSRefMakePath(&ref, reinterpret_cast<UInt8*>(path), sizeof path) != noErr)
        return {};
    return path;
}

// Creates the log file in the Trash with the Trash's record of it, so that the desktop lists it
// like any trashed item and restores it to the home folder.
Boolean CreateInTrash(TFile& file)
{
    std::string folder = TrashFolderPath();
    const char* home = std::getenv("HOME");
    // Without a Trash path or an absolute HOME, the file is created without the Trash record.
    int folderFd = folder.empty() ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0 || !home || home[0] != '/') {
        if (folderFd >= 0)
            close(folderFd);
        return file.CreateFile();
    }
    std::string name(reinterpret_cast<const char*>(file.fileSpec.name + 1), file.fileSpec.name[0]);
    std::string homePath(home);
    platform::TrashMove record;
    // The record names where the item would be put back: HOME joined with the file name, with no
    // doubled slash when HOME is "/".
    OSErr err = CheckResult(record.Begin(homePath + (homePath == "/" ? "" : "/") + name, folderFd, name));
    close(folderFd);
    if (err != noErr)
        return false;
    Boolean created = file.CreateFile();
    // The record is ended with the creation's outcome, whether or not the file was made.
    record.End(created);
    return created;
}

} // namespace

void TDebugLogFile::Init()
{
    TFile::Init();
    fileType = FOUR_CHAR("TEXT");
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    // A failure to find the Trash or a free name leaves dataForkRefNum at 0, so LogLabel writes
    // nothing.
    if (CheckResult(FindSystemFolder(kTrashFolderType, &vRefNum, &dirID)) != noErr)
        return;
    fileSpec.vRefNum = vRefNum;
    fileSpec.parID = dirID;
    Str255 base;
    platform::SetPascalString(base, kDebugLogBaseName);
    Str255 name;
    if (CheckResult(MakeUniqueFileName(vRefNum, dirID, base, name)) != noErr)
        return;
    for (int i = 0; i <= name[0]; ++i)
        fileSpec.name[i] = name[i];
    if (CreateInTrash(*this) && OpenDataFork())
        WriteDebugHeader();
}

void TDebugLogFile::Free()
{
    TFile::Free();
}

void TDebugLogFile::WriteDebugHeader()
{
    Str255 header;
    platform::SetPascalString(header, kHeader);
    WriteString(header);
}

void TDebugLogFile::LogLabel(ConstStr255Param s)
{
    // A zero reference number means the file was never opened, and every Log call then does
    // nothing.
    if (dataForkRefNum == 0)
        return;
    WriteString(s);
    WriteTab();
    UInt32 now = 0;
    GetDateTime(&now);
    Str255 text;
    TimeString(now, true, text);
    WriteString(text);
    WriteTab();
    NumToString(long(TickCount()), text);
    WriteString(text);
    WriteReturn();
}

void TDebugLogFile::LogCharacter(UInt8 c)
{
    // A one-byte length-prefixed string that holds c.
    const unsigned char label[2] = {1, c};
    LogLabel(label);
}

void TDebugLogFile::LogNumber(SInt32 n)
{
    Str255 label;
    NumToString(long(n), label);
    LogLabel(label);
}

void TDebugLogFile::LogValue(SInt32 n)
{
    LogNumber(n);
}

void StartDebugLog()
{
    StopDebugLog();
    auto* log = new TDebugLogFile;
    CheckMemError();
    if (!log)
        return;
    log->Init();
    gDebugLog = log;
}

void StopDebugLog()
{
    if (gDebugLog) {
        TDebugLogFile* log = gDebugLog;
        gDebugLog = nullptr;
        log->Free();
    }
}
