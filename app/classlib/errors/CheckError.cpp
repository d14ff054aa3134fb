/*
 * Funnels result codes into one reporting path. CheckResult records the code in gLastError and
 * calls CheckError, which logs it and lets the report hook absorb it. Otherwise CheckError stops
 * the busy cursor and shows the alert through the alert hook, or prints it. On the second item,
 * the stop hook is called once and then cleared; with no stop hook the application quits.
 * gReporting blocks nested reports, so a failure raised while an alert is being built or shown is
 * dropped.
 */
#include "errors/CheckError.h"

#include "errors/BusyCursor.h"
#include "errors/ErrorText.h"
#include "errors/LastError.h"
#include "files/ApplicationResources.h"
#include "files/TDebugLogFile.h"
#include "platform/Errors.h"

#include <cstdio>
#include <cstdlib>

ErrorReportHook gErrorReportHook = nullptr;
ErrorStopHook gErrorStopHook = nullptr;
Str255 gAlertContextText = {0};

namespace {

// String list 2000: the frames of the code in the alert, and the quit button's title.
enum : SInt16 {
    kAlertTextsListId = 2000,
    kNoExplanationBeforeItem = 1,
    kNoExplanationAfterItem = 2,
    kQuitButtonItem = 3,
    kExplainedBeforeItem = 4,
    kExplainedAfterItem = 5,
};

bool gReporting = false;
ErrorAlertHook gAlertHook = nullptr;
QuitApplicationHook gQuitHook = nullptr;

void CopyText(ConstStr255Param src, StringPtr dst)
{
    dst[0] = 0;
    AppendText(dst, src);
}

// before, the decimal code, after: items of list 2000.
void FrameCode(OSErr code, SInt16 beforeItem, SInt16 afterItem, StringPtr text)
{
    Str255 part;
    CopyText(GetAppIndString(kAlertTextsListId, beforeItem, part), text);
    AppendNumber(text, code);
    AppendText(text, GetAppIndString(kAlertTextsListId, afterItem, part));
}

void BuildAlert(OSErr code, ConstStr255Param hookText, ErrorAlertContents& alert)
{
    alert.code = code;
    for (auto& text : alert.paramText)
        text[0] = 0;
    // With an explanation, the texts are the explanation, the hook's text and the code framed by
    // items 4 and 5. Without one, only the code framed by items 1 and 2 fills text 0, and the
    // hook's text is not shown.
    if (GetErrorExplanation(code, alert.paramText[0])) {
        CopyText(hookText, alert.paramText[1]);
        FrameCode(code, kExplainedBeforeItem, kExplainedAfterItem, alert.paramText[2]);
    } else {
        FrameCode(code, kNoExplanationBeforeItem, kNoExplanationAfterItem, alert.paramText[0]);
    }
    CopyText(gAlertContextText, alert.paramText[3]);
    alert.secondButtonTitle[0] = 0;
    // A quit title is fetched only when no stop hook is installed, since only then does the second
    // button quit.
    if (!gErrorStopHook)
        GetAppIndString(kAlertTextsListId, kQuitButtonItem, alert.secondButtonTitle);
}

// Without the toolbox's alert the code goes to the standard error stream and the run (or the
// application) continues. Nothing is looked up, so the platform's last results (ResError,
// MemError) stay as the failing call left them for its caller to read.
SInt16 PrintAlert(OSErr code, ConstStr255Param hookText)
{
    std::fprintf(stderr, "Mirrorlane error %d", int(code));
    if (hookText[0] > 0)
        std::fprintf(stderr, ": %.*s", int(hookText[0]), reinterpret_cast<const char*>(hookText + 1));
    std::fprintf(stderr, "\n");
    return kErrorAlertContinueItem;
}

void QuitAtOnce()
{
    if (gQuitHook)
        gQuitHook();
    // The process ends with status 0 even when the quit hook returns.
    std::exit(EXIT_SUCCESS);
}

void LogError(OSErr code)
{
    if (!gDebugLog)
        return;
    Str255 label;
    label[0] = 0;
    // Logged as "Error " plus the code, for example "Error -43", and only while a debug log
    // exists.
    const unsigned char prefix[] = {6, 'E', 'r', 'r', 'o', 'r', ' '};
    AppendText(label, prefix);
    AppendNumber(label, code);
    gDebugLog->LogLabel(label);
}

} // namespace

void CheckError(OSErr code)
{
    if (gReporting)
        return;
    // The guard is raised before the noErr test and lowered on every return path; an exit that
    // left it raised would make every later report return at once.
    gReporting = true;
    if (code == noErr) {
        gReporting = false;
        return;
    }
    LogError(code);
    Str255 hookText;
    hookText[0] = 0;
    // A report hook that answers false has handled the error itself: nothing is shown and the busy
    // cursor keeps going.
    if (gErrorReportHook && !gErrorReportHook(code, hookText)) {
        gReporting = false;
        return;
    }
    StopBusyCursor();
    SInt16 item = kErrorAlertContinueItem;
    if (gAlertHook) {
        ErrorAlertContents alert{};
        BuildAlert(code, hookText, alert);
        item = gAlertHook(alert);
    } else {
        item = PrintAlert(code, hookText);
    }
    if (item == kErrorAlertSecondItem) {
        if (gErrorStopHook) {
            gErrorStopHook();
            // Because the stop hook is cleared after it runs, a later second-button hit quits the
            // application unless the run installs the hook again.
            ClearErrorStopHook();
        } else {
            QuitAtOnce();
        }
    }
    gReporting = false;
}

OSErr CheckResult(OSErr code)
{
    gLastError = code;
    CheckError(code);
    return code;
}

void SetErrorReportHook(ErrorReportHook hook)
{
    gErrorReportHook = hook;
}

void ClearErrorReportHook()
{
    gErrorReportHook = nullptr;
}

void SetErrorStopHook(ErrorStopHook hook)
{
    gErrorStopHook = hook;
}

void ClearErrorStopHook()
{
    gErrorStopHook = nullptr;
}

void SetErrorAlertHook(ErrorAlertHook hook)
{
    gAlertHook = hook;
}

ErrorAlertHook GetErrorAlertHook()
{
    return gAlertHook;
}

void SetQuitApplicationHook(QuitApplicationHook hook)
{
    gQuitHook = hook;
}

void InitErrorReporting()
{
    // The alert and quit hooks are left as they are.
    gErrorReportHook = nullptr;
    gErrorStopHook = nullptr;
    gAlertContextText[0] = 0;
}
