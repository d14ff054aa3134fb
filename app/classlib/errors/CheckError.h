// CheckError: the one routine to which every result code worth reporting is handed.
//
// Outside a backup run no report hook is installed and a nonzero code puts up the error alert:
// an explanation of the code, a Continue button and a second button that quits the
// application. During a run the run installs a report hook, which turns each error into a line
// of the run's error log and usually answers that nothing is to be shown, and a stop hook,
// which the alert's second button calls instead of quitting.
//
// The alert itself is drawn by the toolbox layer: the application installs an alert hook that
// shows dialog 4008 with the four texts and answers the item hit. Without one the code is
// written to the standard error stream and the answer is Continue.
#pragma once

#include "platform/Types.h"

// A report hook fills text (empty on entry) and answers true when the alert is to be shown
// with that text, false when it has dealt with the error itself.
using ErrorReportHook = Boolean (*)(OSErr code, StringPtr text);
using ErrorStopHook = void (*)();

extern ErrorReportHook gErrorReportHook;
extern ErrorStopHook gErrorStopHook;
// Parameter text 3 of every alert. Start-up sets it to the empty text; nothing else sets it.
extern Str255 gAlertContextText;

// Reports code when it is nonzero. A call made while a report is in progress (a resource
// lookup failing during the alert, for instance) returns at once.
void CheckError(OSErr code);
// What every caller does after a platform call: stores code in gLastError, hands it to
// CheckError, and returns it.
OSErr CheckResult(OSErr code);

void SetErrorReportHook(ErrorReportHook hook);
void ClearErrorReportHook();
void SetErrorStopHook(ErrorStopHook hook);
void ClearErrorStopHook();

// The error alert's contents, as dialog 4008 shows them.
enum : SInt16 {
    kErrorAlertDialogId = 4008,
    kErrorAlertContinueItem = 1,
    kErrorAlertSecondItem = 2,   // stop the run, or quit when no stop hook is installed
};

struct ErrorAlertContents {
    OSErr code;
    Str255 paramText[4];
    // Empty when a stop hook is installed (the dialog keeps its own "stop" title); otherwise
    // item 3 of string list 2000, the title of the quit command.
    Str255 secondButtonTitle;
};

// Shows the alert modally (having set the parameter texts) and returns the item hit.
using ErrorAlertHook = SInt16 (*)(const ErrorAlertContents& alert);
void SetErrorAlertHook(ErrorAlertHook hook);
ErrorAlertHook GetErrorAlertHook();

// What the second button does outside a run: leave the application at once. The default ends
// the process with status 0; the application may install its own way out.
using QuitApplicationHook = void (*)();
void SetQuitApplicationHook(QuitApplicationHook hook);

// Sets up the error-reporting globals: no hooks, an empty alert context text.
void InitErrorReporting();
