/*
 * A press opens the file exclusion dialog for the window's set document.
 */
#include "mainwindow/TExcludeFilesButton.h"

#include "exclusion/FileExclusionDialog.h"
#include "mainwindow/TMirrorlaneWindow.h"

void TExcludeFilesButton::Hit()
{
    OpenFileExclusionDialog(static_cast<TMirrorlaneWindow*>(fWindow)->document);
}
