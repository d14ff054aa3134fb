#include "mainwindow/TExcludeFilesButton.h"

#include "platform/Events.h"

// The file exclusion dialog (resource 129) is not part of the program yet: the button says so
// with a beep rather than doing nothing silently.
void TExcludeFilesButton::Hit()
{
    SysBeep(1);
}
