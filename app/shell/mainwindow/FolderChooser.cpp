/*
 * Routes every folder request through a replaceable function pointer that starts as the Navigation
 * Services chooser. Installing null puts that chooser back, so the pointer is never null.
 */
#include "mainwindow/FolderChooser.h"

#include "navigation/TNavigationServices.h"

namespace {
FolderChooser gChooser = ChooseFolderWithNavigation;
}

void SetFolderChooser(FolderChooser chooser)
{
    gChooser = chooser ? chooser : ChooseFolderWithNavigation;
}

Boolean ChooseFolderWithPrompt(const FSSpec* start, ConstStr255Param prompt, FSSpec* chosen)
{
    return gChooser(start, prompt, chosen);
}

Boolean ChooseFolderWithNavigation(const FSSpec* start, ConstStr255Param prompt, FSSpec* chosen)
{
    if (!gNavigationServices)
        return false;
    ChooserReply reply{};
    if (start)
        reply.spec = *start;
    gNavigationServices->ChooseFolder(prompt, reply);
    if (!reply.chosen)
        return false;
    *chosen = reply.spec;
    return true;
}
