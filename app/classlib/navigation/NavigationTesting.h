// Answering the navigation dialogs without a person: the hook sees each request and gives the
// answer the dialog would have. An empty function removes it.
#pragma once

#include "navigation/NavigationDialogs.h"

#include <functional>

using NavDialogHook = std::function<NavDialogAnswer(const NavDialogRequest&)>;
void SetNavDialogHook(NavDialogHook hook);
