#include "mainwindow/FolderChooser.h"

namespace {
FolderChooser gChooser = nullptr;
}

void SetFolderChooser(FolderChooser chooser)
{
    gChooser = chooser;
}

Boolean ChooseFolderWithPrompt(const FSSpec* start, ConstStr255Param prompt, FSSpec* chosen)
{
    return gChooser && gChooser(start, prompt, chosen);
}
