// How the window asks the user for a folder: the platform's folder chooser, starting at a
// location, with a prompt. The application installs the chooser of its Navigation Services;
// tests install their own answer.
#pragma once

#include "platform/FilesTypes.h"

// True with the chosen folder in *chosen; false when the user cancelled. start is null for the
// default location.
using FolderChooser = Boolean (*)(const FSSpec* start, ConstStr255Param prompt, FSSpec* chosen);
void SetFolderChooser(FolderChooser chooser);
// The installed chooser's answer; false (cancelled) when none is installed.
Boolean ChooseFolderWithPrompt(const FSSpec* start, ConstStr255Param prompt, FSSpec* chosen);
