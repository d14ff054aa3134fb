// How the window asks the user for a folder: a folder chooser starting at a location, with a
// prompt. The chooser installed from the start is the library's Navigation Services
// (gNavigationServices->ChooseFolder); tests and scripted runs may install their own answer.
#pragma once

#include "platform/FilesTypes.h"

// True with the chosen folder in *chosen; false when the user cancelled. start is null for the
// default location.
using FolderChooser = Boolean (*)(const FSSpec* start, ConstStr255Param prompt, FSSpec* chosen);
// Installs the chooser; null puts back the Navigation Services chooser.
void SetFolderChooser(FolderChooser chooser);
// The installed chooser's answer.
Boolean ChooseFolderWithPrompt(const FSSpec* start, ConstStr255Param prompt, FSSpec* chosen);
// The Navigation Services chooser; false (cancelled) while the library has no navigation
// services.
Boolean ChooseFolderWithNavigation(const FSSpec* start, ConstStr255Param prompt, FSSpec* chosen);
