#include "activity/TActivityLog.h"

#include "activity/ActivityLog.h"
#include "activity/TActivityFile.h"
#include "errors/LastError.h"
#include "objects/ReportResult.h"
#include "errors/TRunLogContext.h"
#include "files/ApplicationResources.h"
#include "files/DocumentResources.h"
#include "platform/DateStrings.h"
#include "platform/DateTime.h"
#include "platform/Memory.h"

#include <algorithm>
#include <cstring>

namespace {

enum : SInt16 { kVersionResourceId = 1 };
enum : Size { kVersionHeaderSize = 6 };

const unsigned char kSpace[2] = {1, ' '};

// The short version string of the application's 'vers' 1 (after its six-byte header), or "?.?".
void ApplicationVersionText(StringPtr text)
{
    const unsigned char unknown[4] = {3, '?', '.', '?'};
    std::memcpy(text, unknown, sizeof unknown);
    Handle h = CopyAppResource(FOUR_CHAR("vers"), kVersionResourceId);
    if (!h)
        return;
    Size size = GetHandleSize(h);
    if (size > kVersionHeaderSize)
        CopyStringFromBlock(*h + kVersionHeaderSize, size - kVersionHeaderSize, text);
    DisposeHandle(h);
}

void ApplicationNameText(StringPtr text)
{
    text[0] = 0;
    Handle h = CopyAppResource(kStringResType, kAppMissingAppStringId);
    if (!h)
        return;
    CopyStringFromBlock(*h, GetHandleSize(h), text);
    DisposeHandle(h);
}

UInt32 Now()
{
    UInt32 now = 0;
    GetDateTime(&now);
    return now;
}

Boolean InDeletePass()
{
    return gRunLogContext && gRunLogContext->InDeletePass();
}

} // namespace

void TActivityLog::AppendString(ConstStr255Param s)
{
    Str255 clean;
    std::memcpy(clean, s, size_t(s[0]) + 1);
    std::replace_if(clean + 1, clean + 1 + clean[0], [](UInt8 c) { return c <= 31; }, UInt8(' '));
    TTextBufferUsingTempMem::AppendString(clean);
}

void TActivityLog::AppendReturn()
{
    TTextBufferUsingTempMem::AppendReturn();
    if (Length() > kActivityLogLimit)
        Flush();
}

void TActivityLog::Flush()
{
    if (KeepActivityLog()) {
        auto* file = new TActivityFile;
        CheckMemError();
        if (file) {
            file->Init();
            if (file->dataForkRefNum != 0) {
                file->TrimToLimit();
                file->SeekToEnd();
                file->WriteHandle(TextHandle());
                file->TrimToLimit();
            }
            file->Free();
        }
    }
    Clear();
}

void TActivityLog::AppendItem(SInt16 item)
{
    Str255 text;
    AppendString(GetAppIndString(kActivityLogTextsListId, item, text));
}

void TActivityLog::AppendItemPath(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name)
{
    Str255 path;
    if (gRunLogContext)
        gRunLogContext->ItemPath(vRefNum, dirID, name, path);
    else
        std::memcpy(path, name, size_t(name[0]) + 1);
    AppendString(path);
}

void TActivityLog::LogRunSeparator()
{
    AppendReturn();
    AppendReturn();
    AppendItem(kRunSeparatorItem);
    AppendReturn();
    AppendReturn();
}

void TActivityLog::LogRunHeader()
{
    if (!KeepActivityLog())
        return;
    Str255 text;
    ApplicationNameText(text);
    AppendString(text);
    AppendString(kSpace);
    ApplicationVersionText(text);
    AppendString(text);
    AppendItem(kHeaderBeforeDocumentItem);
    text[0] = 0;
    if (gRunLogContext)
        gRunLogContext->RunDocumentName(text);
    AppendString(text);
    AppendItem(kHeaderBeforeDateItem);
    UInt32 now = Now();
    DateString(now, abbrevDate, text);
    AppendString(text);
    AppendItem(kHeaderBeforeTimeItem);
    TimeString(now, true, text);
    AppendString(text);
    AppendReturn();
}

namespace {

using PathGetter = void (TRunLogContext::*)(StringPtr);

void PathFromContext(PathGetter getter, StringPtr path)
{
    path[0] = 0;
    if (gRunLogContext)
        (gRunLogContext->*getter)(path);
}

} // namespace

void TActivityLog::AppendPassHeading(SInt16 item, Boolean fromSource, Boolean withDestination)
{
    Str255 path;
    AppendReturn();
    AppendReturn();
    AppendItem(item);
    PathFromContext(fromSource ? &TRunLogContext::SourceDisplayPath
                               : &TRunLogContext::DestinationDisplayPath, path);
    AppendString(path);
    if (withDestination) {
        AppendItem(kPassToItem);
        PathFromContext(fromSource ? &TRunLogContext::DestinationDisplayPath
                                   : &TRunLogContext::SourceDisplayPath, path);
        AppendString(path);
    }
    AppendItem(kClosingItem);
    AppendReturn();
}

void TActivityLog::LogCopyToDestinationPass()
{
    if (KeepActivityLog())
        AppendPassHeading(kCopyPassItem, true, true);
}

void TActivityLog::LogCopyToSourcePass()
{
    if (KeepActivityLog())
        AppendPassHeading(kCopyPassItem, false, true);
}

void TActivityLog::LogDeletePass()
{
    if (KeepActivityLog())
        AppendPassHeading(kDeletePassItem, false, false);
}

void TActivityLog::LogCopyStart(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name)
{
    if (!KeepActivityLog())
        return;
    AppendReturn();
    AppendItem(kCopyingItem);
    AppendItemPath(vRefNum, dirID, name);
    AppendItem(kClosingItem);
}

void TActivityLog::LogCopyFailed()
{
    if (!KeepActivityLog())
        return;
    AppendReturn();
    AppendItem(kCopyFailedItem);
}

void TActivityLog::LogFolderLoop()
{
    if (!KeepActivityLog())
        return;
    AppendReturn();
    AppendItem(kFolderLoopItem);
}

void TActivityLog::LogMovedToTrash(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name)
{
    if (!KeepActivityLog())
        return;
    Boolean deletePass = InDeletePass();
    if (deletePass) {
        AppendItem(kDeletePassItemStartItem);
        AppendItemPath(vRefNum, dirID, name);
        AppendItem(kClosingItem);
    }
    AppendItem(kMovedToTrashItem);
    if (deletePass)
        AppendReturn();
}

void TActivityLog::LogArchived(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name)
{
    if (!KeepActivityLog())
        return;
    AppendReturn();
    AppendItem(kArchivedItem);
    AppendItemPath(vRefNum, dirID, name);
    AppendItem(kClosingItem);
}

void TActivityLog::LogDeleted(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name)
{
    if (!KeepActivityLog())
        return;
    if (InDeletePass()) {
        AppendItem(kDeletePassItemStartItem);
        AppendItemPath(vRefNum, dirID, name);
        AppendItem(kClosingItem);
        AppendReturn();
    } else {
        AppendString(kSpace);
        AppendItem(kDeletedItem);
    }
}

void TActivityLog::LogSystemAction(SInt16 item)
{
    if (!KeepActivityLog())
        return;
    AppendReturn();
    AppendItem(item);
    Str255 text;
    TimeString(Now(), true, text);
    AppendString(text);
    AppendReturn();
    Flush();
}

void TActivityLog::LogLogOut()
{
    LogSystemAction(kLogOutItem);
}

void TActivityLog::LogSleep()
{
    LogSystemAction(kSleepItem);
}

void TActivityLog::LogShutDown()
{
    LogSystemAction(kShutDownItem);
}
