#include "errors/RunErrorHooks.h"

#include "errors/ErrorLog.h"
#include "errors/ErrorText.h"
#include "errors/TRunErrorContext.h"
#include "files/ApplicationResources.h"
#include "files/TDebugLogFile.h"

namespace {

// Appends item `item` of string list 138.
void AppendItem(StringPtr line, SInt16 item)
{
    Str255 text;
    AppendText(line, GetAppIndString(kErrorLogTextsListId, item, text));
}

// item 3, the code, item 4, the explanation (empty when there is none).
void StartLine(OSErr code, StringPtr line)
{
    line[0] = 0;
    AppendItem(line, kLineStartItem);
    AppendNumber(line, code);
    AppendItem(line, kAfterCodeItem);
    Str255 explanation;
    GetErrorExplanation(code, explanation);
    AppendText(line, explanation);
}

// The folder's full path followed by the current item's name.
void ItemPath(void (TRunErrorContext::*folder)(StringPtr), StringPtr path)
{
    path[0] = 0;
    Str255 name;
    name[0] = 0;
    (gRunErrorContext->*folder)(path);
    gRunErrorContext->CurrentItemName(name);
    AppendText(path, name);
}

} // namespace

Boolean ReportRunError(OSErr code, StringPtr)
{
    Str255 line;
    StartLine(code, line);
    AppendItem(line, kBeforeItemNameItem);
    if (gRunErrorContext) {
        Str255 name;
        name[0] = 0;
        gRunErrorContext->CurrentItemName(name);
        AppendText(line, name);
    }
    AppendItem(line, kLineEndItem);
    AppendErrorLine(line);
    if (gDebugLog)
        gDebugLog->LogLabel(line);
    return false;
}

Boolean ReportFileError(OSErr code, StringPtr text)
{
    if (!gRunErrorContext || !gRunErrorContext->BackupRunning()) {
        text[0] = 0;
        return true;
    }
    Str255 line;
    Str255 source;
    StartLine(code, line);
    AppendItem(line, kAfterExplanationItem);
    ItemPath(&TRunErrorContext::CurrentSourceFolderPath, source);
    if (gRunErrorContext->InDeletePass()) {
        AppendItem(line, kBeforeDeletedPathItem);
        AppendText(line, source);
    } else {
        Str255 destination;
        ItemPath(&TRunErrorContext::CurrentDestinationFolderPath, destination);
        AppendItem(line, kBeforeSourcePathItem);
        AppendText(line, source);
        AppendItem(line, kBetweenPathsItem);
        AppendText(line, destination);
    }
    AppendItem(line, kLineEndItem);
    AppendErrorLine(line);
    return false;
}

Boolean IgnoreError(OSErr, StringPtr)
{
    return false;
}

void StopRun()
{
    if (gRunErrorContext)
        gRunErrorContext->ClearBackupRunning();
}
