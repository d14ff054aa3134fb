#include "files/TDebugLogFile.h"

#include "errors/CheckError.h"
#include "files/FileNames.h"
#include "files/SystemFolders.h"
#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "platform/DateStrings.h"
#include "platform/DateTime.h"
#include "platform/NumberStrings.h"
#include "platform/TextUtils.h"
#include "platform/Ticks.h"

#include <string_view>

TDebugLogFile* gDebugLog = nullptr;

namespace {

constexpr std::string_view kDebugLogBaseName = "Debug Log";
constexpr std::string_view kHeader = "Label\tTime\tTicks\r\r";

} // namespace

void TDebugLogFile::Init()
{
    TFile::Init();
    fileType = FOUR_CHAR("TEXT");
    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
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
    if (CreateFile() && OpenDataFork())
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
