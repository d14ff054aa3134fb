// The error alert that CheckError shows outside a run: alert 4008 of the application's
// resources, with the explanation, the hook's text, the code and the context as its four
// parameter texts, Continue as item 1 and the stop or quit button as item 2.
#pragma once

#include "errors/CheckError.h"

// Shows the alert modally and answers the item hit; Continue when the alert resource is
// missing. Only Return and Enter are keyboard shortcuts: item 2 may quit the application, so
// it takes a click.
SInt16 ShowErrorAlert(const ErrorAlertContents& alert);
// Makes ShowErrorAlert CheckError's alert.
void InstallErrorAlert();
