/*
 * Modal dialogs of the passes. RunPassDialog shows a dialog resource and waits for item 1 or 2;
 * the other functions first fill the dialog's parameter text with ParamText and then call it.
 * ListLoopMayGoOn combines the run's stop state with the package question.
 */
#include "platform/Errors.h"
#include "passes/PassDialogs.h"

#include "fsutils/PathText.h"
#include "platform/Dialogs.h"
#include "platform/NumberStrings.h"
#include "run/RunState.h"
#include "run/RunStrings.h"
#include "run/RunWindow.h"
#include "run/TRunWindow.h"

#include <cmath>

SInt16 RunPassDialog(SInt16 id)
{
    DialogRef dialog = GetNewDialog(id, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!dialog)
        return 0;
    DialogItemIndex hit = 0;
    do {
        ModalDialog(nullptr, &hit);
    } while (hit != 0 && hit != 1 && hit != 2);
    DisposeDialog(dialog);
    return hit;
}

void ShowFolderNotFound(Boolean first)
{
    Boolean sourceSide = gRunState.deletePass ? !first : first;
    Str255 which;
    GetRunString(kRunMessagesListId, sourceSide ? kFirstFolderItem : kSecondFolderItem, which);
    ParamText(which, nullptr, nullptr, nullptr);
    RunPassDialog(kFolderNotFoundDialogId);
}

Boolean AskAboutSpace(SInt16 volume, double needed, double available)
{
    Str255 name = {0};
    Str255 neededText;
    Str255 availableText;
    // Drops a trailing '/' from the volume's path text, so "Disk/" shows as "Disk".
    if (FolderPathText(name, nullptr, volume, fsRtDirID) == noErr && name[0] > 0 && name[name[0]] == '/')
        --name[0];
    // Sizes are shown in whole kilobytes, rounded down: 1536000 bytes needed shows as 1500.
    NumToString(long(std::floor(needed / 1024)), neededText);
    NumToString(long(std::floor(available / 1024)), availableText);
    ParamText(name, neededText, availableText, nullptr);
    return RunPassDialog(kNotEnoughSpaceDialogId) == 1;
}

Boolean AskStopInPackage()
{
    return RunPassDialog(kStopInPackageDialogId) == 2;
}

Boolean ListLoopMayGoOn(UInt8 depth, ConstStr255Param keptStatusLine2)
{
    if (RunMayGoOn())
        return true;
    // Outside a package (depth 0), a stop always ends the loop. Inside one, declining to stop
    // clears the stop.
    if (depth != 0 && !AskStopInPackage()) {
        gRunState.backupRunning = true;
        gRunState.runOK = true;
        if (TRunWindow* window = GetRunWindow())
            window->SetStatusLine2(keptStatusLine2);
        return true;
    }
    SetRunStatusLine2(kStatusStoppedItem);
    return false;
}
